/*
 * Defines the two target types and the table that pairs each with its text name.
 */
#pragma once

#include <array>

#include "platform/assets/FieldReader.h"

namespace Halvex::Cragwight::Attacks {

// What a target is, and what a source shoots at.
enum class AttackTargetType { Player = 0, Monster = 1 };

}  // namespace Halvex::Cragwight::Attacks

// Stands outside the namespace above because a specialisation must be declared in a scope that
// encloses its primary template. A new enumerator needs its own entry here to have a name.
template <>
struct Platform::Assets::EnumTable<Halvex::Cragwight::Attacks::AttackTargetType> {
    static constexpr std::array Entries{EnumEntry<Halvex::Cragwight::Attacks::AttackTargetType>{
                                            "Player", Halvex::Cragwight::Attacks::AttackTargetType::Player},
                                        EnumEntry<Halvex::Cragwight::Attacks::AttackTargetType>{
                                            "Monster", Halvex::Cragwight::Attacks::AttackTargetType::Monster}};
};
