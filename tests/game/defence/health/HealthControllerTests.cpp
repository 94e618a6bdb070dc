/*
 * Checks how damage and reset travel through a health controller to its subscribers. A subscriber
 * to a health value, a percentage or the dead state hears the current value at once and then later
 * changes, while the damage signal carries only the hits themselves. The tests therefore count or
 * filter that first value before judging what a hit caused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/defence/health/HealthController.h"
#include "game/defence/health/HealthControllerExtensions.h"

namespace Halvex::Cragwight::Health {
namespace {

using ::testing::ElementsAre;

// From 10, a hit of 4 leaves 6 (0.6) and one of 16 leaves -10 (-1), since neither value is
// clamped. Reset restores both without a damage signal, so the list ends with the two hits.
TEST(HealthControllerTests, DamageHasNoLowerBoundAndThePercentageFollows) {
    HealthController health(10);
    std::vector<float> damages;
    auto watch = health.OnDamaged()->Subscribe([&](float damage) { damages.push_back(damage); });

    health.Damage(4);
    EXPECT_FLOAT_EQ(health.Health()->Value(), 6);
    EXPECT_FLOAT_EQ(health.HealthPercentage()->Value(), 0.6f);

    health.Damage(16);
    EXPECT_FLOAT_EQ(health.Health()->Value(), -10);
    EXPECT_FLOAT_EQ(health.HealthPercentage()->Value(), -1);
    EXPECT_FLOAT_EQ(health.MaxHealth()->Value(), 10);

    health.Reset();
    EXPECT_FLOAT_EQ(health.Health()->Value(), 10);
    EXPECT_FLOAT_EQ(health.HealthPercentage()->Value(), 1);
    EXPECT_THAT(damages, ElementsAre(4, 16));
}

// Taking 0 from 5 leaves both values equal to what they were, and an unchanged value is not sent
// again; the damage signal has no such filter.
TEST(HealthControllerTests, ZeroDamageIsHeardOnlyAsADamage) {
    HealthController health(5);
    int healthValues = 0;
    int percentageValues = 0;
    std::vector<float> damages;
    auto a = health.Health()->Subscribe([&](float) { ++healthValues; });
    auto b = health.HealthPercentage()->Subscribe([&](float) { ++percentageValues; });
    auto c = health.OnDamaged()->Subscribe([&](float damage) { damages.push_back(damage); });

    health.Damage(0);

    EXPECT_EQ(healthValues, 1);  // the current value at subscription only
    EXPECT_EQ(percentageValues, 1);
    EXPECT_THAT(damages, ElementsAre(0));
}

// Health runs 3, 2, 0, -5. Exactly 0 already counts as dead, and a signal follows each change of
// health, not only a change of the answer, hence the repeated values.
TEST(HealthControllerTests, IsDeadGivesTheCurrentStateAndEveryChange) {
    HealthController health(3);
    std::vector<bool> dead;
    auto watch = HealthControllerExtensions::IsDead(health)->Subscribe([&](bool value) { dead.push_back(value); });

    health.Damage(1);
    health.Damage(2);
    health.Damage(5);  // further below 0: dead again

    EXPECT_THAT(dead, ElementsAre(false, false, true, true));
}

// A handler on the percentage that subscribed after a handler on the health
// hears a change after it: the percentage is no separate subscriber of the
// health that would run at the health's first place.
TEST(HealthControllerTests, PercentageAndHealthSubscribersHearAChangeInTheOrderTheyCame) {
    // One hit of 2 brings both values to 0 together. The handlers skip anything above 0, which
    // keeps the values 2 and 1 delivered at subscription out of the list.
    HealthController health(2);
    std::vector<std::string> heard;
    auto first = health.Health()->Subscribe([&](float value) {
        if (value <= 0) heard.push_back("health");
    });
    auto second = health.HealthPercentage()->Subscribe([&](float value) {
        if (value <= 0) heard.push_back("percentage");
    });

    health.Damage(2);

    EXPECT_THAT(heard, ElementsAre("health", "percentage"));
}

}  // namespace
}  // namespace Halvex::Cragwight::Health
