#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Halvex::AssetCatalogueHelper {

// Editor lookups of project assets (GetFirst without a filter searches for
// "t:" and the name of T). There is no editor in this program: every lookup
// finds nothing.
template <class T>
std::shared_ptr<T> GetFirst() {
    return nullptr;
}
template <class T>
std::shared_ptr<T> GetFirst(const std::string& /*filter*/) {
    return nullptr;
}
template <class T>
std::vector<std::shared_ptr<T>> GetAll(const std::string& /*filter*/) {
    return {};
}

}  // namespace Halvex::AssetCatalogueHelper
