#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Sdk::Database {

// A location in the realtime database: a list of keys below the root.
//
// Every key is checked where a path is made, so text from outside (a user
// id, a key of a server value) can never reach another place than the one
// it names: a key is 1 to 768 bytes of UTF-8 without ".", "#", "$", "[",
// "]", "/" or control characters. Anything else is an ArgumentException.
class DatabasePath {
public:
    static constexpr std::size_t MaxKeyLength = 768;

    // The root.
    DatabasePath() = default;

    // "users/abc" or "/users/abc/"; empty segments are skipped, so "" and "/"
    // are the root.
    static DatabasePath Parse(std::string_view text);

    DatabasePath Child(std::string_view key) const;
    // A path below this one given as text ("a/b").
    DatabasePath ChildPath(std::string_view relative) const;
    // The root's parent is the root.
    DatabasePath Parent() const;

    bool IsRoot() const { return keys.empty(); }
    // The last key; empty for the root.
    std::string Key() const { return keys.empty() ? std::string() : keys.back(); }
    const std::vector<std::string>& Keys() const { return keys; }
    // Whether `other` is this path or lies below it.
    bool Contains(const DatabasePath& other) const;

    // "users/abc"; "" for the root.
    std::string ToString() const;

    // ArgumentException naming the problem when the key is not allowed.
    static void ValidateKey(std::string_view key);
    static bool IsValidKey(std::string_view key);

    friend bool operator==(const DatabasePath&, const DatabasePath&) = default;

private:
    std::vector<std::string> keys;
};

}  // namespace Platform::Sdk::Database
