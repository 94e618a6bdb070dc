// The interface: health bars, buttons, panels, the top bar, the dim
// background, the loading bar, toggles and the small button glyphs.

#include <cmath>

#include "tools/artgen/Drawing.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/SpriteCatalogue.h"

namespace Halvex::Cragwight::Tools::Artgen {

namespace {

using namespace Shapes;
namespace P = Palette;

// The inner rectangle is the same one DrawHealthFill paints, and both sprites are 32 by 8 with the
// same pivot, so the fill laid over the back covers exactly the dark area and leaves the outline.
// Change both together.
void DrawHealthBack(Canvas& canvas) {
    canvas.Fill(RoundRect(0, 0, 32, 8, 3), P::Outline);
    canvas.Fill(RoundRect(1.5f, 1.5f, 30.5f, 6.5f, 2), P::HealthBack);
}

void DrawHealthFill(Canvas& canvas) {
    canvas.Fill(RoundRect(1.5f, 1.5f, 30.5f, 6.5f, 2), P::Health);
    canvas.Fill(RoundRect(2.5f, 2, 29.5f, 3.5f, 1), P::GemLight);
}

// A rounded button with a lit top and a darker lip it stands on.
void ButtonFace(Canvas& canvas, Rgba dark, Rgba base, Rgba light, bool pressed) {
    // Only the top edge moves, 3 pixels down when pressed. The bottom stays at y 47, so the button
    // keeps its footing when the two sprites are swapped.
    float top = pressed ? 5 : 2;
    canvas.Fill(RoundRect(1, top, 95, 47, 12), P::Outline);
    // The lip is the part of this fill that the face leaves uncovered: the face ends at y 40 and
    // the lip at 44.5. A pressed face reaches 44.5 itself, so the lip is skipped and `dark` goes
    // unread.
    if (!pressed) canvas.Fill(RoundRect(3.5f, top + 2.5f, 92.5f, 44.5f, 10), dark);
    float lip = pressed ? 44.5f : 40;
    canvas.Fill(RoundRect(3.5f, top + 2.5f, 92.5f, lip, 10), base);
    canvas.Fill(RoundRect(8, top + 4.5f, 88, top + 12, 4), light, 0.8f);
}

// Three nested fills leave a 3 pixel outline and a 4 pixel border. The corner radii shrink with
// the insets to keep the bands even round the corners.
void DrawPanel(Canvas& canvas) {
    canvas.Fill(RoundRect(0, 0, 128, 128, 18), P::Outline);
    canvas.Fill(RoundRect(3, 3, 125, 125, 15), P::PanelLight);
    canvas.Fill(RoundRect(7, 7, 121, 121, 12), P::Panel);
}

// Nothing varies along x and the ends are square, so stretching the strip sideways does not
// distort it.
void DrawTopBar(Canvas& canvas) {
    canvas.Fill(Rect(0, 0, 128, 32), P::Bar, 0.92f);
    canvas.Fill(Rect(0, 28, 128, 30), P::PanelLight);
    canvas.Fill(Rect(0, 30, 128, 32), P::Outline);
}

void DrawLoadingBack(Canvas& canvas) {
    canvas.Fill(RoundRect(0, 0, 128, 16, 7), P::Outline);
    canvas.Fill(RoundRect(2, 2, 126, 14, 5), P::HealthBack);
}

void DrawLoadingFill(Canvas& canvas) {
    // The gradient runs from y 2 to y 14, the top and bottom of the filled rectangle. That
    // rectangle matches the inner one in DrawLoadingBack, so the three sets of numbers belong
    // together.
    canvas.Fill(RoundRect(2, 2, 126, 14, 5), Paint::Vertical(P::GoldLight, P::GoldDark, 2, 14));
}

void DrawToggle(Canvas& canvas, bool on) {
    canvas.Fill(RoundRect(1, 1, 63, 31, 15), P::Outline);
    canvas.Fill(RoundRect(3.5f, 3.5f, 60.5f, 28.5f, 12.5f), on ? P::Button : P::Disabled);
    // Both positions lie 15 pixels from the middle at x 32. With radius 10 the knob ends at x 57
    // or starts at x 7, which leaves 3.5 pixels of track beyond it on either side.
    float x = on ? 47 : 17;
    // Base and light are both white, so only the shaded rim at the bottom right sets the knob off.
    Drawing::Shaded(canvas, Circle(x, 16, 10), P::StoneLight, P::White, P::White, 1.5f);
}

void DrawClose(Canvas& canvas) {
    Drawing::Shaded(canvas, Circle(24, 24, 20), P::FuelDark, P::Danger, P::ImpLight, 2.5f);
    canvas.Fill(Capsule(16, 16, 32, 32, 3.5f), P::White);
    canvas.Fill(Capsule(32, 16, 16, 32, 3.5f), P::White);
    Drawing::Outlined(canvas, 2.5f);
}

void DrawSettings(Canvas& canvas) {
    // Eight teeth around a rim, a hole in the middle.
    Shape teeth = Subtract(Union(Star(24, 24, 8, 21, 15, 11.25f), Circle(24, 24, 15)), Circle(24, 24, 6.5f));
    Drawing::Shaded(canvas, teeth, P::MetalDark, P::Metal, P::MetalLight, 2.5f);
    Drawing::Outlined(canvas, 2.5f);
}

void DrawShop(Canvas& canvas) {
    // The ring is centred on the bag's top edge at y 16. Painting the bag afterwards hides the
    // lower half and leaves the upper half as a handle.
    canvas.Fill(Ring(24, 16, 9, 5.5f), P::GoldDark);
    Drawing::Shaded(canvas, RoundRect(8, 16, 40, 44, 5), P::CrystalDark, P::Crystal, P::CrystalLight, 2.5f);
    canvas.Fill(Star(24, 31, 5, 7, 3), P::GoldLight);
    Drawing::Outlined(canvas, 2.5f);
}

void DrawWatchAd(Canvas& canvas) {
    Drawing::Shaded(canvas, RoundRect(4, 9, 44, 39, 8), P::MetalDark, P::Accent, P::AccentLight, 2.5f);
    // The corners average to x 23.7, so the triangle's weight sits near the middle of the sprite
    // although its box reaches from 19 to 33.
    canvas.Fill(Polygon({{19, 16}, {33, 24}, {19, 32}}), P::White);
    Drawing::Outlined(canvas, 2.5f);
}

void DrawLevelUp(Canvas& canvas) {
    Drawing::Shaded(canvas, Circle(24, 24, 20), P::GemDark, P::Button, P::ButtonLight, 2.5f);
    canvas.Fill(Polygon({{24, 9}, {36, 23}, {29, 23}, {29, 37}, {19, 37}, {19, 23}, {12, 23}}), P::White);
    Drawing::Outlined(canvas, 2.5f);
}

// Both bands are cut out as frames, so the middle stays transparent and the entry below shows
// through. The gold band has the same outer and inner edges as the border in DrawSlot and covers
// it exactly.
void DrawSelected(Canvas& canvas) {
    canvas.Fill(Subtract(RoundRect(0, 0, 96, 96, 16), RoundRect(6, 6, 90, 90, 11)), P::Gold);
    canvas.Fill(Subtract(RoundRect(6, 6, 90, 90, 11), RoundRect(8, 8, 88, 88, 9)), P::GoldDark);
}

void DrawSlot(Canvas& canvas) {
    canvas.Fill(RoundRect(0, 0, 96, 96, 16), P::Outline);
    canvas.Fill(RoundRect(3, 3, 93, 93, 13), P::PanelLight);
    canvas.Fill(RoundRect(6, 6, 90, 90, 11), P::Bar);
}

void DrawTerms(Canvas& canvas) {
    Drawing::Shaded(canvas, Polygon({{9, 4}, {31, 4}, {39, 12}, {39, 44}, {9, 44}}), P::StoneLight, P::White, P::White,
                    2);
    // Fills the inside of the cut corner from (31, 4) to (39, 12) as a folded flap.
    canvas.Fill(Polygon({{31, 4}, {39, 12}, {31, 12}}), P::StoneLight);
    for (float y : {18.0f, 25.0f, 32.0f}) canvas.Fill(RoundRect(14, y, 34, y + 2.5f, 1), P::Stone);
    // The disc reaches x 43, past the page's edge at 39, so it is painted over the page and before
    // the outline, which then takes in both.
    canvas.Fill(Circle(35, 38, 8), P::Button);
    // The two strokes share the point (34, 41), where their round ends join into one tick.
    canvas.Fill(Capsule(31, 38, 34, 41, 1.4f), P::White);
    canvas.Fill(Capsule(34, 41, 39.5f, 34.5f, 1.4f), P::White);
    Drawing::Outlined(canvas, 2.5f);
}

}  // namespace

// Each size must fit the coordinates in its draw function, which are fixed pixels. The lambdas
// bind colours or a state so that one function can serve several sprites.
void AddInterfaceArt(std::vector<SpriteEntry>& entries) {
    entries.push_back({"ui/health-back.png", 32, 8, 0.5f, 0.5f, "health bar back: dark, outlined", DrawHealthBack});
    entries.push_back({"ui/health-fill.png", 32, 8, 0.5f, 0.5f,
                       "health bar fill: green with a lit stripe, inside the back's outline", DrawHealthFill});
    entries.push_back({"ui/button.png", 96, 48, 0.5f, 0.5f, "button, normal: green on a dark lip",
                       [](Canvas& c) { ButtonFace(c, P::ButtonDark, P::Button, P::ButtonLight, false); }});
    // The normal button's dark tone becomes the face and its base tone the highlight, so the
    // pressed button looks shaded as well as lowered.
    entries.push_back({"ui/button-pressed.png", 96, 48, 0.5f, 0.5f, "button, pressed: pushed down onto its lip",
                       [](Canvas& c) { ButtonFace(c, P::ButtonDark, P::ButtonDark, P::Button, true); }});
    entries.push_back({"ui/button-disabled.png", 96, 48, 0.5f, 0.5f, "button, disabled: grey",
                       [](Canvas& c) { ButtonFace(c, P::MetalDark, P::Disabled, P::DisabledLight, false); }});
    entries.push_back(
        {"ui/panel.png", 128, 128, 0.5f, 0.5f, "pop-up panel: dark violet with a lighter border", DrawPanel});
    entries.push_back({"ui/top-bar.png", 128, 32, 0.5f, 0.5f, "the top bar's strip, stretched across", DrawTopBar});
    // Every pixel is the same, so 4 by 4 is enough for any stretched size.
    entries.push_back({"ui/dim.png", 4, 4, 0.5f, 0.5f, "dim background behind pop-ups: black at 60 %",
                       [](Canvas& c) { c.Fill(Rect(0, 0, 4, 4), P::Black, 0.6f); }});
    entries.push_back({"ui/loading-back.png", 128, 16, 0.5f, 0.5f, "loading bar and slider back", DrawLoadingBack});
    entries.push_back(
        {"ui/loading-fill.png", 128, 16, 0.5f, 0.5f, "loading bar and slider fill: gold", DrawLoadingFill});
    entries.push_back(
        {"ui/toggle-on.png", 64, 32, 0.5f, 0.5f, "settings toggle, on", [](Canvas& c) { DrawToggle(c, true); }});
    entries.push_back(
        {"ui/toggle-off.png", 64, 32, 0.5f, 0.5f, "settings toggle, off", [](Canvas& c) { DrawToggle(c, false); }});
    entries.push_back({"ui/close.png", 48, 48, 0.5f, 0.5f, "close button glyph: white X on red", DrawClose});
    entries.push_back({"ui/settings.png", 48, 48, 0.5f, 0.5f, "settings button glyph: a gear", DrawSettings});
    entries.push_back({"ui/shop.png", 48, 48, 0.5f, 0.5f, "shop button glyph: a purple bag", DrawShop});
    entries.push_back({"ui/watch-ad.png", 48, 48, 0.5f, 0.5f, "ad button glyph: a play sign", DrawWatchAd});
    entries.push_back({"ui/level-up.png", 48, 48, 0.5f, 0.5f, "level-up button glyph: a white arrow", DrawLevelUp});
    entries.push_back(
        {"ui/selected.png", 96, 96, 0.5f, 0.5f, "the selected highlight of a list entry: gold frame", DrawSelected});
    entries.push_back({"ui/slot.png", 96, 96, 0.5f, 0.5f, "a list entry's back", DrawSlot});
    entries.push_back({"ui/terms.png", 48, 48, 0.5f, 0.5f, "the terms screen's document with a green tick", DrawTerms});
}

}  // namespace Halvex::Cragwight::Tools::Artgen
