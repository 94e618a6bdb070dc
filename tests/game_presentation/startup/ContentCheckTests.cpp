/*
 * Proves the content rules from both sides: the shipped content passes, and copies with a few JSON
 * values changed are refused. A table pairs each set of edits with the rule, file and field that
 * the refusal must name. For each row ContentCopy clones the shipped folder, applies the edits on
 * disk and hands its path to GameContent::Load, which has to throw. Rule breaches arrive as
 * ContentCheckException with a list of breaches, while a file refused during reading arrives as
 * AssetLoadException with only its message to check.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game_presentation/startup/ContentCheck.h"
#include "game_presentation/startup/GameContent.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "tests/game_presentation/startup/StartUpHarness.h"

namespace Halvex::Cragwight::Bootstrapping::Testing {
namespace {

TEST(ContentCheckTest, TheShippedContentKeepsEveryRule) {
    const std::shared_ptr<GameContent> content = GameContent::Load(GameContent::DefaultFolder());
    const ContentCheck check = ContentCheck::Check(content->Assets());
    EXPECT_TRUE(check.Passed());
    for (const ContentBreach& breach : check.Breaches()) ADD_FAILURE() << breach.ToString();
}

// One change of a copy of the shipped content: the value at a JSON pointer
// of one file.
struct Edit {
    // Path relative to the content folder, with forward slashes.
    const char* file;
    // When the file's top level is an array, the first token picks the asset:
    // "/2/DefaultValue/AttackConfig/Range" is the range of the third one.
    const char* pointer;
    nlohmann::json value;
};

// One row of the table: the edits to make and the breach they must cause. The file named by the
// breach may differ from the edited one: changing a TypeId in currencies/Presentation.json is
// reported against the Cost in buildings/Buildings.json.
struct BrokenCopy {
    int rule;
    std::vector<Edit> edits;
    // The file and field the breach must name.
    const char* file;
    // Written with dots and brackets from the asset's own root, so the asset's index in an array
    // file is left out: the edit at "/1/DefaultValue/modifiers" is reported as
    // "DefaultValue.modifiers".
    const char* field;
};

// A copy of the shipped content with the edits made.
class ContentCopy {
public:
    explicit ContentCopy(const std::vector<Edit>& edits) {
        // The folder member already exists here, so the shipped tree's contents are copied
        // straight into it, subfolders included.
        std::filesystem::copy(GameContent::DefaultFolder(), folder.Path(), std::filesystem::copy_options::recursive);
        for (const Edit& edit : edits) {
            const std::filesystem::path file = folder.Path() / edit.file;
            std::ifstream in(file);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The last argument lets the parser skip comments in the shipped files; the rewritten
            // copy no longer has them.
            nlohmann::json json = nlohmann::json::parse(text, nullptr, true, true);
            // A pointer to a missing object member adds it instead of failing, so a misspelt one
            // would leave the intended value unchanged.
            json[nlohmann::json::json_pointer(edit.pointer)] = edit.value;
            // The temporary stream is flushed and closed at the end of this statement. A second
            // edit of the same file therefore reads the first one's result and keeps it.
            std::ofstream(file) << json.dump(1);
        }
    }
    // Valid only while this object lives, as its destruction removes the folder.
    const std::filesystem::path& Path() const { return folder.Path(); }

private:
    TemporaryFolder folder;
};

// Each broken copy is refused with its rule, naming the asset's file and the
// field.
TEST(ContentCheckTest, EachBrokenCopyIsRefusedWithItsRule) {
    // Some rules have several rows, one for each way of breaking them. A row may need two edits:
    // the wave Levels[3].NightWaves[3] is emptied by setting both of its spawn counts to 0.
    const std::vector<BrokenCopy> copies = {
        {1,
         {{"levels/Levels.json", "/DefaultValue/Levels/0/Mine/LevelUpCost/intItems/0/Amount", 7}},
         "levels/Levels.json",
         "DefaultValue.Levels[0]"},
        {2,
         {{"levels/Levels.json", "/DefaultValue/Levels/2/NightWaves/0/EnemySpawns/0/SpawnCount", 5}},
         "levels/Levels.json",
         "DefaultValue.Levels[2].NightWaves[0]"},
        {2,
         {{"levels/Levels.json", "/DefaultValue/Levels/3/NightWaves/3/EnemySpawns/0/SpawnCount", 0},
          {"levels/Levels.json", "/DefaultValue/Levels/3/NightWaves/3/EnemySpawns/1/SpawnCount", 0}},
         "levels/Levels.json",
         "DefaultValue.Levels[3].NightWaves[3]"},
        {3,
         {{"levels/Levels.json", "/DefaultValue/Levels/2/Mine/LevelUpCost/intItems/0/Id", "currency-1"}},
         "levels/Levels.json",
         "DefaultValue.Levels[2].Mine.LevelUpCost"},
        {4,
         {{"upgrades/CiderCart.json", "/DefaultValue/Types/0", "Multiplier"}},
         "upgrades/CiderCart.json",
         "DefaultValue.Types[0]"},
        {4,
         {{"upgrades/CiderCart.json", "/DefaultValue/Levels/0/Values/0/Coefficient", 0}},
         "upgrades/CiderCart.json",
         "DefaultValue.Levels[0].Values[0]"},
        {5,
         {{"buildings/Buildings.json", "/1/DefaultValue/modifiers",
           nlohmann::json::parse(
               R"([{"PipelineId": "CharacterProducedPerSecond", "Type": "Additive", "Value": 0.1}])")}},
         "buildings/Buildings.json",
         "DefaultValue.modifiers"},
        {6,
         {{"buildings/Buildings.json", "/2/DefaultValue/modifiers/0/Type", "Additive"}},
         "buildings/Buildings.json",
         "DefaultValue.modifiers[0].Type"},
        {7,
         {{"settings/StartingInventory.json", "/DefaultValue/StartingInventory/intItems/0/Id", "hard-currency"}},
         "settings/StartingInventory.json",
         "DefaultValue.StartingInventory[0]"},
        {8,
         {{"currencies/Presentation.json", "/3/DefaultValue/TypeId", "currency-9"}},
         "buildings/Buildings.json",
         "DefaultValue.Cost"},
        {10,
         {{"levels/Levels.json", "/DefaultValue/Levels/2/Mine/RockOccurences/0/CountRange/y", 12}},
         "levels/Levels.json",
         "DefaultValue.Levels[2].Mine.RockOccurences[0].CountRange"},
        {11,
         {{"levels/Levels.json", "/DefaultValue/Levels/3/Mine/PositionOffset/y", 0}},
         "levels/Levels.json",
         "DefaultValue.Levels[3].Mine.PositionOffset"},
        {12, {{"ads/TimedAds.json", "/Id", "Keyed"}}, "ads/TimedAds.json", "Id"},
        {13,
         {{"startup/BootstrapProject.json", "/Value/CanNeverTimeout", false}},
         "startup/BootstrapProject.json",
         "Value.CanNeverTimeout"},
        {14,
         {{"turrets/Turrets.json", "/2/DefaultValue/AttackConfig/Range", 4}},
         "turrets/Turrets.json",
         "DefaultValue.AttackConfig.Range"},
        {14,
         {{"settings/PlayerBase.json", "/DefaultValue/AttackConfig/Range", 1}},
         "settings/PlayerBase.json",
         "DefaultValue.AttackConfig.Range"},
    };
    for (const BrokenCopy& copy : copies) {
        SCOPED_TRACE("rule " + std::to_string(copy.rule) + " " + copy.field);
        // Built anew for each row, so no edit carries over into the next one.
        ContentCopy content(copy.edits);
        try {
            GameContent::Load(content.Path());
            // Reached only when Load returns without throwing.
            ADD_FAILURE() << "the broken copy loaded";
        } catch (const ContentCheckException& error) {
            // Rule, field and file must all match within a single breach. Further breaches caused
            // by the same edit are tolerated.
            bool named = false;
            for (const ContentBreach& breach : error.Breaches()) {
                named = named || (breach.Rule == copy.rule && breach.Field == copy.field &&
                                  breach.File == (content.Path() / copy.file).string());
            }
            EXPECT_TRUE(named) << error.what();
            // The colon after the number keeps rule 1 from being found in a message about rule 10
            // to 14.
            EXPECT_NE(std::string(error.what()).find(": rule " + std::to_string(copy.rule) + ": "), std::string::npos);
        }
    }
}

// Beetle weights that add up to nothing are refused as soon as the file is
// read, with its file and field.
TEST(ContentCheckTest, BeetleWeightsOfNothingAreRefusedAtLoad) {
    // Both weights go to 0 in two successive edits of one file, leaving the sum at nothing.
    ContentCopy content({{"settings/CrystalBeetle.json", "/DefaultValue/Rewards/0/Weight", 0},
                         {"settings/CrystalBeetle.json", "/DefaultValue/Rewards/1/Weight", 0}});
    try {
        GameContent::Load(content.Path());
        ADD_FAILURE() << "the broken copy loaded";
    } catch (const Platform::Assets::AssetLoadException& error) {
        // Searches for the relative path and field as a substring, so the temporary folder's
        // changing name in front does not matter.
        EXPECT_NE(std::string(error.what()).find("settings/CrystalBeetle.json: DefaultValue.Rewards"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace Halvex::Cragwight::Bootstrapping::Testing
