// The surface's buildings, their list icons, the empty plot and the drill
// that bores down to the next level.

#include <cmath>

#include "tools/artgen/Drawing.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/SpriteCatalogue.h"

namespace Halvex::Cragwight::Tools::Artgen {

namespace {

using namespace Shapes;
namespace P = Palette;

// One material in three shades. The callers fill it by position, so the order dark, base, light
// matters.
struct Tones {
    Rgba dark, base, light;
};

// Walls and a roof in a 90 x 90 frame standing on its bottom edge.
void House(Canvas& canvas, Tones wall, Tones roof) {
    // The walls begin at y 40 and the roof, drawn over them, ends at y 44, so the 4 pixel overlap
    // leaves no gap between them. The eaves run from 4 to 86 and overhang the walls by 8 on each
    // side.
    Drawing::Shaded(canvas, Rect(12, 40, 78, 88), wall.dark, wall.base, wall.light, 2.5f);
    Drawing::Shaded(canvas, Polygon({{4, 44}, {45, 12}, {86, 44}}), roof.dark, roof.base, roof.light, 2.5f);
    canvas.Fill(RoundRect(37, 62, 53, 88, 3), P::WoodDark);
    canvas.Fill(Circle(49.5f, 76, 1.5f), P::GoldLight);
}

// With y growing downward the tip is at cy - 10 and the foot at cy + 9. Centred on (25, 60) the
// arrow covers x 16 to 34 and y 50 to 69, which fits between the wall's edge at 12 and the door at
// 37.
void UpArrow(Canvas& canvas, float cx, float cy) {
    canvas.Fill(Polygon({{cx, cy - 10},
                         {cx + 9, cy},
                         {cx + 4, cy},
                         {cx + 4, cy + 9},
                         {cx - 4, cy + 9},
                         {cx - 4, cy},
                         {cx - 9, cy}}),
                P::Health);
}

void Smelter(Canvas& canvas) {
    // The chimney comes before the house so that the roof covers its foot: the right slope passes
    // x 58 at about y 22 and x 70 at about y 32, and only what is above that line shows.
    Drawing::Shaded(canvas, Rect(58, 8, 70, 40), P::StoneDark, P::Stone, P::StoneLight, 2);
    canvas.Fill(Circle(64, 6, 4), P::StoneLight, 0.7f);
    House(canvas, {P::StoneDark, P::Stone, P::StoneLight}, {P::MetalDark, P::Metal, P::MetalLight});
    // The furnace mouth glows; a coin hangs over it.
    canvas.Fill(RoundRect(20, 64, 34, 80, 6), P::FuelDark);
    // Each layer of the glow is 2 narrower at the sides and 4 lower at the top than the one behind
    // it, while all end at y 80, so the fire appears to stand on the floor of the mouth.
    canvas.Fill(RoundRect(22, 68, 32, 80, 4), P::Fuel);
    canvas.Fill(RoundRect(24, 72, 30, 80, 2), P::GoldLight);
    Drawing::Shaded(canvas, Circle(45, 34, 9), P::GoldDark, P::Gold, P::GoldLight, 2);
    canvas.Fill(Star(45, 34, 5, 5, 2.2f), P::GoldDark);
}

void Barracks(Canvas& canvas) {
    House(canvas, {P::WoodDark, P::Wood, P::EarthRim}, {P::FuelDark, P::Imp, P::ImpLight});
    // The windows span 18 to 32 and 58 to 72, which leaves 5 pixels to the door and 6 to the
    // wall's edge on both sides.
    for (float x : {18.0f, 58.0f}) {
        canvas.Fill(RoundRect(x, 52, x + 14, 64, 2), P::Outline);
        canvas.Fill(RoundRect(x + 2, 54, x + 12, 62, 1), P::GoldLight);
    }
    // A helmet sign: this is where workers come from.
    Shape dome = Intersect(Circle(45, 36, 9), Rect(0, 0, 90, 36));
    Drawing::Shaded(canvas, dome, P::GoldDark, P::Helmet, P::GoldLight, 1.5f);
    // The brim starts at y 35, one pixel above the dome's flat cut at 36, and so hides the seam.
    canvas.Fill(RoundRect(34, 35, 56, 38.5f, 1.5f), P::GoldDark);
}

void Forge(Canvas& canvas) {
    House(canvas, {P::StoneDark, P::Stone, P::StoneLight}, {P::MetalDark, P::Accent, P::AccentLight});
    // A pick on the gable and an arrow: miners work faster.
    canvas.Fill(Capsule(38, 44, 52, 28, 1.8f), P::Wood);
    canvas.Fill(Polygon({{38, 24}, {48, 22}, {58, 30}, {48, 26}}), P::MetalLight);
    UpArrow(canvas, 25, 60);
    UpArrow(canvas, 65, 60);
}

void Depot(Canvas& canvas) {
    House(canvas, {P::WoodDark, P::Wood, P::EarthRim}, {P::GemDark, P::Shirt, P::ShirtLight});
    // A mine cart full of gems in front, and the arrow.
    Drawing::Crystal(canvas, 14, 64, 8, 9, P::GemDark, P::Gem, P::GemLight);
    Drawing::Crystal(canvas, 24, 63, 8, 10, P::CrystalDark, P::Crystal, P::CrystalLight);
    // Drawn after the crystals, so the cart's front hides whatever of them reaches below its rim
    // at y 66.
    Drawing::Shaded(canvas, Polygon({{4, 66}, {34, 66}, {30, 82}, {8, 82}}), P::MetalDark, P::Metal, P::MetalLight, 2);
    // Wheels of radius 4 centred on y 84 touch y 88, the same ground line as the walls.
    canvas.Fill(Circle(12, 84, 4), P::Outline);
    canvas.Fill(Circle(27, 84, 4), P::Outline);
    UpArrow(canvas, 66, 60);
}

// Taking the building as a template argument makes each instance a plain function of a canvas,
// which a sprite entry can hold. The walls end at y 88, so a rim of 2 just reaches the bottom of
// the 90 pixel sprite.
template <void (*Building)(Canvas&)>
void Sprite(Canvas& canvas) {
    Building(canvas);
    Drawing::Outlined(canvas, 2);
}

template <void (*Building)(Canvas&)>
void Icon(Canvas& canvas) {
    // Keeps the scale and centres the 90 pixel drawing across the 96 pixel icon, 3 pixels in from
    // each side. The ground line moves from y 88 to 90, which leaves room below it for the thicker
    // rim.
    canvas.SetView(1, 3, 2);
    Building(canvas);
    Drawing::Outlined(canvas, 3);
}

void DrawBuildingSlot(Canvas& canvas) {
    Shape frame = Subtract(RoundRect(8, 30, 82, 88, 8), RoundRect(12, 34, 78, 84, 5));
    // Diagonal stripes 8 units wide in x + y, which cut the straight sides of the frame into
    // dashes of 8 with gaps of 8. At (10, 54) the sum 64 gives 8, even, so it is painted; at (10,
    // 50) the sum 60 gives 7, odd, so it is a gap.
    Shape dashes = [](float x, float y) { return (static_cast<int>(std::floor((x + y) / 8)) % 2) == 0; };
    canvas.Fill(Intersect(frame, dashes), P::White, 0.85f);
    // The two strokes cross at (45, 59), the middle of the frame. Where they overlap the paint is
    // laid twice, so the opacity there is about 0.98 instead of 0.85.
    canvas.Fill(Capsule(45, 48, 45, 70, 3), P::White, 0.85f);
    canvas.Fill(Capsule(34, 59, 56, 59, 3), P::White, 0.85f);
    Drawing::Outlined(canvas, 1.5f);
}

void DrawLevelDrill(Canvas& canvas) {
    // The engine housing at the top, then a spiral bit to a point.
    Drawing::Shaded(canvas, RoundRect(12, 2, 60, 40, 6), P::GoldDark, P::Helmet, P::GoldLight, 3);
    canvas.Fill(Rect(12, 14, 60, 18), P::Outline);
    canvas.Fill(Rect(12, 26, 60, 30), P::Outline);
    Drawing::Shaded(canvas, Rect(22, 38, 50, 48), P::MetalDark, P::Metal, P::MetalLight, 2);
    Shape bit = Polygon({{16, 48}, {56, 48}, {36, 106}});
    Drawing::Shaded(canvas, bit, P::MetalDark, P::Metal, P::MetalLight, 2.5f);
    for (int turn = 0; turn < 5; ++turn) {
        float y = 54 + static_cast<float>(turn) * 10;
        // Half the bit's width at height y: 20 at its top edge, y 48, and 0 at the tip, y 106. The
        // first groove, at y 54, gets about 17.9 and the last, at y 94, about 4.1.
        float half = 20 * (106 - y) / 58;
        // Each groove drops 7 pixels to the right, where the bit is already narrower than `half`,
        // so the intersection trims the end that sticks out.
        canvas.Fill(Intersect(bit, Capsule(36 - half, y, 36 + half, y + 7, 1.6f)), P::MetalDark);
    }
    Drawing::Outlined(canvas, 2.5f);
}

}  // namespace

// Each entry gives path, width, height, pivot, description and drawing function. The pivot is a
// fraction of the size with y counted from the bottom, so 0.5, 0.0 is the middle of the ground
// edge.
void AddBuildingArt(std::vector<SpriteEntry>& entries) {
    entries.push_back({"buildings/currency1-production.png", 90, 90, 0.5f, 0.0f,
                       "\"Currency1Production\": a gold smelter with a glowing furnace", Sprite<Smelter>});
    entries.push_back({"buildings/character-production.png", 90, 90, 0.5f, 0.0f,
                       "\"CharacterProduction\": the workers' barracks, helmet sign", Sprite<Barracks>});
    entries.push_back({"buildings/miner-speed.png", 90, 90, 0.5f, 0.0f,
                       "\"MinerSpeed\": a forge with a pick and green arrows", Sprite<Forge>});
    entries.push_back({"buildings/collector-speed.png", 90, 90, 0.5f, 0.0f,
                       "\"CollectorSpeed\": a depot with a gem cart and a green arrow", Sprite<Depot>});
    entries.push_back(
        {"buildings/currency1-production-icon.png", 96, 96, 0.5f, 0.5f, "the smelter, for lists", Icon<Smelter>});
    entries.push_back(
        {"buildings/character-production-icon.png", 96, 96, 0.5f, 0.5f, "the barracks, for lists", Icon<Barracks>});
    entries.push_back({"buildings/miner-speed-icon.png", 96, 96, 0.5f, 0.5f, "the forge, for lists", Icon<Forge>});
    entries.push_back({"buildings/collector-speed-icon.png", 96, 96, 0.5f, 0.5f, "the depot, for lists", Icon<Depot>});
    // Same size and pivot as the building sprites, so a building can take the plot's place without
    // shifting.
    entries.push_back({"buildings/slot-empty.png", 90, 90, 0.5f, 0.0f,
                       "an empty building plot: dashed frame with a plus", DrawBuildingSlot});
    // Pivot in the middle of the top edge, so the drill hangs down from its position.
    entries.push_back({"world/level-drill.png", 72, 108, 0.5f, 1.0f,
                       "the drill of the level transition: yellow housing, bit pointing down", DrawLevelDrill});
}

}  // namespace Halvex::Cragwight::Tools::Artgen
