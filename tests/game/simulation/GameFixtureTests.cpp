#include <gtest/gtest.h>

#include "tests/game/fixture/GameFixture.h"

namespace Halvex::Cragwight::Testing {
namespace {

TEST(GameFixtureTests, AFirstLaunchStartsOnLevelOneWithTheStartingRosterAndInventory) {
    GameFixture game;
    EXPECT_EQ(game.level->Level()->Value(), 1);
    EXPECT_EQ(game.Amount("currency-1"), 60);
    EXPECT_EQ(game.spawner->TotalCharacterAmount()->Value(), 2);
    EXPECT_EQ(game.mine->ActiveRocks()->Count(), 70);
    EXPECT_TRUE(game.dayTime->IsDay()->Value());
    game.Run(1.0f);
    EXPECT_EQ(game.SoftCurrency(), BigNumber(1));
}

}  // namespace
}  // namespace Halvex::Cragwight::Testing
