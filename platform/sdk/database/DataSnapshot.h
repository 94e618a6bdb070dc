#pragma once

#include <string>
#include <utility>

#include "platform/serialization/JsonText.h"

namespace Platform::Sdk::Database {

// The value at one location at the moment it was read.
class DataSnapshot {
public:
    DataSnapshot() = default;
    DataSnapshot(std::string key, Serialization::Json value) : key(std::move(key)), value(std::move(value)) {}

    // The location's last key; empty for the root.
    const std::string& Key() const { return key; }
    // Whether a value is stored there (null is no value).
    bool Exists() const { return !value.is_null(); }
    // Null when nothing is stored.
    const Serialization::Json& Value() const { return value; }
    // The value as compact JSON text; empty when nothing is stored.
    std::string GetRawJsonValue() const {
        return Exists() ? value.dump(-1, ' ', false, Serialization::Json::error_handler_t::replace) : std::string();
    }

private:
    std::string key;
    Serialization::Json value;
};

}  // namespace Platform::Sdk::Database
