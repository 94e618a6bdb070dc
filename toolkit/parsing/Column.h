#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Halvex::Pellicrest::Parsing {

// One column of a table, its cells converted.
template <class T>
class Column {
public:
    Column(std::string key, std::vector<T> values) : key(std::move(key)), values(std::move(values)) {}

    const std::string& Key() const { return key; }
    const std::vector<T>& Values() const { return values; }

    // A new list: `value`, then the values.
    std::vector<T> GetValuesWithFirst(T value) const {
        std::vector<T> result;
        result.reserve(values.size() + 1);
        result.push_back(std::move(value));
        result.insert(result.end(), values.begin(), values.end());
        return result;
    }
    // The same with the default of T first.
    std::vector<T> GetValuesWithFirstDefault() const { return GetValuesWithFirst(T{}); }

private:
    std::string key;
    std::vector<T> values;
};

}  // namespace Halvex::Pellicrest::Parsing
