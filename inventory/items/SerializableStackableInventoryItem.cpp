/*
 * Reads an authored stack and instantiates the template for the three amount types. Int and float
 * amounts are read directly, while a BigNumber goes through a small record that reads its two
 * parts.
 */
#include "inventory/items/SerializableStackableInventoryItem.h"

#include <concepts>

#include "platform/assets/FieldReader.h"

namespace Halvex::Inventory {

namespace {
// A BigNumber's two fields as written, without normalising them.
struct AuthoredBigNumber {
    // A reference, so reading writes into the item's own amount and nothing has to be copied back.
    BigNumber& value;
    void Read(Platform::Assets::FieldReader& reader) {
        reader.ReadRequired("Coefficient", value.Coefficient);
        reader.Read("Exponent", value.Exponent);
    }
};
}  // namespace

template <InventoryAmount T>
void SerializableStackableInventoryItem<T>::Read(Platform::Assets::FieldReader& reader) {
    reader.ReadRequired("Id", id);
    if constexpr (std::same_as<T, BigNumber>) {
        AuthoredBigNumber fields{amount};
        reader.ReadRequired("Amount", fields);
    } else {
        reader.ReadRequired("Amount", amount);
    }
}

// Read is defined only in this file, so the header's extern declarations need a matching
// instantiation here to link.
template class SerializableStackableInventoryItem<std::int32_t>;
template class SerializableStackableInventoryItem<float>;
template class SerializableStackableInventoryItem<BigNumber>;

}  // namespace Halvex::Inventory
