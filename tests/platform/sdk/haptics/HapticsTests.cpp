/*
 * Checks that the haptics switch gates playback, that played and suppressed requests are counted
 * apart, and that the haptics state belongs to the current engine and ends with it.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Exceptions.h"
#include "platform/sdk/haptics/Haptics.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using Platform::Sdk::HapticPattern;
using Platform::Sdk::Haptics;

TEST(Haptics, TheSwitchDecidesWhetherVibrationsPlayAndStartsOnWithEachEngine) {
    {
        // The inner scope ends this engine, so that the lookup after it runs with no current
        // engine.
        Platform::Engine::Testing::EngineFixture fixture;
        Haptics& haptics = Haptics::Current();
        EXPECT_TRUE(haptics.HapticsEnabled());
        EXPECT_TRUE(haptics.Play(HapticPattern::LightImpact));
        haptics.SetHapticsEnabled(false);
        EXPECT_FALSE(haptics.Play(HapticPattern::Success));
        EXPECT_EQ(haptics.PlayedCount(), 1u);
        EXPECT_EQ(haptics.SuppressedCount(), 1u);
        EXPECT_EQ(&Haptics::Of(fixture.engine), &haptics);
    }
    EXPECT_THROW(Haptics::Current(), Platform::Runtime::InvalidOperationException);
    Platform::Engine::Testing::EngineFixture next;
    // The switch was turned off on the first engine; finding it on shows that the setting does not
    // carry over.
    EXPECT_TRUE(Haptics::Current().HapticsEnabled());
}

}  // namespace
