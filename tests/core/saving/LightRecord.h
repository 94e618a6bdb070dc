#pragma once

#include <cstdint>
#include <string>

#include "platform/serialization/JsonFields.h"

namespace SavingTests {

// A record whose header lists its JSON fields without the JSON library; its
// form is instantiated in LightRecord.cpp.
struct LightRecord {
    std::int32_t Day = 0;
    std::string Note;

    static constexpr auto JsonMembers() {
        return Platform::Serialization::JsonFields(Platform::Serialization::JsonField("Day", &LightRecord::Day),
                                                   Platform::Serialization::JsonField("Note", &LightRecord::Note));
    }
    friend bool operator==(const LightRecord&, const LightRecord&) = default;
};

}  // namespace SavingTests
