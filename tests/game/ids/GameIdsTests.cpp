/*
 * Pins the exact text of the game's ids: pipeline ids joined from a fixed part and a source id,
 * the list of income generators and two scene names. The currency builder hands out references to
 * strings it keeps, so its test compares addresses as well as text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ids/IncomeGeneratorIds.h"
#include "game/ids/ItemIds.h"
#include "game/ids/ProcessingPipelineIds.h"
#include "game/ids/SceneIds.h"

namespace Halvex::Cragwight::Testing {

using ::testing::ElementsAre;

TEST(ProcessingPipelineIds, TheProductionIdIsMemoisedPerCurrency) {
    const std::string& first = ProcessingPipelineIds::GetCurrencyProductionPerSecond(ItemIds::Currencies::Fuel);
    EXPECT_EQ(first, "currency-3ProductionPerSecond");
    // Other currencies in between must not move the stored string.
    for (const char* other : {"currency-1", "currency-2", "currency-4", "currency-5", "currency-6", "x", "y"}) {
        ProcessingPipelineIds::GetCurrencyProductionPerSecond(other);
    }
    // The argument is a string built at run time, so the lookup has to match by content and still
    // return the object stored first.
    const std::string& again = ProcessingPipelineIds::GetCurrencyProductionPerSecond(std::string("currency-3"));
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(ProcessingPipelineIds::GetCurrencyProductionPerSecond("currency-1"), "currency-1ProductionPerSecond");
}

TEST(ProcessingPipelineIds, TheIncomeBuildersConcatenateWithoutChecking) {
    // An empty id is not refused; the result is just the prefix.
    EXPECT_EQ(ProcessingPipelineIds::GetIncomeFromIncomeSourceId(""), "Income-");
    EXPECT_EQ(ProcessingPipelineIds::GetIncomeFromIncomeSourceId(IncomeGeneratorIds::CiderCart), "Income-CiderCart");
    EXPECT_EQ(ProcessingPipelineIds::GetIncomeFrequencyFromIncomeSourceId(IncomeGeneratorIds::CiderCart),
              "IncomeFrequency-CiderCart");
}

TEST(IncomeGeneratorIds, AllHoldsTheOneGenerator) {
    std::vector<std::string> all(IncomeGeneratorIds::All.begin(), IncomeGeneratorIds::All.end());
    EXPECT_THAT(all, ElementsAre("CiderCart"));
}

TEST(SceneIds, TheTransitionSceneKeepsItsOwnName) {
    // The text says Scene where the constant says Screen, so it cannot be worked out from the
    // constant's name.
    EXPECT_EQ(std::string(SceneIds::ScreenTransitions), "s_SceneTransitions");
    EXPECT_EQ(std::string(SceneIds::Pages::Empty), "s_EmptyPage");
}

}  // namespace Halvex::Cragwight::Testing
