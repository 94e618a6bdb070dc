#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/collections/SlotOrderedDictionary.h"
#include "platform/serialization/PackedMembers.h"
#include "toolkit/big_numbers/PackedBigNumber.h"

namespace Halvex::Cragwight::Inventory {

// The player's stacks and unique items. Float stacks are not saved; the
// unique item ids are written (one entry per add) but the start-up does not
// read them back.
//
// The collections are held by value, so they are never null: a stored null
// reads as an empty collection, and so does a stored null amount record as
// (0, 0).
struct InventorySaveData {
    // Item id -> amount of every int stack.
    Platform::Collections::SlotOrderedDictionary<std::string, std::int32_t> IntStackableItemAmounts;
    // Item id -> amount of every BigNumber stack, raw.
    Platform::Collections::SlotOrderedDictionary<std::string, BigNumbers::PackedBigNumber>
        BigNumberStackableItemAmounts;
    std::vector<std::string> SimpleInventoryItemIds;

    static constexpr auto PackedMembers() {
        return Platform::Serialization::Members(&InventorySaveData::IntStackableItemAmounts,
                                                &InventorySaveData::BigNumberStackableItemAmounts,
                                                &InventorySaveData::SimpleInventoryItemIds);
    }

    friend bool operator==(const InventorySaveData&, const InventorySaveData&) = default;
};

}  // namespace Halvex::Cragwight::Inventory
