#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/levels/LevelTestHarness.h"

namespace Halvex::Cragwight::DayTime {
namespace {

using Levels::Testing::LevelTestHarness;
using ::testing::ElementsAre;

// A 10 s day: 4 s give 0.4; 7 s more turn it to night at progress 0, the
// excess dropped; the progress is already 0 when the phase flips.
TEST(DayTimeControllerTests, TheDayEndsAtFullProgressAndDropsTheRestOfTheFrame) {
    LevelTestHarness harness;
    harness.Initialize();
    std::vector<std::string> flips;
    auto watch = harness.dayTime->IsDay()->Subscribe([&](bool day) {
        flips.push_back(std::string(day ? "day" : "night") + " at " +
                        std::to_string(harness.dayTime->PhaseProgress()->Value()));
    });

    harness.dayTime->Tick(4);
    EXPECT_FLOAT_EQ(harness.dayTime->PhaseProgress()->Value(), 0.4f);
    harness.dayTime->Tick(7);

    EXPECT_FALSE(harness.dayTime->IsDay()->Value());
    EXPECT_FLOAT_EQ(harness.dayTime->PhaseProgress()->Value(), 0);
    EXPECT_THAT(flips, ElementsAre("day at 0.000000", "night at 0.000000"));
}

// The night's progress is 1 - alive / total; the wave spawned inside the
// flip, so the first night step already counts it.
TEST(DayTimeControllerTests, TheNightProgressesAsTheWaveDiesAndEndsWithIt) {
    LevelTestHarness::Settings settings;
    settings.wavesPerLevel = {10, 10};  // wave 1 holds 2 monsters; wave 9 holds 10
    LevelTestHarness harness(settings);
    harness.Initialize();
    for (int night = 0; night < 8; ++night) {  // days 1..8 -> wave 9 next
        harness.dayTime->DebugStartNight();
        harness.KillAll();
        harness.dayTime->Tick(0.1f);
    }
    harness.dayTime->DebugStartNight();
    ASSERT_EQ(harness.Alive(), 10);

    harness.dayTime->Tick(0.1f);
    EXPECT_FLOAT_EQ(harness.dayTime->PhaseProgress()->Value(), 0);
    for (int i = 0; i < 4; ++i) (*harness.level->ActiveMonsters())[0]->HealthController()->Damage(100);
    harness.dayTime->Tick(0.1f);
    EXPECT_FLOAT_EQ(harness.dayTime->PhaseProgress()->Value(), 0.4f);
    EXPECT_FALSE(harness.dayTime->IsDay()->Value());

    harness.KillAll();
    harness.dayTime->Tick(0.1f);
    EXPECT_TRUE(harness.dayTime->IsDay()->Value());
    EXPECT_FLOAT_EQ(harness.dayTime->PhaseProgress()->Value(), 0);
}

TEST(DayTimeControllerTests, AResetByDayKeepsTheDayAndRestartsItsProgress) {
    LevelTestHarness harness;
    harness.Initialize();
    harness.dayTime->Tick(6);
    int daySignals = 0;
    auto watch = harness.dayTime->IsDay()->Subscribe([&](bool) { ++daySignals; });

    harness.level->DebugLevelReset();

    EXPECT_EQ(daySignals, 1);  // the current value only: no new day signal
    EXPECT_TRUE(harness.dayTime->IsDay()->Value());
    EXPECT_FLOAT_EQ(harness.dayTime->PhaseProgress()->Value(), 0);
    EXPECT_EQ(harness.level->Day()->Value(), 1);
}

TEST(DayTimeControllerTests, NothingAdvancesWhileLostAndTheContinueStartsADay) {
    LevelTestHarness harness;
    harness.Initialize();
    harness.dayTime->DebugStartNight();
    harness.base->health->Damage(1000);

    harness.KillAll();
    harness.dayTime->Tick(5);
    EXPECT_FALSE(harness.dayTime->IsDay()->Value());

    harness.level->OnContinueGameOverClicked();
    EXPECT_TRUE(harness.dayTime->IsDay()->Value());
    EXPECT_FLOAT_EQ(harness.dayTime->PhaseProgress()->Value(), 0);
}

}  // namespace
}  // namespace Halvex::Cragwight::DayTime
