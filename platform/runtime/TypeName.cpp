#include "platform/runtime/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Platform::Runtime {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && text ? std::string(text.get()) : std::string(mangled);
    // The standard string is what the system calls a string; its full
    // allocator spelling says nothing to a reader of a log line.
    static constexpr std::string_view longString =
        "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
    for (size_t at = name.find(longString); at != std::string::npos; at = name.find(longString, at)) {
        name.replace(at, longString.size(), "std::string");
    }
    return name;
}

}  // namespace

std::string FullNameOf(const std::type_info& type) {
    // Names are asked for in error messages and log lines, never on a hot
    // path, but demangling is slow enough to be worth remembering.
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::string> cache;
    std::lock_guard lock(mutex);
    auto [it, added] = cache.try_emplace(std::type_index(type));
    if (added) it->second = Demangle(type.name());
    return it->second;
}

std::string_view ShortName(std::string_view fullName) {
    // Scan for the last "::" that is not inside template arguments.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return fullName.substr(start);
}

std::string ShortNameOf(const std::type_info& type) {
    return std::string(ShortName(FullNameOf(type)));
}

std::string TypeId::FullName() const {
    return FullNameOf(*info);
}

std::string TypeId::Name() const {
    return ShortNameOf(*info);
}

}  // namespace Platform::Runtime
