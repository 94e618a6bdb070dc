/*
 * These tests pin down how item lists behave when built in code and when loaded from JSON. A list
 * keeps separate entries per amount type but is walked as one sequence of base item pointers,
 * which a helper turns into strings so that order, type and amount can be compared at once. The
 * loading tests start from a database with the item kinds and a small config type already
 * registered, because a record's "kind" has to be known before it is loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inventory/items/InventoryItemKinds.h"
#include "inventory/items/SerializableInventoryItemCollection.h"
#include "inventory/items/SimpleInventoryItem.h"
#include "inventory/items/StackableInventoryItem.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "platform/assets/FieldReader.h"

namespace Halvex::Inventory {
namespace {

// "kind(id,amount)" per entry, in enumeration order.
std::vector<std::string> Describe(const SerializableInventoryItemCollection& list) {
    std::vector<std::string> out;
    for (const InventoryItemPtr& item : list) {
        // The list yields base pointers, so the amount type is found by trying each cast in turn.
        // Whatever matches none of the three amount types is reported as unique.
        if (auto s = std::dynamic_pointer_cast<const IStackableInventoryItem<std::int32_t>>(item)) {
            out.push_back("int(" + s->Id() + "," + std::to_string(s->Amount()) + ")");
        } else if (auto f = std::dynamic_pointer_cast<const IStackableInventoryItem<float>>(item)) {
            // std::to_string prints a float with six decimals, so 0.5 is expected as 0.500000.
            out.push_back("float(" + f->Id() + "," + std::to_string(f->Amount()) + ")");
        } else if (auto b = std::dynamic_pointer_cast<const IStackableInventoryItem<BigNumber>>(item)) {
            out.push_back("big(" + b->Id() + "," + b->Amount().ToString() + ")");
        } else {
            out.push_back("unique(" + item->Id() + ")");
        }
    }
    return out;
}

TEST(InventoryItems, AListEnumeratesSimpleThenIntThenFloatThenBigNumberEntriesKeepingRepeats) {
    // The constructor takes the entries in the same order as they are enumerated: simple, int,
    // float, big number. The two equal currency-1 entries must stay separate rather than become
    // one of 10.
    SerializableInventoryItemCollection list(
        {SerializableSimpleInventoryItem("a")},
        {SerializableIntStackableInventoryItem("b", 2), SerializableIntStackableInventoryItem("currency-1", 5),
         SerializableIntStackableInventoryItem("currency-1", 5)},
        {SerializableFloatStackableInventoryItem("c", 0.5f)},
        {SerializableBigNumberStackableInventoryItem("d", BigNumber(1000))});
    const std::vector<std::string> expected{"unique(a)",         "int(b,2)",          "int(currency-1,5)",
                                            "int(currency-1,5)", "float(c,0.500000)", "big(d,1k)"};
    EXPECT_EQ(Describe(list), expected);
    // Later walks give the same entries.
    EXPECT_EQ(Describe(list), expected);
    // Both calls must return the same storage, so asking again does not build a new sequence.
    EXPECT_EQ(list.Items().data(), list.Items().data());

    EXPECT_TRUE(Describe(SerializableInventoryItemCollection()).empty());
    EXPECT_TRUE(Describe(SerializableInventoryItemCollection({}, {}, {}, {})).empty());
}

TEST(InventoryItems, EntriesAreCopiesSoChangingAnAuthoredItemChangesNeitherTheListNorWhatWasHandedOut) {
    SerializableIntStackableInventoryItem authored("currency-1", 5);
    SerializableInventoryItemCollection list({}, {authored}, {}, {});
    // The list copied the item when it was built, so these setters reach only the local object.
    authored.SetAmount(9);
    authored.SetId("other");
    InventoryItemPtr first = *list.begin();
    // This is a copy of the stored entry. Setting it to 1 must leave both the list and the item
    // handed out before at 5.
    SerializableIntStackableInventoryItem copy = list.IntItems().front();
    copy.SetAmount(1);
    EXPECT_EQ(first->Id(), "currency-1");
    EXPECT_EQ(std::dynamic_pointer_cast<const IStackableInventoryItem<std::int32_t>>(first)->Amount(), 5);
    EXPECT_EQ(list.IntItems().front().Amount(), 5);
}

TEST(InventoryItems, TypeIdIsTheIdAndAnyAmountIsValid) {
    StackableInventoryItem<BigNumber> soft("soft-currency", BigNumber(3, 2));
    StackableInventoryItem<std::int32_t> negative("currency-1", -3);
    SimpleInventoryItem unique("pickaxe");
    SerializableFloatStackableInventoryItem authored("gem", 0.0f);
    EXPECT_EQ(soft.TypeId(), "soft-currency");
    EXPECT_EQ(negative.Amount(), -3);
    EXPECT_EQ(unique.TypeId(), "pickaxe");
    EXPECT_EQ(authored.TypeId(), "gem");
    // The run-time and the authored unique item are different types (a save
    // must tell them apart).
    InventoryItemPtr runtime = std::make_shared<SimpleInventoryItem>("x");
    // Both directions are checked because a single failed cast would still allow one type to
    // derive from the other.
    InventoryItemPtr serializable = std::make_shared<SerializableSimpleInventoryItem>("x");
    EXPECT_EQ(std::dynamic_pointer_cast<const SerializableSimpleInventoryItem>(runtime), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<const SimpleInventoryItem>(serializable), nullptr);
}

// A configuration that holds a list by value and one by reference.
class TurretConfig final : public Platform::Assets::Asset {
public:
    // The strings are the JSON field names. The member's type decides the form: cost is written
    // inline as a record, rewards as a "ref" to a named asset.
    void Read(Platform::Assets::FieldReader& reader) override {
        reader.Read("cost", cost);
        reader.Read("rewards", rewards);
    }
    SerializableInventoryItemCollection cost;
    std::shared_ptr<SerializableInventoryItemCollection> rewards;
};

Platform::Assets::AssetDatabase MakeDatabase() {
    Platform::Assets::AssetDatabase database;
    // Registration has to come before any load, so tests get the database from here instead of
    // building their own.
    RegisterInventoryItemKinds(database.Kinds());
    database.Kinds().Register<TurretConfig>("TurretConfig");
    return database;
}

TEST(InventoryItems, ListsAreAuthoredAsRecordsOrAsSharedAssets) {
    auto database = MakeDatabase();
    // The groups are written in a different order from the one they are enumerated in, which shows
    // that the order comes from the list and not from the JSON. Coefficient 2.5 with exponent 1
    // reads back as 2.5k.
    database.LoadFromString("data.json", R"([
        {"kind": "SerializableInventoryItemCollection", "name": "lists/Start",
         "intItems": [{"Id": "currency-1", "Amount": 5}],
         "bigNumberItems": [{"Id": "soft-currency", "Amount": {"Coefficient": 2.5, "Exponent": 1}}],
         "floatItems": [{"Id": "dust", "Amount": 0.25}],
         "simpleItems": [{"Id": "pickaxe"}]},
        {"kind": "TurretConfig", "name": "Turret", "rewards": {"ref": "lists/Start"},
         "cost": {"intItems": [{"Id": "currency-2", "Amount": 3}, {"Id": "currency-2", "Amount": 4}]}}
    ])");
    auto turret = database.Get<TurretConfig>("Turret");
    EXPECT_EQ(Describe(turret->cost), (std::vector<std::string>{"int(currency-2,3)", "int(currency-2,4)"}));
    // This compares pointers: the reference must resolve to the very object the database holds,
    // not to an equal copy.
    ASSERT_EQ(turret->rewards, database.Get<SerializableInventoryItemCollection>("lists/Start"));
    EXPECT_EQ(Describe(*turret->rewards),
              (std::vector<std::string>{"unique(pickaxe)", "int(currency-1,5)", "float(dust,0.250000)",
                                        "big(soft-currency,2.5k)"}));
}

TEST(InventoryItems, ABigNumberAmountIsKeptAsWritten) {
    auto database = MakeDatabase();
    // The record has no name, so it is looked up as "list", after list.json. Exponent is left out
    // as well and must read as 0.
    database.LoadFromString("list.json", R"({"kind": "SerializableInventoryItemCollection",
        "bigNumberItems": [{"Id": "soft-currency", "Amount": {"Coefficient": 1500}}]})");
    const BigNumber amount = database.Get<SerializableInventoryItemCollection>("list")->BigNumberItems()[0].Amount();
    // The value must stay 1500 with exponent 0 and not be rescaled to 1.5 with exponent 1. 1500 is
    // exact in a float, so plain equality works.
    EXPECT_EQ(amount.Coefficient, 1500.0f);
    EXPECT_EQ(amount.Exponent, 0);
}

// The cases cover a missing id, a fraction where an int is needed, a missing amount, a plain
// number where a big number needs a record, and a field name with the wrong letter case. Each
// expected text begins with the file name and the path of the field, including the entry's index.
TEST(InventoryItems, MalformedListsAreLoadErrorsNamingTheField) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"kind": "SerializableInventoryItemCollection", "intItems": [{"Amount": 5}]})",
         "list.json: intItems[0].Id: missing required field"},
        {R"({"kind": "SerializableInventoryItemCollection", "intItems": [{"Id": "a", "Amount": 1.5}]})",
         "list.json: intItems[0].Amount"},
        {R"({"kind": "SerializableInventoryItemCollection", "floatItems": [{"Id": "a"}]})",
         "list.json: floatItems[0].Amount: missing required field"},
        {R"({"kind": "SerializableInventoryItemCollection", "bigNumberItems": [{"Id": "a", "Amount": 5}]})",
         "list.json: bigNumberItems[0].Amount"},
        {R"({"kind": "SerializableInventoryItemCollection", "intitems": []})", "list.json: intitems"},
    };
    for (const Case& c : cases) {
        // A fresh database per case keeps a failed load from affecting the next one.
        auto database = MakeDatabase();
        try {
            database.LoadFromString("list.json", c.json);
            // Reached only when the load did not throw, which means malformed input was accepted.
            ADD_FAILURE() << c.json;
        } catch (const Platform::Assets::AssetLoadException& error) {
            // This must be an ASSERT, as the next line indexes the first error. Only that first
            // error is compared, and by substring, so the message may say more than the case
            // lists.
            ASSERT_FALSE(error.Errors().empty());
            EXPECT_NE(error.Errors()[0].find(c.error), std::string::npos) << error.Errors()[0];
        }
    }
}

}  // namespace
}  // namespace Halvex::Inventory
