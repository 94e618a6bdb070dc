/*
 * Pins down the slot rule behind the ordered set and dictionary: a new element takes the most
 * recently freed slot, or a new one at the end when none is free, and enumeration goes by slot
 * index. An emptied container starts again at slot 0. Short operation strings drive the table of
 * cases through RunOperations and Enumerate, and a long random run holds the set against a simple
 * model of the same rule. Other tests change the set during a walk, look elements up by another
 * type, and check how the dictionary treats replaced values, failed lookups and equality.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/collections/SlotOrderedDictionary.h"
#include "platform/collections/SlotOrderedSet.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Collections::Testing {

using ::testing::ElementsAre;

template <class Set>
std::string Enumerate(const Set& set) {
    std::string text;
    for (const auto& element : set) {
        // The separator is written only once text holds something, so the first element gets none.
        // This relies on the element names being non-empty.
        if (!text.empty()) text += ' ';
        text += element;
    }
    return text;
}

// Runs "+a" (add) and "-a" (remove) words in order and returns the
// enumeration.
std::string RunOperations(const std::string& operations) {
    SlotOrderedSet<std::string> set;
    std::istringstream words(operations);
    std::string word;
    while (words >> word) {
        // Extraction with >> never yields an empty word, so word[0] exists. Whatever does not
        // start with '+' counts as a removal.
        if (word[0] == '+') {
            set.Add(word.substr(1));
        } else {
            // The result is ignored, so a case may remove an absent element, as "-z" does, and go
            // on.
            set.Remove(word.substr(1));
        }
    }
    return Enumerate(set);
}

struct SlotCase {
    const char* operations;
    const char* enumeration;
};

class SlotRule : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotRule, EnumeratesTheOccupiedSlotsInIndexOrder) {
    EXPECT_EQ(RunOperations(GetParam().operations), GetParam().enumeration) << GetParam().operations;
}

// Traced for "+a +b +c +d -b -d +e +f +g": a to d fill slots 0 to 3, then slots 1 and 3 are freed
// in that order. e takes 3, f takes 1, and g finds no free slot and is appended at 4, which reads
// "a f c e g".
INSTANTIATE_TEST_SUITE_P(
    Sequences, SlotRule,
    ::testing::Values(SlotCase{"+a +b +c", "a b c"},                        // appends in order
                      SlotCase{"+a +b +a", "a b"},                          // a present element stays put
                      SlotCase{"+a +b +c -b +d", "a d c"},                  // a freed slot is reused
                      SlotCase{"+a +b +c +d -b -d +e +f +g", "a f c e g"},  // last freed first, then append
                      SlotCase{"+a +b +c -a -b +x", "x c"},                 // the most recent of two freed slots
                      SlotCase{"+a +b +c -c +d", "a b d"},                  // freeing the highest slot and refilling it
                      SlotCase{"+a +b -a -b +c +d", "c d"},                 // emptied: starts again at slot 0
                      SlotCase{"+a +b +c -c -b -a +d +e", "d e"},           // emptied in any order: slot 0 again
                      SlotCase{"+a +b +c -b -c -a +d -d +e +f", "e f"},
                      SlotCase{"+a -z +b", "a b"},  // removing an absent element frees nothing
                      SlotCase{"+a +b +c -a -c +d +e +f", "e b d f"}));

TEST(SlotOrderedSet, ReportsWhetherAddAndRemoveChangedTheSet) {
    SlotOrderedSet<int> set;
    EXPECT_TRUE(set.Add(1));
    EXPECT_FALSE(set.Add(1));
    EXPECT_TRUE(set.Contains(1));
    EXPECT_FALSE(set.Remove(2));
    EXPECT_TRUE(set.Remove(1));
    EXPECT_FALSE(set.Contains(1));
    EXPECT_EQ(set.Count(), 0u);
    // SlotCount covers freed slots as well as occupied ones. It is zero here because removing the
    // last element gives all slots back, not merely because Count is zero.
    EXPECT_EQ(set.SlotCount(), 0u);
}

TEST(SlotOrderedSet, ClearStartsAgainAtSlotZero) {
    SlotOrderedSet<int> set;
    for (int i = 0; i < 5; ++i) set.Add(i);
    // Leaves slot 3 free before the Clear. If Clear kept that record, 7 would land in slot 3
    // instead of slot 0.
    set.Remove(3);
    set.Clear();
    EXPECT_TRUE(set.Empty());
    set.Add(7);
    set.Add(8);
    EXPECT_EQ(set.SlotOf(7), 0u);
    EXPECT_EQ(set.SlotOf(8), 1u);
}

// Removing during a walk: the current element, one ahead (not visited) and
// finally everything (the walk ends although the slots were given back).
TEST(SlotOrderedSet, RemovalDuringAWalkIsSafeAndSkipsWhatIsGone) {
    SlotOrderedSet<std::string> set;
    for (const char* name : {"a", "b", "c", "d", "e"}) set.Add(name);
    std::vector<std::string> visited;
    for (auto it = set.begin(); it != set.end(); ++it) {
        // A copy, because the body may remove the current element and would then compare against a
        // destroyed string.
        const std::string name = *it;
        visited.push_back(name);
        if (name == "a") set.Remove("c");
        if (name == "b") set.Remove("b");
        // With c and b already gone, these three removals empty the set while the walk stands at
        // slot 3. The following increment must still compare equal to end(), although no slots are
        // left.
        if (name == "d") {
            for (const char* other : {"a", "d", "e"}) set.Remove(other);
        }
    }
    EXPECT_THAT(visited, ElementsAre("a", "b", "d"));
    EXPECT_TRUE(set.Empty());
    EXPECT_EQ(set.SlotCount(), 0u);
}

TEST(SlotOrderedSet, AnElementAddedDuringAWalkIsVisitedOnlyWhenItsSlotLiesAhead) {
    SlotOrderedSet<std::string> set;
    for (const char* name : {"a", "b", "c"}) set.Add(name);
    set.Remove("a");  // slot 0 free, behind the walk once it starts at b
    std::vector<std::string> visited;
    for (const std::string& name : set) {
        // Copied so that nothing below depends on the reference staying valid across the Add
        // calls.
        const std::string copy = name;
        visited.push_back(copy);
        if (copy == "b") {
            set.Add("behind");  // takes slot 0
            set.Add("ahead");   // appended at slot 3
        }
    }
    // The walk starts at b in slot 1. "behind" lands in slot 0, already passed, while "ahead"
    // lands in slot 3 and is reached after c. A fresh enumeration then shows both.
    EXPECT_THAT(visited, ElementsAre("b", "c", "ahead"));
    EXPECT_EQ(Enumerate(set), "behind b c ahead");
}

// Both overloads hash the raw address, so a shared_ptr and a plain pointer to the same object hash
// alike. Lookup by raw pointer depends on that agreement.
struct PointerHash {
    using is_transparent = void;
    std::size_t operator()(const int* pointer) const { return std::hash<const int*>{}(pointer); }
    std::size_t operator()(const std::shared_ptr<int>& pointer) const { return (*this)(pointer.get()); }
};
// Raw reduces either operand to an address, so the single template covers every mix of shared_ptr
// and raw pointer. It must agree with PointerHash: operands equal here have to hash the same.
struct PointerEq {
    using is_transparent = void;
    static const int* Raw(const int* pointer) { return pointer; }
    static const int* Raw(const std::shared_ptr<int>& pointer) { return pointer.get(); }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return Raw(a) == Raw(b);
    }
};

// An element whose destruction calls back into its set finds the set already
// changed.
TEST(SlotOrderedSet, AnElementIsDestroyedAfterTheSetHasChanged) {
    SlotOrderedSet<std::shared_ptr<int>, PointerHash, PointerEq> set;
    const int* raw = nullptr;
    // 99 and true are values the checks below reject, so the test fails if the deleter never runs.
    std::size_t countSeen = 99;
    bool containedSeen = true;
    // The deleter captures set and raw by reference, so it sees the set as it is at destruction
    // and the address assigned after this statement. It queries the set before deleting the
    // object.
    auto element = std::shared_ptr<int>(new int(1), [&](int* pointer) {
        countSeen = set.Count();
        containedSeen = set.Contains(raw);
        delete pointer;
    });
    raw = element.get();
    // Moved in, so the set holds the only reference and Remove is what triggers the deleter. A
    // copy left here would delay destruction past the checks.
    set.Add(std::move(element));
    set.Add(std::make_shared<int>(2));
    EXPECT_TRUE(set.Remove(raw));
    // Two elements were added, so 1 shows that the count had already dropped when the deleter ran.
    // A set that destroyed first would show 2.
    EXPECT_EQ(countSeen, 1u);
    EXPECT_FALSE(containedSeen);
}

TEST(SlotOrderedSet, TransparentHashAndEqualityLookUpByAnotherType) {
    SlotOrderedSet<std::shared_ptr<int>, PointerHash, PointerEq> set;
    // This variable keeps its own reference, so raw still points at a live object after the set
    // has removed its element.
    auto value = std::make_shared<int>(5);
    set.Add(value);
    const int* raw = value.get();
    EXPECT_TRUE(set.Contains(raw));
    EXPECT_EQ(set.Find(raw)->get(), raw);
    EXPECT_TRUE(set.Remove(raw));
    EXPECT_FALSE(set.Contains(raw));
}

// A model of the slot rule (a plain vector of slots and a stack of freed
// ones) against the set, over long random runs with a hash that collides a
// lot, so probing, backward-shift deletion and rehashing are all exercised.
struct CollidingHash {
    // Values 0 to 299 share 13 hashes, about 23 values each: 5, 18 and 31 all hash to 5.
    std::size_t operator()(int value) const { return static_cast<std::size_t>(value % 13); }
};

TEST(SlotOrderedSet, FollowsTheSlotRuleOverLongRandomRuns) {
    // The fixed seed gives the same sequence on each run, so a failing step can be reproduced.
    std::mt19937 random(20240611);
    SlotOrderedSet<int, CollidingHash> set;
    std::vector<std::optional<int>> modelSlots;
    std::vector<std::size_t> modelFreed;
    std::size_t modelCount = 0;
    for (int step = 0; step < 20000; ++step) {
        const int value = static_cast<int>(random() % 300);
        const bool add = random() % 100 < (step % 4000 < 2000 ? 60 : 35);  // grow, then shrink to empty
        // A freed slot is an empty optional, which never equals one holding a value, so the search
        // finds occupied slots only.
        auto present = std::find(modelSlots.begin(), modelSlots.end(), std::optional<int>(value));
        if (add) {
            const bool expectAdded = present == modelSlots.end();
            ASSERT_EQ(set.Add(value), expectAdded);
            if (expectAdded) {
                // Pushing to modelSlots may invalidate present, which is not used again on this
                // path.
                if (modelFreed.empty()) {
                    modelSlots.push_back(value);
                } else {
                    modelSlots[modelFreed.back()] = value;
                    modelFreed.pop_back();
                }
                ++modelCount;
            }
        } else {
            const bool expectRemoved = present != modelSlots.end();
            ASSERT_EQ(set.Remove(value), expectRemoved);
            if (expectRemoved) {
                // Emptied but not erased: erasing would shift the later elements to other indices.
                // It also keeps present valid for the index computed next.
                present->reset();
                modelFreed.push_back(static_cast<std::size_t>(present - modelSlots.begin()));
                // Mirrors the restart at slot 0. Both vectors are cleared together, since a freed
                // index left over would point past the end of modelSlots.
                if (--modelCount == 0) {
                    modelSlots.clear();
                    modelFreed.clear();
                }
            }
        }
        // Comparing everything is slow, so it is done at intervals, and also whenever the model is
        // empty, where the restart takes place.
        if (step % 97 == 0 || modelCount == 0) {
            std::vector<int> expected;
            for (const auto& slot : modelSlots) {
                if (slot) expected.push_back(*slot);
            }
            ASSERT_EQ(std::vector<int>(set.begin(), set.end()), expected) << "at step " << step;
            ASSERT_EQ(set.SlotCount(), modelSlots.size());
            for (int probe = 0; probe < 300; probe += 7) {
                const bool inModel = std::find(expected.begin(), expected.end(), probe) != expected.end();
                ASSERT_EQ(set.Contains(probe), inModel) << probe << " at step " << step;
            }
        }
    }
}

TEST(SlotOrderedDictionary, FollowsTheSlotRuleAndKeepsTheSlotOfAReplacedValue) {
    // a, b and c fill slots 0 to 2 and removing a frees slot 0. Setting the existing b keeps slot
    // 1, the new d takes slot 0, and e is appended at slot 3.
    SlotOrderedDictionary<std::string, int> dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    dictionary.Add("c", 3);
    dictionary.Remove("a");
    dictionary.Set("b", 20);  // replaced in place
    dictionary.Set("d", 4);   // a's slot
    dictionary["e"] = 5;      // appended
    std::vector<std::string> order;
    for (const auto& [key, value] : dictionary) order.push_back(key + "=" + std::to_string(value));
    EXPECT_THAT(order, ElementsAre("d=4", "b=20", "c=3", "e=5"));

    dictionary.Clear();
    dictionary.Add("z", 26);
    EXPECT_EQ(dictionary.SlotOf("z"), 0u);
}

TEST(SlotOrderedDictionary, LookupsAndTheirFailures) {
    SlotOrderedDictionary<std::string, int> dictionary;
    dictionary.Add("a", 1);
    EXPECT_THROW(dictionary.Add("a", 2), Runtime::ArgumentException);
    EXPECT_FALSE(dictionary.TryAdd("a", 3));
    // Still 1, so neither the throwing Add nor the refused TryAdd replaced the stored value.
    EXPECT_EQ(dictionary.At("a"), 1);
    EXPECT_THROW(dictionary.At("missing"), Runtime::KeyNotFoundException);
    EXPECT_EQ(dictionary.Find("missing"), nullptr);
    // A value no entry holds, to show that a failed TryGetValue leaves the output as it was.
    int value = -1;
    EXPECT_FALSE(dictionary.TryGetValue("missing", value));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(dictionary.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(dictionary["new"], 0);  // the indexer adds a default value
    EXPECT_TRUE(dictionary.ContainsKey("new"));
    // Only "a" and "new" are present: the failed lookups of "missing" through At, Find and
    // TryGetValue added nothing.
    EXPECT_EQ(dictionary.Count(), 2u);
}

TEST(SlotOrderedDictionary, EqualityIgnoresOrderButNotValues) {
    SlotOrderedDictionary<std::string, int> a, b;
    a.Add("x", 1);
    a.Add("y", 2);
    b.Add("y", 2);
    // x is in slot 0 of a but slot 1 of b, so a comparison slot by slot would call them different.
    b.Add("x", 1);
    EXPECT_EQ(a, b);
    b.Set("x", 9);
    EXPECT_NE(a, b);
    // The first inequality came from a differing value, this one comes from a missing key.
    b.Remove("x");
    EXPECT_NE(a, b);
}

TEST(SlotOrderedDictionary, ValuesCanChangeDuringAWalk) {
    SlotOrderedDictionary<std::string, int> dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    for (auto& [key, value] : dictionary) value *= 10;
    // Naming the type makes the test cover the conversion from a mutable iterator to a const one.
    SlotOrderedDictionary<std::string, int>::const_iterator first = dictionary.begin();
    EXPECT_EQ(first->first, "a");
    EXPECT_EQ(dictionary.At("a"), 10);
    EXPECT_EQ(dictionary.At("b"), 20);
    const SlotOrderedDictionary<std::string, int> copy = dictionary;
    EXPECT_EQ(copy, dictionary);
    SlotOrderedDictionary<std::string, int> moved = std::move(dictionary);
    EXPECT_EQ(moved.Count(), 2u);
}

}  // namespace Platform::Collections::Testing
