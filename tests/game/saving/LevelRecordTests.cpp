/*
 * Checks the level and inventory records against the game's real models, where one level-up sets
 * off a chain of changes in both. The fixture loads an empty folder, binds both record controllers
 * and then the save controller, and steps once so that the first save is on disk. The test then
 * changes the models, steps again and compares the file with the live records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/saving/InventorySaveDataController.h"
#include "game/saving/LevelSaveDataController.h"
#include "tests/game/fixture/GameFixture.h"
#include "tests/game/saving/SaveTestSupport.h"

namespace Halvex::Cragwight::Saving::Testing {
namespace {

// A pointer to a model the fixture owns.
template <class T>
std::shared_ptr<T> Borrowed(T& model) {
    // The aliasing constructor with an empty owner gives a pointer that counts no references and
    // deletes nothing, so the model has to outlive all copies of it.
    return std::shared_ptr<T>(std::shared_ptr<void>(), &model);
}

// The level and inventory records over the game's own models, with the save
// controller bound last as in the start-up.
struct LevelRecord : ::testing::Test {
    // Declared first and therefore destroyed last: the controllers below hold borrowed pointers
    // into its models.
    Cragwight::Testing::GameFixture game;
    Platform::Engine::Testing::TemporaryFolder folder;
    std::shared_ptr<TimeProviders::FakeTimeProvider> clock = std::make_shared<TimeProviders::FakeTimeProvider>();
    std::shared_ptr<CountingSerializer> counting = std::make_shared<CountingSerializer>();
    std::shared_ptr<Inventory::LevelSaveDataController> level;
    std::shared_ptr<Inventory::InventorySaveDataController> inventory;
    std::shared_ptr<GameSaveDataController> controller;

    LevelRecord() {
        // Has to come before Load, which looks for the save in this folder.
        Platform::Engine::Application::Of(game.Engine()).SetPersistentDataPath(folder.Path());
        ::Halvex::Saving::PackedSerializer reader;
        GameSaveData save = GameSaveDataController::Load(reader, *clock);
        // The sections are shared with the controllers before save is moved away below.
        level = std::make_shared<Inventory::LevelSaveDataController>(
            save.LevelSaveData, Borrowed<const Levels::ILevelController>(game.Level()));
        inventory = std::make_shared<Inventory::InventorySaveDataController>(save.InventorySaveData,
                                                                             Borrowed(game.Inventory()));
        controller = std::make_shared<GameSaveDataController>(
            counting, std::move(save),
            std::vector<std::shared_ptr<::Halvex::Saving::ISaveDataController>>{level, inventory}, clock, nullptr,
            nullptr);
        level->Initialize();
        inventory->Initialize();
        controller->Initialize();
        // Ends the first frame, and with it comes the first write, which the test counts.
        game.Step();
    }
    GameSaveData File() {
        return *Platform::Serialization::FromPackedBytes<std::shared_ptr<GameSaveData>>(
            Platform::Engine::Application::Of(game.Engine()).Files().ReadAllBytes(folder / "data.save"));
    }
};

TEST_F(LevelRecord, ALevelUpAndTheResetItCausesAreOneWriteAtTheEndOfTheirFrame) {
    // The write made by the fixture's step; the level-up must add exactly one more.
    ASSERT_EQ(counting->frames.size(), 1u);
    EXPECT_EQ(File().LevelSaveData->Level, 1);
    EXPECT_EQ(File().InventorySaveData->IntStackableItemAmounts.At("currency-1"), 60);

    game.Inventory().Add<std::int32_t>("currency-3", 3, std::nullopt);
    // Raises currency-1 from 60 to 75, so the 60 found in the file afterwards shows that the
    // level-up changed the amount again.
    game.Inventory().Add<std::int32_t>("currency-1", 15, std::nullopt);
    ASSERT_TRUE(game.Level().TryLevelUp());
    game.Step();
    ASSERT_EQ(counting->frames.size(), 2u) << "the cost, the level, the reset's removals and grant: one write";
    const GameSaveData written = File();
    EXPECT_EQ(written.LevelSaveData->Level, 2);
    EXPECT_EQ(written.InventorySaveData->IntStackableItemAmounts.At("currency-1"), 60) << "reset, then granted";
    // The emptied stack keeps its entry at 0, which is why At still finds it.
    EXPECT_EQ(written.InventorySaveData->IntStackableItemAmounts.At("currency-3"), 0);
    EXPECT_EQ(written, controller->GameSaveData());
}

}  // namespace
}  // namespace Halvex::Cragwight::Saving::Testing
