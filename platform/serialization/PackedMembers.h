#pragma once

#include <tuple>
#include <type_traits>

namespace Platform::Serialization {

// A member position kept in the format but no longer used: written with
// length 0 and no bytes, skipped by its length when read.
struct ReservedMember {};
inline constexpr ReservedMember Reserved{};

// The member list of a record, in declaration order, which is the order of
// the bytes. A record lists its members once and that one list drives both
// writing and reading:
//
//     struct LevelSaveData {
//         int32_t Level = 0;
//         static constexpr auto PackedMembers() { return Members(&LevelSaveData::Level); }
//         void OnDeserialized() { Level = std::max(Level, 1); }  // optional hook
//     };
//
// Members are pointers to data members or Reserved. Only ever append: a
// member's position is its identity in files already written.
template <class... Member>
constexpr auto Members(Member... members) {
    static_assert(((std::is_member_object_pointer_v<Member> || std::is_same_v<Member, ReservedMember>)&&...),
                  "A packed member is a pointer to a data member or Reserved");
    return std::tuple<Member...>(members...);
}

}  // namespace Platform::Serialization
