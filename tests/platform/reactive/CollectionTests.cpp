/*
 * Checks which events an observable list and an observable dictionary send, in what order and with
 * which indices and values. Observers turn each event into a short string in one shared log, so a
 * single comparison covers content, order and the absence of extra events. Changes are made
 * through the collection's own methods, and the log is compared straight afterwards, which relies
 * on events arriving before the changing call returns. Later tests cover the count stream's option
 * to start with the current count, and the order in which the dictionary enumerates its keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveCollection.h"
#include "platform/reactive/ReactiveDictionary.h"
#include "platform/runtime/Exceptions.h"

namespace {

using namespace Platform::Reactive;
using Platform::Runtime::Unit;
using Log = std::vector<std::string>;

// Starts each test with the items a, b, c and an empty log. The observers refer to the fixture's
// members, and subscriptions is declared last so that it is destroyed first, while list and log
// still exist.
struct CollectionFixture : ::testing::Test {
    ReactiveCollection<std::string> list{std::vector<std::string>{"a", "b", "c"}};
    Log log;
    CompositeDisposable subscriptions;

    // Listens to all six streams of the list before the test body runs. Index and value are joined
    // without a space, so "add 3d" means that d was added at index 3.
    void SetUp() override {
        subscriptions.Add(list.ObserveAdd()->Subscribe([&](const CollectionAddEvent<std::string>& e) {
            log.push_back("add " + std::to_string(e.Index) + e.Value);
        }));
        subscriptions.Add(list.ObserveRemove()->Subscribe([&](const CollectionRemoveEvent<std::string>& e) {
            log.push_back("remove " + std::to_string(e.Index) + e.Value);
        }));
        subscriptions.Add(list.ObserveReplace()->Subscribe([&](const CollectionReplaceEvent<std::string>& e) {
            log.push_back("replace " + std::to_string(e.Index) + e.OldValue + ">" + e.NewValue);
        }));
        subscriptions.Add(list.ObserveMove()->Subscribe([&](const CollectionMoveEvent<std::string>& e) {
            log.push_back("move " + std::to_string(e.OldIndex) + ">" + std::to_string(e.NewIndex) + e.Value);
        }));
        subscriptions.Add(list.ObserveReset()->Subscribe([&] { log.push_back("reset"); }));
        subscriptions.Add(
            list.ObserveCountChanged()->Subscribe([&](int n) { log.push_back("count " + std::to_string(n)); }));
    }

    std::string Contents() const {
        std::string text;
        for (const auto& item : list) text += item;
        return text;
    }
};

// The contents go abc, abcd, zabcd, zAbcd, Abcdz, Acdz, cdz. Replace and move log no count because
// the number of items stays the same, and the failed Remove logs nothing at all.
TEST_F(CollectionFixture, EventsFollowTheChangeAndAddComesBeforeCount) {
    list.Add("d");
    list.Insert(0, "z");
    list.SetItem(1, "A");
    // The target index is the item's final place: z leaves index 0 and ends at index 4, the last
    // of five.
    list.Move(0, 4);
    EXPECT_TRUE(list.Remove("b"));
    EXPECT_FALSE(list.Remove("missing"));
    list.RemoveAt(0);
    EXPECT_EQ(Contents(), "cdz");
    EXPECT_EQ(log, (Log{"add 3d", "count 4", "add 0z", "count 5", "replace 1a>A", "move 0>4z", "remove 1b", "count 4",
                        "remove 0A", "count 3"}));
}

// The second Clear finds an empty list. It still sends a reset, but no count, since the count was
// already 0.
TEST_F(CollectionFixture, ClearGivesResetThenZeroOnlyWhenThereWereItems) {
    list.Clear();
    list.Clear();
    EXPECT_EQ(log, (Log{"reset", "count 0", "reset"}));
}

TEST_F(CollectionFixture, BadIndicesFailWithoutEvents) {
    using Platform::Runtime::ArgumentOutOfRangeException;
    // With three items, reading, replacing and moving accept 0 to 2, so 3 is the first bad index.
    // Insert is tried with 4 because 3 would mean appending.
    EXPECT_THROW(list[3], ArgumentOutOfRangeException);
    EXPECT_THROW(list.Insert(4, "x"), ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(list.Move(0, 3), ArgumentOutOfRangeException);
    EXPECT_THROW(list.SetItem(3, "x"), ArgumentOutOfRangeException);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Contents(), "abc");
}

TEST(ReactiveCollection, CountStreamCanNotifyTheCurrentCount) {
    ReactiveCollection<int> list;
    list.Add(1);
    std::vector<int> counts;
    // The current count, 1, arrives inside Subscribe, and the next Add brings 2. Without the
    // option the fixture's count observer logs nothing until a change.
    auto subscription = list.ObserveCountChanged(Platform::Reactive::NotifyCurrentCount::Yes)->Subscribe([&](int n) {
        counts.push_back(n);
    });
    list.Add(2);
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    EXPECT_EQ(list.IndexOf(2), 1);
    EXPECT_TRUE(list.Contains(1));
}

// The count observer asks for the current count, so the log opens with "count 0" before any
// change. Set acts as an add for the new key b and as a replace for the existing key a, and the
// replace sends no count.
TEST(ReactiveDictionary, EventsForAddReplaceRemoveAndClear) {
    ReactiveDictionary<std::string, int> dictionary;
    Log log;
    CompositeDisposable subscriptions;
    using Key = std::string;
    subscriptions.Add(dictionary.ObserveAdd()->Subscribe(
        [&](const DictionaryAddEvent<Key, int>& e) { log.push_back("add " + e.Key + std::to_string(e.Value)); }));
    subscriptions.Add(dictionary.ObserveRemove()->Subscribe(
        [&](const DictionaryRemoveEvent<Key, int>& e) { log.push_back("remove " + e.Key + std::to_string(e.Value)); }));
    subscriptions.Add(dictionary.ObserveReplace()->Subscribe([&](const DictionaryReplaceEvent<Key, int>& e) {
        log.push_back("replace " + e.Key + std::to_string(e.OldValue) + ">" + std::to_string(e.NewValue));
    }));
    subscriptions.Add(dictionary.ObserveReset()->Subscribe([&] { log.push_back("reset"); }));
    subscriptions.Add(
        dictionary.ObserveCountChanged(Platform::Reactive::NotifyCurrentCount::Yes)->Subscribe([&](int n) {
            log.push_back("count " + std::to_string(n));
        }));

    dictionary.Add("a", 1);
    dictionary.Set("b", 2);
    dictionary.Set("a", 3);
    // Adding a key that exists throws and changes nothing: a keeps 3, and the log shows no event
    // for the 9.
    EXPECT_THROW(dictionary.Add("a", 9), Platform::Runtime::ArgumentException);
    // Removal by key and value needs both to match. b holds 2, so asking for 5 leaves it in place,
    // and the next line removes it.
    EXPECT_FALSE(dictionary.Remove("b", 5));
    EXPECT_TRUE(dictionary.Remove("b", 2));
    EXPECT_FALSE(dictionary.Remove("b"));
    EXPECT_EQ(dictionary["a"], 3);
    EXPECT_THROW(dictionary["b"], Platform::Runtime::KeyNotFoundException);
    int value = 0;
    EXPECT_TRUE(dictionary.TryGetValue("a", value));
    EXPECT_EQ(value, 3);
    dictionary.Clear();
    dictionary.Clear();
    EXPECT_EQ(log, (Log{"count 0", "add a1", "count 1", "add b2", "count 2", "replace a1>3", "remove b2", "count 1",
                        "reset", "count 0", "reset"}));
}

// A new key takes the most recently freed place, as the hash table the game
// was written against enumerates.
TEST(ReactiveDictionary, EnumerationReusesTheMostRecentlyFreedSlot) {
    // The keys 1 to 4 fill places one to four. Removing 2 and then 4 frees the second and the
    // fourth place, so 5 takes the fourth, 6 the second, and 7 goes to a new fifth place, which
    // reads 1, 6, 3, 5, 7.
    ReactiveDictionary<int, int> dictionary;
    for (int key : {1, 2, 3, 4}) dictionary.Add(key, key * 10);
    dictionary.Remove(2);
    dictionary.Remove(4);
    dictionary.Add(5, 50);
    dictionary.Add(6, 60);
    dictionary.Add(7, 70);
    EXPECT_EQ(dictionary.Keys(), (std::vector<int>{1, 6, 3, 5, 7}));
    EXPECT_EQ(dictionary.Values(), (std::vector<int>{10, 60, 30, 50, 70}));
    EXPECT_EQ(dictionary.Count(), 5);

    // Emptied, it starts again at the first slot rather than reusing 7's.
    for (int key : {1, 6, 3, 5, 7}) dictionary.Remove(key);
    // Reusing the last freed places would put 8 in the fifth and 9 in the fourth, and enumerate 9
    // before 8. The expected 8, 9 shows the fresh start.
    dictionary.Add(8, 80);
    dictionary.Add(9, 90);
    EXPECT_EQ(dictionary.Keys(), (std::vector<int>{8, 9}));
}

}  // namespace
