/*
 * Tests of a pool that draws items at random by weight. A draw asks the random source for a number
 * from 0 to the total weight, then walks the entries and takes off each weight until the rest is 0
 * or less. Entries added singly come before those of added sequences, which the pool shares with
 * the caller and reads when it is walked. A scripted source replaces chance with queued shares of
 * the range, so a test can aim at a chosen entry; the last test uses the engine's random source
 * with a fixed seed.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Random.h"
#include "toolkit/pools/WeightedItemPool.h"

namespace {

using Halvex::WeightedPools::WeightedItem;
using Halvex::WeightedPools::WeightedItemPool;
using Item = WeightedItem<std::string>;

// Hands out chosen draws: each is a share of the range, so 0 is its lower end
// and 1 its upper end, exactly.
class ScriptedRandom final : public Platform::Runtime::IRandom {
public:
    // Used from the front, one for each float request; the queue must not be empty when `Range` is
    // called.
    std::deque<float> shares;
    std::vector<std::pair<float, float>> asked;

    float Range(float a, float b) override {
        asked.emplace_back(a, b);
        float share = shares.front();
        shares.pop_front();
        // The ends are returned directly because a + (b - a) * 1 can miss b by rounding, and some
        // tests depend on hitting the exact top.
        if (share == 0) return a;
        if (share == 1) return b;
        return a + (b - a) * share;
    }
    int Range(int minInclusive, int) override { return minInclusive; }
};

struct PoolFixture : ::testing::Test {
    // Declared before the pool, which is initialised with it.
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    WeightedItemPool<std::string> pool{random};

    std::string DrawAt(float share) {
        random->shares.push_back(share);
        return pool.Draw();
    }
};

TEST_F(PoolFixture, DrawWalksOwnEntriesThenSequencesOverTheClosedRange) {
    pool.Add(Item("a", 1));
    pool.Add(Item("b", 2));
    auto later = std::make_shared<std::vector<Item>>(std::vector<Item>{Item("c", 1)});
    pool.Add(later);
    struct Case {
        float share;
        const char* expected;
    };
    // total 4: r = 0 -> a; r = 1 -> a (1 - 1 = 0 <= 0); r = 1.2 -> b; r = 3 -> b; r = 4 -> c.
    for (Case c : {Case{0, "a"}, Case{0.25f, "a"}, Case{0.3f, "b"}, Case{0.75f, "b"}, Case{1, "c"}})
        EXPECT_EQ(DrawAt(c.share), c.expected) << c.share;
    // The upper limit includes the sequence's weight: 1 + 2 + 1 = 4.
    EXPECT_EQ(random->asked.back(), (std::pair<float, float>{0, 4}));
}

TEST_F(PoolFixture, ZeroDrawTakesTheFirstEntryEvenOfWeightZeroAndNegativeWeightsCount) {
    pool.Add(Item("zero", 0));
    pool.Add(Item("x", 2));
    EXPECT_EQ(DrawAt(0), "zero");
    // Total 2, so r = 1: taking off 0 leaves 1, and taking off 2 leaves -1, which selects x.
    EXPECT_EQ(DrawAt(0.5f), "x");

    pool.Clear();
    pool.Add(Item("neg", -1));
    pool.Add(Item("y", 3));  // total 2; r = 2 -> 2 + 1 = 3 after neg, 0 after y
    EXPECT_EQ(DrawAt(1), "y");
}

TEST_F(PoolFixture, OwnEntriesComeBeforeSequencesWhateverTheOrderOfAdding) {
    auto list = std::make_shared<std::vector<Item>>(std::vector<Item>{Item("listed", 1)});
    pool.Add(list);
    pool.Add(Item("own", 1));
    // Total 2: r = 1 is used up by the own entry, while r = 1.5 leaves 0.5 for the listed one.
    EXPECT_EQ(DrawAt(0.5f), "own");
    EXPECT_EQ(DrawAt(0.75f), "listed");
}

TEST_F(PoolFixture, DuplicatesWeighTwiceAndRemoveTakesOne) {
    pool.Add(Item("a", 1));
    pool.Add(Item("b", 1));
    pool.Add(Item("a", 1));
    EXPECT_EQ(DrawAt(1), "a") << "total 3: the second a is last";
    pool.Remove(Item("a", 1));
    EXPECT_EQ(DrawAt(1), "a") << "the first a went; the last remains";
    // The entries are now b, a, so r = 1 stops at b. Had the last a been removed instead, this
    // draw would give a.
    EXPECT_EQ(DrawAt(0.5f), "b");
    pool.Remove(Item("a", 2));  // weights differ: not equal, nothing removed
    pool.Remove(Item("zzz", 1));
    EXPECT_EQ(DrawAt(1), "a");
}

TEST_F(PoolFixture, SequencesAreLiveAndRemovedByIdentity) {
    auto list = std::make_shared<std::vector<Item>>();
    pool.Add(list);
    // Added after the registration, yet the next draw finds it, since the pool shares the vector.
    list->push_back(Item("late", 5));
    EXPECT_EQ(DrawAt(1), "late");

    auto sameContent = std::make_shared<std::vector<Item>>(*list);
    pool.Remove(sameContent);
    EXPECT_EQ(DrawAt(1), "late") << "an equal copy is not the registered sequence";
    pool.Remove(list);
    EXPECT_THROW(DrawAt(0), Platform::Runtime::Exception);
    EXPECT_THROW(pool.Add(Halvex::WeightedPools::WeightedItemSequence<std::string>()),
                 Platform::Runtime::ArgumentNullException);
}

TEST_F(PoolFixture, EmptyOrClearedPoolAndRoundingAtTheTopFailWithTheFixedMessage) {
    try {
        DrawAt(0);
        // Reached only if nothing was thrown; FAIL records the failure and returns from the test.
        FAIL();
    } catch (const Platform::Runtime::Exception& error) {
        EXPECT_STREQ(error.what(), "WeightedItemPool.Draw() failed to draw an item.");
    }
    pool.Add(Item("a", 1));
    pool.Clear();
    EXPECT_THROW(DrawAt(0), Platform::Runtime::Exception);

    // 0.7 + 0.1 sums to a float that walking 0.7 and 0.1 back off leaves
    // above 0: a draw at the very top of the range fails.
    WeightedItemPool<int> rounding(random);
    rounding.Add(WeightedItem<int>(1, 0.7f));
    rounding.Add(WeightedItem<int>(2, 0.1f));
    random->shares.push_back(1);
    EXPECT_THROW(rounding.Draw(), Platform::Runtime::Exception);
    // Just below the top the walk succeeds: 0.999 * 0.8 is about 0.799, which leaves 0.099 after
    // the first entry and less than 0 after the second.
    random->shares.push_back(0.999f);
    EXPECT_EQ(rounding.Draw(), 2);
}

TEST_F(PoolFixture, GetItemsListsEveryEntryLazilyInWalkOrder) {
    auto first = std::make_shared<std::vector<Item>>();
    auto second = std::make_shared<std::vector<Item>>(std::vector<Item>{Item("s1", 1), Item("s2", 1)});
    pool.Add(first);
    pool.Add(second);
    pool.Add(Item("own", 1));
    auto view = pool.GetItems();
    first->push_back(Item("f1", 1));  // read when walked, not when asked
    std::vector<std::string> names;
    for (const Item& item : view) names.push_back(item.Item());
    // The own entry leads although it was added last; the sequences follow in the order they were
    // added.
    EXPECT_EQ(names, (std::vector<std::string>{"own", "f1", "s1", "s2"}));
}

TEST(WeightedItemPoolWithEngineRandom, FixedSeedDrawsInProportionToTheWeights) {
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    WeightedItemPool<int> pool;
    pool.Add(WeightedItem<int>(0, 1));
    pool.Add(WeightedItem<int>(1, 3));
    std::map<int, int> counts;
    for (int i = 0; i < 40000; ++i) ++counts[pool.Draw()];
    // The expected share is 3 / 4. With 40000 draws its standard deviation is about 0.002, so the
    // tolerance is more than four of those.
    EXPECT_NEAR(counts[1] / 40000.0, 0.75, 0.01);

    // The same seed gives the same draws.
    Platform::Engine::Engine* current = &engine;
    std::vector<int> a, b;
    // Replacing the engine's source steers the existing pool too, so the pool looks the source up
    // when drawing rather than keeping one.
    current->Attach(std::make_shared<Platform::Runtime::Random>(7));
    for (int i = 0; i < 50; ++i) a.push_back(pool.Draw());
    current->Attach(std::make_shared<Platform::Runtime::Random>(7));
    for (int i = 0; i < 50; ++i) b.push_back(pool.Draw());
    EXPECT_EQ(a, b);
}

}  // namespace
