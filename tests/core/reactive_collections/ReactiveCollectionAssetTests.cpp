/*
 * Checks the list and dictionary assets: their contents, their events and their errors. OnLoaded
 * builds the inner collection and has to come before other use; each further call builds a new
 * one, and subscribers of the earlier one hear nothing more. The list starts from its authored
 * items, the dictionary starts empty. Tests subscribe to the separate event streams but write them
 * as text into one vector, which also checks the order of events across streams.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/reactive_collections/ReactiveCollectionAsset.h"
#include "core/reactive_collections/ReactiveDictionaryAsset.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/runtime/Exceptions.h"

namespace {

using Halvex::ReactiveAssets::ReactiveCollectionAsset;
using Halvex::ReactiveAssets::ReactiveDictionaryAsset;
using Halvex::ReactiveAssets::ReadOnlyReactiveCollectionAsset;
using Platform::Reactive::DisposablePtr;
using ::testing::ElementsAre;

// The templates get concrete classes here; the list needs one so that it can be registered as a
// kind and loaded from JSON.
class StringListAsset final : public ReactiveCollectionAsset<std::string> {};
class ScoreTableAsset final : public ReactiveDictionaryAsset<std::string, int> {};

// Everything a subscriber of the list hears, in order, as text.
struct ListJournal {
    // The list must be loaded before a journal is built on it. The callbacks capture this, so a
    // journal has to stay where it was created while its subscriptions are open.
    explicit ListJournal(ReactiveCollectionAsset<std::string>& list) {
        subscriptions.push_back(list.ObserveAdd()->Subscribe(
            [this](const auto& e) { Note("add " + std::to_string(e.Index) + " " + e.Value); }));
        subscriptions.push_back(list.ObserveRemove()->Subscribe(
            [this](const auto& e) { Note("remove " + std::to_string(e.Index) + " " + e.Value); }));
        subscriptions.push_back(list.ObserveReplace()->Subscribe([this](const auto& e) {
            Note("replace " + std::to_string(e.Index) + " " + e.OldValue + ">" + e.NewValue);
        }));
        subscriptions.push_back(list.ObserveMove()->Subscribe([this](const auto& e) {
            Note("move " + std::to_string(e.OldIndex) + ">" + std::to_string(e.NewIndex) + " " + e.Value);
        }));
        // A reset carries no data, so the callback takes no argument.
        subscriptions.push_back(list.ObserveReset()->Subscribe([this] { Note("reset"); }));
        subscriptions.push_back(
            list.ObserveCountChanged()->Subscribe([this](int n) { Note("count " + std::to_string(n)); }));
    }
    void Note(std::string line) { lines.push_back(std::move(line)); }

    std::vector<std::string> lines;
    std::vector<DisposablePtr> subscriptions;
};

// Returns a copy, so a result does not change with later operations on the list.
std::vector<std::string> Items(const ReadOnlyReactiveCollectionAsset<std::string>& list) {
    return std::vector<std::string>(list.begin(), list.end());
}

TEST(ReactiveCollectionAssetTest, EveryLoadRebuildsTheListFromTheInitialItemsAndOrphansOldSubscribers) {
    Platform::Assets::AssetDatabase database;
    database.Kinds().Register<StringListAsset>("StringListAsset");
    database.LoadFromString("lists/Letters.json", R"({"kind": "StringListAsset", "initialItems": ["a", "b", "c"]})");
    // The entry has no name of its own, so it is found under its file path without the extension.
    auto list = database.Get<StringListAsset>("lists/Letters");
    EXPECT_THAT(Items(*list), ElementsAre("a", "b", "c"));

    // The journal belongs to the first collection. Adding d gives index 3 and count 4, removing
    // the first item gives count 3; the later e goes to the rebuilt list and is missing from the
    // journal.
    ListJournal before(*list);
    list->Add("d");
    list->RemoveAt(0);
    list->OnLoaded();  // the engine's enable notification of the next load
    EXPECT_THAT(Items(*list), ElementsAre("a", "b", "c"));
    EXPECT_THAT(list->initialItems, ElementsAre("a", "b", "c"));  // the authored list itself never changes

    list->Add("e");
    EXPECT_THAT(before.lines, ElementsAre("add 3 d", "count 4", "remove 0 a", "count 3"));  // nothing after the rebuild
}

// Only a change of size publishes a count: insert and remove do, replace and move do not. Removing
// an item that is not there returns false and publishes nothing. The second Clear still sends its
// reset, but the count was already 0 and stays silent.
TEST(ReactiveCollectionAssetTest, OperationsPublishTheListsEventsAddAndRemoveBeforeTheCount) {
    StringListAsset list;
    list.initialItems = {"a", "b"};
    list.OnLoaded();
    ListJournal journal(list);

    list.Insert(1, "x");            // a x b
    list.SetItem(0, "z");           // z x b
    list.Move(0, 2);                // x b z
    EXPECT_TRUE(list.Remove("b"));  // x z
    EXPECT_FALSE(list.Remove("none"));
    list.Clear();
    list.Clear();  // empty: a reset and no count
    EXPECT_THAT(journal.lines, ElementsAre("add 1 x", "count 3", "replace 0 a>z", "move 0>2 z", "remove 1 b", "count 2",
                                           "reset", "count 0", "reset"));
}

TEST(ReactiveCollectionAssetTest, ReadsQueriesAndErrorsAreThoseOfTheList) {
    StringListAsset list;
    EXPECT_THROW(list.Count(), Platform::Runtime::NullReferenceException);  // before the first load
    EXPECT_THROW(list.Add("a"), Platform::Runtime::NullReferenceException);

    // The repeated "a" shows that IndexOf returns the first match.
    list.initialItems = {"a", "b", "a"};
    list.OnLoaded();
    EXPECT_FALSE(list.IsReadOnly());
    EXPECT_EQ(list.IndexOf("a"), 0);
    EXPECT_TRUE(list.Contains("b"));
    EXPECT_EQ(list[2], "a");
    // Three items make 0 to 2 the valid indexes. Both the index just past the end and a negative
    // one throw.
    EXPECT_THROW(list[3], Platform::Runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(list[-1], Platform::Runtime::ArgumentOutOfRangeException);

    // Three items copied from index 1 fill slots 1 to 3 and leave the outer two untouched. From
    // index 3 they would need six slots, which is an argument error; a negative start is reported
    // as out of range instead.
    std::array<std::string, 5> target;
    list.CopyTo(target, 1);
    EXPECT_THAT(target, ElementsAre("", "a", "b", "a", ""));
    EXPECT_THROW(list.CopyTo(target, 3), Platform::Runtime::ArgumentException);
    EXPECT_THROW(list.CopyTo(target, -1), Platform::Runtime::ArgumentOutOfRangeException);

    // With NotifyCurrentCount::Yes the subscriber hears the current 3 at once and 4 after the add.
    // Without that argument, the first count arrives with the next change.
    std::vector<int> counts;
    DisposablePtr watching =
        list.ObserveCountChanged(Platform::Reactive::NotifyCurrentCount::Yes)->Subscribe([&](int n) {
            counts.push_back(n);
        });
    list.Add("c");
    EXPECT_THAT(counts, ElementsAre(3, 4));
}

TEST(ReactiveDictionaryAssetTest, IndexerSetAddsNewKeysWithACountAndReplacesExistingOnesWithout) {
    ScoreTableAsset table;
    // As with the list, use before the first load throws instead of acting like an empty table.
    EXPECT_THROW(table.ContainsKey("x"), Platform::Runtime::NullReferenceException);
    table.OnLoaded();

    std::vector<std::string> heard;
    std::vector<DisposablePtr> subscriptions{
        table.ObserveAdd()->Subscribe(
            [&](const auto& e) { heard.push_back("add " + e.Key + "=" + std::to_string(e.Value)); }),
        table.ObserveReplace()->Subscribe([&](const auto& e) {
            heard.push_back("replace " + e.Key + " " + std::to_string(e.OldValue) + ">" + std::to_string(e.NewValue));
        }),
        table.ObserveRemove()->Subscribe(
            [&](const auto& e) { heard.push_back("remove " + e.Key + "=" + std::to_string(e.Value)); }),
        table.ObserveReset()->Subscribe([&] { heard.push_back("reset"); }),
        table.ObserveCountChanged()->Subscribe([&](int n) { heard.push_back("count " + std::to_string(n)); }),
    };

    // Set adds a missing key, with a count, and overwrites an existing one, which sends a replace
    // and no count.
    table.Set("gold", 1);
    table.Set("gold", 2);
    table.Add({"gems", 5});
    // Add refuses a key that is already present, even with a new value, and publishes nothing.
    EXPECT_THROW(table.Add("gold", 9), Platform::Runtime::ArgumentException);
    // The pair form removes an entry only if key and value both match: 6 is not the stored 5. The
    // type is spelled out to select this overload and not the one that takes a key alone.
    EXPECT_FALSE(table.Remove(std::pair<std::string, int>{"gems", 6}));  // another value: nothing removed
    EXPECT_TRUE(table.Contains({"gems", 5}));
    EXPECT_TRUE(table.Remove(std::pair<std::string, int>{"gems", 5}));
    EXPECT_FALSE(table.Remove("gems"));
    table.Clear();
    table.Clear();
    EXPECT_THAT(heard, ElementsAre("add gold=1", "count 1", "replace gold 1>2", "add gems=5", "count 2",
                                   "remove gems=5", "count 1", "reset", "count 0", "reset"));
}

TEST(ReactiveDictionaryAssetTest, ReadsForwardAndEveryLoadStartsEmpty) {
    ScoreTableAsset table;
    table.OnLoaded();
    table.Add("a", 1);
    table.Add("b", 2);
    EXPECT_EQ(table["b"], 2);
    // Reading a missing key throws; it does not insert an entry the way operator[] of std::map
    // does.
    EXPECT_THROW(table["c"], Platform::Runtime::KeyNotFoundException);
    int value = 0;
    EXPECT_TRUE(table.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_THAT(table.Keys(), ElementsAre("a", "b"));
    EXPECT_THAT(table.Values(), ElementsAre(1, 2));
    // Two entries from index 1 fill the last two of three slots. Starting at 2 would need four, so
    // that copy throws.
    std::array<std::pair<std::string, int>, 3> target;
    table.CopyTo(target, 1);
    EXPECT_EQ(target[1], (std::pair<std::string, int>{"a", 1}));
    EXPECT_EQ(target[2], (std::pair<std::string, int>{"b", 2}));
    EXPECT_THROW(table.CopyTo(target, 2), Platform::Runtime::ArgumentException);

    // Subscribed without asking for the current count, so the vector starts empty. The second load
    // drops a and b, and adding z publishes its count on the new dictionary only, which leaves the
    // vector empty to the end.
    std::vector<int> oldCounts;
    DisposablePtr watching = table.ObserveCountChanged()->Subscribe([&](int n) { oldCounts.push_back(n); });
    table.OnLoaded();
    EXPECT_EQ(table.Count(), 0);
    table.Add("z", 1);
    EXPECT_TRUE(oldCounts.empty());
}

}  // namespace
