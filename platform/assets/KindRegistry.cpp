/*
 * Maps kind names to the factories and readers of their classes: Add refuses empty and repeated
 * names, and loading looks names up by exact or near spelling.
 */
#include "platform/assets/KindRegistry.h"

#include "platform/assets/Spelling.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Assets {

void KindRegistry::Add(Kind kind) {
    if (kind.Name.empty()) throw Runtime::ArgumentException("A kind name must not be empty");
    auto found = kinds.find(kind.Name);
    if (found != kinds.end()) {
        throw Runtime::ArgumentException("Kind \"" + kind.Name + "\" is already registered (as " +
                                         found->second.Type.FullName() + ")");
    }
    // The name is needed twice, as key and inside the Kind, so the key gets a copy.
    std::string name = kind.Name;
    kinds.emplace(std::move(name), std::move(kind));
}

// The pointer stays valid as more kinds are added, since a map does not move its nodes.
const KindRegistry::Kind* KindRegistry::Find(std::string_view name) const {
    auto found = kinds.find(name);
    return found == kinds.end() ? nullptr : &found->second;
}

std::string_view KindRegistry::Closest(std::string_view name) const {
    std::vector<std::string_view> names = Names();
    return detail::ClosestSpelling(name, names);
}

std::vector<std::string_view> KindRegistry::Names() const {
    std::vector<std::string_view> names;
    names.reserve(kinds.size());
    for (const auto& [name, kind] : kinds) names.push_back(name);
    return names;
}

}  // namespace Platform::Assets
