#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ids/ItemIds.h"
#include "game/levels/ILevelController.h"
#include "game/mine/IMineController.h"
#include "game/mine/IRockMineMarkerController.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "tests/game_presentation/play/PlayHarness.h"

namespace Halvex::Cragwight::Testing {
namespace {

using Platform::Engine::Vector3;
using Currencies = ItemIds::Currencies;

// The whole number a label shows after its icon ("{gold} 65" reads 65).
int NumberIn(const std::string& label) {
    std::string text;
    bool inTag = false;
    for (char c : label) {
        if (c == '<') inTag = true;
        if (!inTag) text += c;
        if (c == '>') inTag = false;
    }
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (!digits.empty() && c != ',')
            break;
    }
    return digits.empty() ? -1 : std::stoi(digits);
}

Vector3 At(Mine::Cell cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y), 0};
}

class Play : public ::testing::Test {
protected:
    void SetUp() override { game.Start(); }

    int Amount(const char* id) {
        auto inventory = game.Get<Halvex::Inventory::IInventoryItemCollection>();
        return inventory->GetStackableItemAmount<std::int32_t>(id)->Value();
    }

    PlayHarness game;
};

TEST_F(Play, ATapMarksARockAMinerDigsItAndACollectorBringsItsGemHomeToTheCounter) {
    auto mine = game.Get<Mine::IMineController>();
    auto marker = game.Get<Mine::IRockMineMarkerController>();
    const int startingGold = NumberIn(game.TextOf("s_TopBar", "Counter currency-1"));
    ASSERT_EQ(startingGold, Amount(Currencies::Gold));

    // The rock under the shaft, tapped on screen.
    const Mine::RockPtr first = mine->RockAt({0, -2});
    ASSERT_TRUE(first);
    game.TapWorld(At({0, -2}));
    EXPECT_TRUE(marker->IsMarked(first));
    ASSERT_TRUE(game.StepUntil([&] { return !mine->RockAt({0, -2}); }, 30)) << "the miner digs it";

    // Dig on, tapping what can be dug, until a collector has delivered a gem.
    const int gems = Amount(Currencies::Gold) + Amount(Currencies::Gems) + Amount(Currencies::Fuel);
    auto delivered = [&] {
        return Amount(Currencies::Gold) + Amount(Currencies::Gems) + Amount(Currencies::Fuel) > gems;
    };
    for (int round = 0; round < 20 && !delivered(); ++round) {
        std::vector<Mine::Cell> cells;
        for (const Mine::RockPtr& rock : mine->AttackableRocks())
            if (!marker->IsMarked(rock)) cells.push_back(rock->Position());
        for (Mine::Cell cell : cells) game.TapWorld(At(cell));
        game.StepUntil(delivered, 10);
    }
    ASSERT_TRUE(delivered());
    game.Step(2);
    for (const char* id : {Currencies::Gold, Currencies::Gems, Currencies::Fuel})
        EXPECT_EQ(NumberIn(game.TextOf("s_TopBar", std::string("Counter ") + id)), Amount(id)) << id;
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

}  // namespace
}  // namespace Halvex::Cragwight::Testing
