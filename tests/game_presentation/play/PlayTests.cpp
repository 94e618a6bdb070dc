/*
 * Plays the game from start-up by touch and checks the rules and the screen against each other.
 * The fixture starts a game for each test; the tests take controllers from its container to read
 * the state, and find scene objects, labels and pixels to read what the player sees. An action is
 * followed by stepped frames before its effect on screen is read, and by a Draw before pixels are.
 * Each test ends by requiring that no error was logged, start-up included.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/buildings/IBuildingCollectionController.h"
#include "game/day_time/IDayTimeController.h"
#include "game/defence/health/IHealthController.h"
#include "game/ids/InjectionIds.h"
#include "game/ids/ItemIds.h"
#include "game/levels/ILevelController.h"
#include "game/mine/IMineController.h"
#include "game/mine/IRockMineMarkerController.h"
#include "game/turrets/ITurretCollectionController.h"
#include "game_presentation/buildings/BuildingLevelTransitionPresenter.h"
#include "game_presentation/defence/AttackProjectilePresenter.h"
#include "game_presentation/defence/EnemyPresenter.h"
#include "game_presentation/defence/TurretPresenter.h"
#include "game_presentation/scenes/GameSceneStyle.h"
#include "game_presentation/scenes/GameScenes.h"
#include "inventory/collection/IInventoryItemCollection.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Transform.h"
#include "scenes_ui/scene_management/IScreenTransition.h"
#include "tests/game_presentation/play/PlayHarness.h"

namespace Halvex::Cragwight::Testing {
namespace {

using Platform::Engine::Vector3;
using Currencies = ItemIds::Currencies;

// The whole number a label shows after its icon ("{gold} 65" reads 65).
int NumberIn(const std::string& label) {
    // The first pass drops everything between angle brackets, because a digit inside a tag would
    // otherwise be read as part of the number. The closing bracket is tested after the append, so
    // it is dropped too.
    std::string text;
    bool inTag = false;
    for (char c : label) {
        if (c == '<') inTag = true;
        if (!inTag) text += c;
        if (c == '>') inTag = false;
    }
    // The second pass takes the first run of digits and skips commas inside it: "<b>1,250</b> of
    // 3" gives 1250. A label without digits gives -1, which no real amount should equal.
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (!digits.empty() && c != ',')
            break;
    }
    return digits.empty() ? -1 : std::stoi(digits);
}

// A cell is one world unit wide and centred on its whole-number coordinates, so cell (0, -2) is
// tapped at world point (0, -2, 0).
Vector3 At(Mine::Cell cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y), 0};
}

// GoogleTest makes a new fixture object for each test, so no marks, buildings or currencies carry
// over from one test to the next.
class Play : public ::testing::Test {
protected:
    void SetUp() override { game.Start(); }

    int Amount(const char* id) {
        auto inventory = game.Get<Halvex::Inventory::IInventoryItemCollection>();
        // The amount is read afresh on each call, so a test that needs the value from before an
        // action has to store it first.
        return inventory->GetStackableItemAmount<std::int32_t>(id)->Value();
    }

    PlayHarness game;
};

TEST_F(Play, ATapMarksARockAMinerDigsItAndACollectorBringsItsGemHomeToTheCounter) {
    auto mine = game.Get<Mine::IMineController>();
    auto marker = game.Get<Mine::IRockMineMarkerController>();
    const int startingGold = NumberIn(game.TextOf("s_TopBar", "Counter currency-1"));
    // The label and the inventory must agree before anything is dug, or the comparison at the end
    // would prove little.
    ASSERT_EQ(startingGold, Amount(Currencies::Gold));

    // The rock under the shaft, tapped on screen.
    const Mine::RockPtr first = mine->RockAt({0, -2});
    ASSERT_TRUE(first);
    game.TapWorld(At({0, -2}));
    EXPECT_TRUE(marker->IsMarked(first));
    // A dug rock leaves an empty pointer at its cell. The wait is up to 30 seconds of stepped game
    // time, not real time.
    ASSERT_TRUE(game.StepUntil([&] { return !mine->RockAt({0, -2}); }, 30)) << "the miner digs it";

    // Dig on, tapping what can be dug, until a collector has delivered a gem.
    const int gems = Amount(Currencies::Gold) + Amount(Currencies::Gems) + Amount(Currencies::Fuel);
    // The three currencies are summed, so the test does not depend on which kind of gem is brought
    // home first.
    auto delivered = [&] {
        return Amount(Currencies::Gold) + Amount(Currencies::Gems) + Amount(Currencies::Fuel) > gems;
    };
    // At most 20 rounds of up to 10 seconds each, so a game in which nothing is delivered still
    // ends, at the assertion below.
    for (int round = 0; round < 20 && !delivered(); ++round) {
        std::vector<Mine::Cell> cells;
        for (const Mine::RockPtr& rock : mine->AttackableRocks())
            if (!marker->IsMarked(rock)) cells.push_back(rock->Position());
        // The cells were collected before the first tap because each tap steps two frames, in
        // which the set of rocks that can be dug may change.
        for (Mine::Cell cell : cells) game.TapWorld(At(cell));
        // The result is not needed here, as the loop condition asks the same question again.
        game.StepUntil(delivered, 10);
    }
    ASSERT_TRUE(delivered());
    // Gives the counters two frames to catch up with the inventory before their texts are
    // compared.
    game.Step(2);
    for (const char* id : {Currencies::Gold, Currencies::Gems, Currencies::Fuel})
        EXPECT_EQ(NumberIn(game.TextOf("s_TopBar", std::string("Counter ") + id)), Amount(id)) << id;
    // The message after the check is only evaluated when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

TEST_F(Play, ABuildingSlotsPopUpBuildsTheChosenBuildingAndATurretSlotsPopUpBuildsATurretOnItsWall) {
    auto buildings = game.Get<Buildings::IBuildingCollectionController>();
    auto turrets = game.Get<Turrets::ITurretCollectionController>();
    // The gifts come before any pop-up opens and have to cover both the building and the turret.
    game.Give(Currencies::Gold, 200);
    game.Give(Currencies::Gems, 20);

    // The third plot, left of the shaft: its pop-up, the second building.
    const Platform::Engine::Vector2 plot = game.ScreenOfRect(*game.Find("s_Game", "Building Slot 2", "Picture"));
    game.Draw();
    // The baseline for the comparison after the build. Both pictures are read at the same screen
    // point, so the view must not scroll in between.
    const std::uint32_t emptyPlot = game.PixelAt(plot);
    game.TapObject("s_Game", "Building Slot 2", "Build");
    game.Step(2);
    ASSERT_TRUE(game.IsLoaded("s_BuildingPopUp"));
    EXPECT_EQ(buildings->SelectedBuildingIndex(), 2);
    EXPECT_FALSE(game.Find("s_BuildingPopUp", "Build Button")->ActiveSelf()) << "nothing is chosen yet";
    // Index 1 is used both here and for the list entry, so the test relies on the pop-up listing
    // the configs in the controller's order.
    const auto& chosen = *buildings->AvailableBuildingConfigs()[1];
    game.TapListEntry("s_BuildingPopUp", 1);
    EXPECT_EQ(game.TextOf("s_BuildingPopUp", "Name"), "<b>" + chosen.DisplayName + "</b>");
    // Read after the choice and before the build, so the drop below is the price of the build
    // alone.
    const int gold = Amount(Currencies::Gold);
    game.TapObject("s_BuildingPopUp", "Build Button");
    game.Step(2);
    EXPECT_FALSE(game.IsLoaded("s_BuildingPopUp")) << "a build closes the pop-up";
    ASSERT_TRUE(buildings->GetBuilding(2)->Value());
    EXPECT_EQ(buildings->GetBuilding(2)->Value()->Config()->Id, chosen.Id);
    EXPECT_LT(Amount(Currencies::Gold), gold);
    auto* picture = game.Find("s_Game", "Building Slot 2", "Picture")->GetComponent<Platform::Engine::Image>();
    EXPECT_TRUE(picture->Enabled());
    EXPECT_TRUE(picture->sprite);
    game.Draw();
    EXPECT_NE(game.PixelAt(plot), emptyPlot) << "the building is drawn over the empty plot";
    EXPECT_FALSE(game.Find("s_Game", "Building Slot 2", "Build")->ActiveSelf());
    EXPECT_TRUE(game.Find("s_Game", "Building Slot 2", "Open")->ActiveSelf());
    // Guards against an index that is off by one, which would fill a plot next to the one tapped.
    EXPECT_FALSE(buildings->GetBuilding(1)->Value()) << "the neighbouring plot stays empty";

    // The lowest turret slot, on the shaft's left wall.
    game.TapObject("s_Game", "Turret Slot 0", "Build");
    game.Step(2);
    ASSERT_TRUE(game.IsLoaded("s_TurretPopUp"));
    // As with the buildings, the config and the list entry share one index.
    const auto& turret = *turrets->AvailableConfigs()[1];
    game.TapListEntry("s_TurretPopUp", 1);
    game.TapObject("s_TurretPopUp", "Build Button");
    game.Step(2);
    EXPECT_FALSE(game.IsLoaded("s_TurretPopUp"));
    ASSERT_TRUE(turrets->Get(0)->Value());
    EXPECT_EQ(turrets->Get(0)->Value()->Config()->Id, turret.Id);
    EXPECT_FALSE(game.Find("s_Game", "Turret Slot 0", "Build")->ActiveSelf());
    // Its presenter stands at the slot, drawn with the turret's barrel.
    const auto shown = game.ActiveComponents<Turrets::Presentation::TurretPresenter>();
    // Only slot 0 has been built on, so exactly one presenter may be active; this also makes
    // shown[0] valid.
    ASSERT_EQ(shown.size(), 1u);
    const Platform::Engine::Vector2 slot = turrets->GetPosition(0);
    const Vector3 at = shown[0]->GetComponent<Platform::Engine::Transform>()->Position();
    EXPECT_NEAR(at.x, slot.x, 1e-3f);
    EXPECT_NEAR(at.y, slot.y, 1e-3f);
    EXPECT_TRUE(shown[0]->GetComponent<Platform::Engine::SpriteRenderer>()->sprite);
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

TEST_F(Play, AtNightTheCountdownFlashesMonstersFallAndTheBasesShotsWoundThemUnderTheirHealthBars) {
    auto levels = game.Get<Levels::ILevelController>();
    // Found once and read again through the night, so the label must stay the same object when the
    // time of day changes.
    auto* countdown = game.Find("s_GameHUD", "Countdown", "Time")->GetComponent<Platform::Engine::Label>();
    EXPECT_TRUE(Near(Rgba32(countdown->color), Rgba32(Scenes::GameSceneStyle::CountdownDay), 1));

    game.StartNight();
    game.Step();
    EXPECT_EQ(countdown->Text(), "<b>0s</b>") << "the night shows a zero";
    // The zero swings between the night colours, never back to the day's.
    std::set<std::uint32_t> colours;
    // Sixty frames are one second of game time. The two bounds allow a small slack for rounding in
    // the colour blend.
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        const Platform::Engine::Color colour = countdown->color;
        EXPECT_GE(colour.r, Scenes::GameSceneStyle::CountdownNightLow.r - 1e-4f);
        EXPECT_LE(colour.g, Scenes::GameSceneStyle::CountdownNightHigh.g + 1e-4f);
        colours.insert(Rgba32(colour));
    }
    // A steady colour would leave one entry in the set and a plain blink two, so more than ten
    // shows a gradual swing.
    EXPECT_GT(colours.size(), 10u) << "the countdown flashes";

    // The wave is out, and it falls towards the base.
    const auto monsters = levels->ActiveMonsters();
    ASSERT_GT(monsters->Count(), 0);
    const Enemies::EnemyPtr first = (*monsters)[0];
    const float startY = first->Position().y;
    game.Step(30);
    // World y grows upwards, so falling means a smaller y after half a second.
    EXPECT_LT(first->Position().y, startY);

    // The base cannon's shots fly through the physics until one wounds a
    // monster, which then shows its bar.
    std::size_t shotsSeen = 0;
    Enemies::EnemyPtr wounded;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            // Keeps the highest count seen, because the shot that wounds the monster may be gone
            // by the time the wait ends.
            shotsSeen = std::max(shotsSeen, game.ActiveComponents<Attacks::AttackProjectilePresenter>().size());
            for (int i = 0; i < monsters->Count(); ++i) {
                const Health::HealthControllerPtr& health = (*monsters)[i]->HealthController();
                // Dead monsters are passed over, since the test needs one that is still alive to
                // look at its bar. If several are wounded in the same frame, the last in the list
                // is taken.
                if (!health->IsDead() && health->CurrentHealth() < health->MaxHealth()->Value())
                    wounded = (*monsters)[i];
            }
            return wounded != nullptr;
        },
        30));
    EXPECT_GT(shotsSeen, 0u);
    Attacks::Presentation::EnemyPresenter* presenter = nullptr;
    // Several monsters can be on screen, so the presenter is picked by the monster it shows and
    // not by its place in the list.
    for (auto* candidate : game.ActiveComponents<Attacks::Presentation::EnemyPresenter>())
        if (candidate->Target() == wounded) presenter = candidate;
    ASSERT_NE(presenter, nullptr);
    // No frame is stepped between this picture and the pixel reads below, so the bar's position
    // and the pixels belong to the same moment.
    game.Draw();
    // A fraction from 0 to 1. With 0.6 left, the bar is sampled at 0.3, in the middle of the
    // filled part, and at 0.8, in the middle of the empty part.
    const float left = wounded->HealthController()->HealthPercentage()->Value();
    Platform::Engine::GameObject* bar = game.Find(presenter->GetGameObject(), "Bar");
    Platform::Engine::GameObject* fill = game.Find(presenter->GetGameObject(), "Fill");
    ASSERT_TRUE(bar && bar->ActiveInHierarchy()) << "a wounded monster shows its bar";
    const std::uint32_t fillColour = Rgba32(fill->GetComponent<Platform::Engine::Image>()->color);
    EXPECT_TRUE(Near(game.PixelAt(game.ScreenOfRect(*bar, {left / 2, 0.5f})), fillColour))
        << std::hex << game.PixelAt(game.ScreenOfRect(*bar, {left / 2, 0.5f}));
    // The wide tolerance makes this check stricter: some colour channel must differ from the fill
    // by more than 40.
    EXPECT_FALSE(Near(game.PixelAt(game.ScreenOfRect(*bar, {(1 + left) / 2, 0.5f})), fillColour, 40))
        << "past the health left the bar shows its back";
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

TEST_F(Play, WhenTheBaseFallsTheGameOverPopUpOpensAndRetryStartsTheLevelAfresh) {
    auto levels = game.Get<Levels::ILevelController>();
    auto dayTime = game.Get<DayTime::IDayTimeController>();
    auto base = game.Get<Health::IHealthController>(InjectionIds::PlayerBaseHealth);
    // Stored before the gift of 50, so the last comparison shows that the retry also takes back
    // what was gained during the level.
    const int startingGold = Amount(Currencies::Gold);
    game.Give(Currencies::Gold, 50);
    game.StartNight();
    game.Step(30);
    ASSERT_GT(levels->ActiveMonsters()->Count(), 0);

    // Damage equal to the full health ends the base in one blow, without waiting for monsters to
    // reach it.
    base->Damage(base->MaxHealth()->Value());
    game.Step(2);
    ASSERT_TRUE(game.IsLoaded("s_GameOverPopUp"));
    EXPECT_TRUE(levels->HasLost()->Value());
    EXPECT_EQ(game.TextOf("s_GameOverPopUp", "Level"), "<b>Level 1</b>");

    game.TapObject("s_GameOverPopUp", "Retry Button");
    game.Step(2);
    EXPECT_FALSE(game.IsLoaded("s_GameOverPopUp"));
    EXPECT_FALSE(levels->HasLost()->Value());
    // The retry returns to the first day of the same level: health, time of day, monsters and
    // currencies are each checked, as any of them could be left over from the lost night.
    EXPECT_EQ(levels->Level()->Value(), 1);
    EXPECT_TRUE(dayTime->IsDay()->Value());
    EXPECT_EQ(levels->Day()->Value(), 1);
    EXPECT_FLOAT_EQ(base->CurrentHealth(), base->MaxHealth()->Value());
    EXPECT_EQ(levels->ActiveMonsters()->Count(), 0) << "the night's monsters are gone";
    EXPECT_EQ(Amount(Currencies::Gold), startingGold) << "the level's currencies start again";
    // The new day counts down again, in the day colour.
    game.StepSeconds(1.5f);
    // Looked up after the retry, so this is the label that the new day shows.
    auto* countdown = game.Find("s_GameHUD", "Countdown", "Time")->GetComponent<Platform::Engine::Label>();
    EXPECT_TRUE(Near(Rgba32(countdown->color), Rgba32(Scenes::GameSceneStyle::CountdownDay), 1));
    EXPECT_EQ(countdown->Text(), "<b>58s</b>");
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

TEST_F(Play, TheFuelOfTheLevelShowsTheLevelUpButtonWhichDrillsTheBuildingsDownIntoTheNextLevel) {
    auto levels = game.Get<Levels::ILevelController>();
    auto mine = game.Get<Mine::IMineController>();
    Platform::Engine::GameObject* button = game.Find("s_GameHUD", "Level Up Button");
    EXPECT_FALSE(button->ActiveInHierarchy());
    EXPECT_EQ(game.TextOf("s_GameHUD", "Level"), "<b>Level 1</b>");
    // Centred on the shaft, 7 cells reach from -3 to 3 and 9 cells from -4 to 4. Column -4
    // therefore has rock only in the second mine, which lets this one cell tell the two apart.
    ASSERT_FALSE(mine->RockAt({-4, -2})) << "the first mine is 7 cells wide";

    // The fuel counter reads 0 after the level-up, so 6 is exactly what the first level asks for.
    game.Give(Currencies::Fuel, 6);
    game.Step();
    ASSERT_TRUE(button->ActiveInHierarchy());
    game.TapObject("s_GameHUD", "Level Up Button");
    // The level, its label and the fuel change with the tap itself, while the plots and the mine
    // follow later with the drill.
    EXPECT_EQ(levels->Level()->Value(), 2);
    EXPECT_EQ(game.TextOf("s_GameHUD", "Level"), "<b>Level 2</b>");
    EXPECT_EQ(Amount(Currencies::Fuel), 0);
    EXPECT_FALSE(button->ActiveInHierarchy()) << "the fuel is spent";

    // The drill runs from the presenter queue: the drill bits show and the
    // plots sink.
    auto* drill =
        game.Find("s_Game", "Surface")->GetComponent<Buildings::Presentation::BuildingLevelTransitionPresenter>();
    auto* plots = game.Find("s_Game", "Surface", "Buildings")->GetComponent<Platform::Engine::Transform>();
    auto* bit = game.Find("s_Game", "Drill 0", "Bit")->GetComponent<Platform::Engine::SpriteRenderer>();
    game.StepSeconds(1);
    EXPECT_TRUE(drill->IsAnimating());
    EXPECT_TRUE(bit->Enabled());
    // More than one whole unit below the start, so a slight shake would not pass for sinking.
    EXPECT_LT(plots->Position().y, Buildings::Presentation::BuildingLevelTransitionPresenter::buildingStartPos.y - 1);

    // Past three quarters of it the level transition covers the screen: the
    // sky goes black.
    const Platform::Engine::Vector2 sky = game.ScreenOfWorld({-6.5f, 3.5f, 0});
    game.Draw();
    // The sky must be seen in its own colour first, or the black found below could have been there
    // all along.
    ASSERT_TRUE(Near(game.PixelAt(sky), Rgba32(Scenes::GameSceneStyle::Sky)));
    // Opaque black, with a tolerance of 2 so that a sky that is merely darkened does not count as
    // covered.
    ASSERT_TRUE(game.StepUntilPixel(sky, 0x000000FF, 2, 6));
    // Checked while the cover is up: the old mine must still be there, since the new one is made
    // only when the drill ends.
    EXPECT_FALSE(mine->RockAt({-4, -2})) << "the new mine waits for the drill";

    // Then the drill ends, the new, wider mine is made behind the cover and
    // the cover lifts.
    ASSERT_TRUE(game.StepUntil([&] { return !drill->IsAnimating(); }, 6));
    // One more frame, so that what follows the end of the animation has run before the drill bit
    // is checked.
    game.Step();
    EXPECT_FALSE(bit->Enabled());
    ASSERT_TRUE(game.StepUntilPixel(sky, Rgba32(Scenes::GameSceneStyle::Sky), 8, 4)) << "the screen uncovers";
    auto transition = game.Get<SceneManagement::IScreenTransition>(Scenes::GameSlotIds::LevelTransition);
    // The pixel may come within tolerance of the sky's colour before the transition has fully
    // ended, so its own flag is awaited as well.
    EXPECT_TRUE(game.StepUntil([&] { return !transition->IsTransitioning()->Value(); }, 1));
    EXPECT_TRUE(mine->RockAt({-4, -2})) << "the second mine is 9 cells wide";
    // The plots must come back to where they started, or each further level would begin lower than
    // the last.
    EXPECT_NEAR(plots->Position().y, Buildings::Presentation::BuildingLevelTransitionPresenter::buildingStartPos.y,
                1e-4f);
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

TEST_F(Play, FogCoversTheRocksNotYetSeenAndATappedRockShowsItsMark) {
    // The art's fog tile and the gold disc of the dig mark.
    constexpr std::uint32_t Fog = 0x0C0A10FF;
    constexpr std::uint32_t MarkGold = 0xFFC62EFF;
    auto mine = game.Get<Mine::IMineController>();
    // How many points of a 9 x 9 grid over the cell are about the colour.
    auto pointsOf = [&](Mine::Cell cell, std::uint32_t colour) {
        int count = 0;
        for (int row = 0; row < 9; ++row)
            for (int column = 0; column < 9; ++column)
                count +=
                    Near(game.PixelAt(game.ScreenOfWorld({cell.x + (column - 4) / 9.0f, cell.y + (row - 4) / 9.0f, 0})),
                         colour)
                        ? 1
                        : 0;
        return count;
    };

    game.Draw();
    // Deep in the mine, far from the shaft: unseen and dark.
    for (Mine::Cell far : {Mine::Cell{-3, -10}, Mine::Cell{2, -7}}) {
        ASSERT_TRUE(mine->RockAt(far));
        // The rules and the picture are checked separately: the cell is not in the visible set,
        // and its centre has the fog's colour.
        EXPECT_FALSE(mine->VisibleNodes().Contains(far));
        EXPECT_TRUE(Near(game.PixelAt(game.ScreenOfWorld(At(far))), Fog)) << far.x << ", " << far.y;
    }
    // The rock below the shaft is seen: its own picture, no fog and no mark.
    const Mine::Cell below{0, -2};
    ASSERT_TRUE(mine->VisibleNodes().Contains(below));
    EXPECT_EQ(pointsOf(below, Fog), 0);
    // No gold before the tap, so the gold counted afterwards belongs to the mark and not to the
    // rock's own picture.
    EXPECT_EQ(pointsOf(below, MarkGold), 0);

    game.TapWorld(At(below));
    // The tap steps the game but does not draw, so without this the points would be read from the
    // old picture.
    game.Draw();
    // A few points of the 81 are enough, since the mark covers only part of the cell.
    EXPECT_GE(pointsOf(below, MarkGold), 4) << "the mark shows over the rock";
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

// The rig of the game scene itself: the controllers' own tests build theirs.
TEST_F(Play, TheWorldCameraKeepsItsWidthOnEveryScreenShapeAndScrollsOnlyWithinTheRangeOfTheTimeOfDay) {
    auto* camera = Platform::Engine::Camera::Main(game.Engine());
    // Width in world units: units per pixel times the width in pixels.
    auto width = [&] { return camera->UnitsPerPixel() * static_cast<float>(camera->PixelWidth()); };
    const float authored = width();
    // The orthographic size is half the height of the view, so the width is twice the size times
    // the screen's aspect. A size of 8 would be 16 units high and 9 wide on a 540 x 960 screen.
    EXPECT_NEAR(authored, 2 * Scenes::GameSceneStyle::CameraOrthographicSize * 540 / 960, 1e-3f);
    // A wider, a square and a much narrower shape. The last entry restores 540 x 960, which the
    // drags below need because their starting point is the centre of that screen.
    for (auto [w, h] : {std::pair{720, 960}, std::pair{1000, 1000}, std::pair{400, 1200}, std::pair{540, 960}}) {
        Platform::Engine::Screen::Of(game.Engine()).SetSize(w, h);
        game.Step();
        EXPECT_NEAR(width(), authored, 1e-3f) << w << " x " << h;
    }

    // Far drags each way end at the bounds of the day's range...
    const Platform::Engine::Vector2 from{270, 480};
    auto dragAndSettle = [&](float dy) {
        // A drag of 3000 pixels is more than three screen heights, so it is the bounds that stop
        // the view and not the length of the drag. The wait lets the view come to rest before its
        // height is read.
        game.Drag(from, dy, 20);
        game.StepSeconds(1.5f);
        return camera->Position().y;
    };
    const Platform::Engine::Vector2 day = Scenes::GameSceneStyle::CameraDayRange;
    // Dragging down moves the camera up, so the negative drag ends at the upper bound y and the
    // positive one at the lower bound x.
    EXPECT_NEAR(dragAndSettle(-3000), day.y, 1e-2f);
    EXPECT_NEAR(dragAndSettle(3000), day.x, 1e-2f);
    // ...and at night of the night's, whose top is the sky over the base.
    game.StartNight();
    game.StepSeconds(1);
    const Platform::Engine::Vector2 night = Scenes::GameSceneStyle::CameraNightRange;
    // No touch happens between nightfall and this check, so the view has to move from the day's
    // lower bound by itself.
    EXPECT_GE(camera->Position().y, night.x - 0.05f) << "nightfall lifts the view to the sky";
    EXPECT_NEAR(dragAndSettle(-3000), night.y, 1e-2f);
    EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

}  // namespace
}  // namespace Halvex::Cragwight::Testing
