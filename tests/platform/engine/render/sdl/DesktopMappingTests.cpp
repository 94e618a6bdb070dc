/*
 * Checks how the desktop layer fits a portrait view into a window, turns window positions into
 * screen points and maps keyboard codes. Viewports are given as x, y, width and height.
 */
#include <gtest/gtest.h>

#include "platform/engine/sdl/Letterbox.h"
#include "platform/engine/sdl/SdlInput.h"

namespace Platform::Engine::Sdl {
namespace {

// At 800x500 the width is 500 * 9 / 16 = 281.25, rounded to 281, and the left bar is 519 / 2, cut
// to 259. At 1000x1000 the width 562.5 rounds up to 563.
TEST(LetterboxTest, ThePortraitViewIsCentredWithBarsOnTheLongSide) {
    struct Case {
        int width, height;
        Viewport expected;
    } cases[] = {
        {450, 800, {0, 0, 450, 800}},                              // exactly 9:16
        {800, 500, {259, 0, 281, 500}},                            // landscape: bars left and right
        {450, 1000, {0, 100, 450, 800}},                           // taller: bars above and below
        {1000, 1000, {218, 0, 563, 1000}}, {0, -5, {0, 0, 1, 1}},  // a collapsed window still has a view
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LetterboxViewport(c.width, c.height), c.expected) << c.width << "x" << c.height;
    }
}

// Window y runs down and screen y up. In the last case the screen is half the view's size, so x is
// 50 * 50 / 100 = 25 and y is (200 - 100) * 100 / 200 = 50.
TEST(LetterboxTest, WindowPositionsBecomeScreenPointsFromTheBottomLeft) {
    Viewport view{259, 0, 281, 500};
    ScreenPoint topLeft = WindowToScreen(view, 281, 500, 259, 0);
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 500);
    ScreenPoint bottomRight = WindowToScreen(view, 281, 500, 540, 500);
    EXPECT_FLOAT_EQ(bottomRight.x, 281);
    EXPECT_FLOAT_EQ(bottomRight.y, 0);
    // A view drawn at another size than the window's pixels scales.
    ScreenPoint middle = WindowToScreen({0, 0, 100, 200}, 50, 100, 50, 100);
    EXPECT_FLOAT_EQ(middle.x, 25);
    EXPECT_FLOAT_EQ(middle.y, 50);
}

TEST(SdlInputTest, KeysMapToTheGamesKeysAndEscapeIsTheBackKey) {
    EXPECT_EQ(MapKey(SDLK_ESCAPE), KeyCode::Escape);
    EXPECT_EQ(MapKey(SDLK_AC_BACK), KeyCode::Escape);
    EXPECT_EQ(MapKey(SDLK_a), KeyCode::A);
    EXPECT_EQ(MapKey(SDLK_z), KeyCode::Z);
    EXPECT_EQ(MapKey(SDLK_5), KeyCode::Alpha5);
    EXPECT_EQ(MapKey(SDLK_F3), KeyCode::F3);
    EXPECT_EQ(MapKey(SDLK_KP_ENTER), KeyCode::Return);
    EXPECT_EQ(MapKey(SDLK_CAPSLOCK), KeyCode::None);
}

}  // namespace
}  // namespace Platform::Engine::Sdl
