/*
 * Builds and compares paths as lists of checked keys. Parse and ChildPath split text and pass each
 * segment to Child, which validates it before appending, so a stored key is never empty and never
 * holds a slash. ToString and Contains rely on that.
 */
#include "platform/sdk/database/DatabasePath.h"

#include "platform/runtime/Exceptions.h"

namespace Platform::Sdk::Database {

namespace {

// Returns null for an allowed key, else the end of the sentence ValidateKey throws.
const char* KeyProblem(std::string_view key) {
    if (key.empty()) return "is empty";
    if (key.size() > DatabasePath::MaxKeyLength) return "is longer than 768 bytes";
    for (const char c : key) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return "holds a control character";
        switch (c) {
            case '.':
            case '#':
            case '$':
            case '[':
            case ']':
            case '/':
                return "holds one of \".\", \"#\", \"$\", \"[\", \"]\" or \"/\"";
            default:
                break;
        }
    }
    return nullptr;
}

}  // namespace

bool DatabasePath::IsValidKey(std::string_view key) {
    return KeyProblem(key) == nullptr;
}

void DatabasePath::ValidateKey(std::string_view key) {
    if (const char* problem = KeyProblem(key)) {
        // The key itself is left out: it may be anything, of any length.
        throw Runtime::ArgumentException(std::string("A database key ") + problem);
    }
}

DatabasePath DatabasePath::Parse(std::string_view text) {
    return DatabasePath().ChildPath(text);
}

DatabasePath DatabasePath::Child(std::string_view key) const {
    ValidateKey(key);
    DatabasePath child = *this;
    child.keys.emplace_back(key);
    return child;
}

DatabasePath DatabasePath::ChildPath(std::string_view relative) const {
    DatabasePath path = *this;
    std::size_t start = 0;
    // For "/a//b/" the empty segments are skipped and "a" and "b" are added. The last pass starts
    // at the end of the text, finds nothing and ends the loop.
    while (start <= relative.size()) {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        if (end > start) path = path.Child(relative.substr(start, end - start));
        start = end + 1;
    }
    return path;
}

DatabasePath DatabasePath::Parent() const {
    DatabasePath parent = *this;
    if (!parent.keys.empty()) parent.keys.pop_back();
    return parent;
}

bool DatabasePath::Contains(const DatabasePath& other) const {
    if (other.keys.size() < keys.size()) return false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Whole keys are compared, so "users/ab" does not contain "users/abc". The root contains
        // every path.
        if (keys[i] != other.keys[i]) return false;
    }
    return true;
}

std::string DatabasePath::ToString() const {
    std::string text;
    for (const std::string& key : keys) {
        if (!text.empty()) text += '/';
        text += key;
    }
    return text;
}

}  // namespace Platform::Sdk::Database
