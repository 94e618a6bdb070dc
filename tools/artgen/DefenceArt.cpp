// The night's defence: the base with its twin cannon, the three turrets
// (barrels turn on a wall mount), their list icons, slots and projectiles.

#include <cmath>

#include "tools/artgen/Drawing.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/SpriteCatalogue.h"

namespace Halvex::Cragwight::Tools::Artgen {

namespace {

using namespace Shapes;
namespace P = Palette;

// Steps run from back to front, in pixels with y growing downward. A later fill covers an earlier
// one, so their order decides what stays visible.
void DrawBase(Canvas& canvas) {
    // A stone bunker: wide footing, brick courses, a ring the cannon turns on.
    Shape body = Polygon({{4, 108}, {14, 40}, {130, 40}, {140, 108}});
    Drawing::Shaded(canvas, body, P::StoneDark, P::Stone, P::StoneLight, 3);
    for (int row = 0; row < 4; ++row) {
        float y = 56 + static_cast<float>(row) * 14;
        canvas.Fill(Rect(0, y, 144, y + 1.5f), P::StoneDark, 0.8f);
        for (int brick = 0; brick < 8; ++brick) {
            // Odd rows shift by half a brick: row 0 has its joints at x 16, 32 and on to 128, row
            // 1 at 24, 40 and on to 136.
            float x = 16 + static_cast<float>(brick) * 16 + (row % 2 == 0 ? 0 : 8);
            canvas.Fill(Rect(x, y - 14, x + 1.5f, y), P::StoneDark, 0.8f);
        }
    }
    // The sides slant and the body is only x 14 to 130 at y 40, so the full-width strip is cut to
    // it. It follows the bricks to cover the tops of the first row's joints, which start at y 42.
    canvas.Fill(Intersect(body, Rect(0, 40, 144, 44)), P::StoneLight);
    // The catalogue text puts the cannon about 2.0 units above the pivot. At 36 pixels a unit that
    // is y 108 - 72 = 36, inside this ring.
    Drawing::Shaded(canvas, RoundRect(40, 24, 104, 46, 6), P::MetalDark, P::Metal, P::MetalLight, 2);
    canvas.Fill(RoundRect(52, 74, 92, 108, 8), P::Outline);
    canvas.Fill(RoundRect(56, 78, 88, 108, 6), P::Accent);
    canvas.Fill(Rect(71, 78, 73, 108), P::Outline);
    canvas.Fill(Circle(66, 94, 1.8f), P::GoldLight);
    canvas.Fill(Circle(78, 94, 1.8f), P::GoldLight);
    for (float x : {50.0f, 72.0f, 94.0f}) canvas.Fill(Circle(x, 35, 2.2f), P::MetalDark);
    Drawing::Outlined(canvas, 2.5f);
}

// The pivot is at (18, 37.8), 0.3 of the 54 pixel height up from the bottom. The disc is centred
// there so it stays in place as the sprite turns, and it is painted after the barrels to hide
// their lower ends.
void DrawBaseCannon(Canvas& canvas) {
    // Each barrel's axis is 6.5 pixels from the middle: 6.5 / 36 = 0.18 units, the muzzle offset
    // in the catalogue text.
    for (float x : {11.5f, 24.5f}) {
        Drawing::Shaded(canvas, RoundRect(x - 4, 4, x + 4, 36, 2), P::MetalDark, P::Metal, P::MetalLight, 1.5f);
        canvas.Fill(RoundRect(x - 5, 3, x + 5, 8, 1.5f), P::MetalDark);
    }
    Drawing::Shaded(canvas, Circle(18, 37.8f, 12), P::MetalDark, P::Accent, P::AccentLight, 2);
    canvas.Fill(Circle(18, 37.8f, 4), P::MetalDark);
    Drawing::Outlined(canvas, 2);
}

// Barrels in their own frame: the pivot of a 40-wide sprite at (20, pivotY).
void MachineGunBarrel(Canvas& canvas) {
    Drawing::Shaded(canvas, RoundRect(16, 3, 24, 32, 2), P::MetalDark, P::Metal, P::MetalLight, 1.5f);
    for (float y : {10.0f, 15.0f, 20.0f}) canvas.Fill(Rect(15, y, 25, y + 2), P::MetalDark);
    canvas.Fill(RoundRect(14.5f, 2, 25.5f, 6, 1.5f), P::Outline);
    // The housing starts at y 28 and the barrel ends at y 32, so it has to be painted second to
    // hide the joint.
    Drawing::Shaded(canvas, RoundRect(9, 28, 31, 46, 4), P::MetalDark, P::Accent, P::AccentLight, 2);
    canvas.Fill(RoundRect(27, 33, 35, 42, 1.5f), P::GoldDark);
    canvas.Fill(Rect(28, 35, 34, 36.5f), P::Gold);
    canvas.Fill(Rect(28, 39, 34, 40.5f), P::Gold);
    canvas.Fill(Circle(20, 37.8f, 3.2f), P::MetalDark);
}

void SniperBarrel(Canvas& canvas) {
    Drawing::Shaded(canvas, RoundRect(17.5f, 2, 22.5f, 42, 1.5f), P::MetalDark, P::Metal, P::MetalLight, 1.2f);
    canvas.Fill(RoundRect(16, 1, 24, 6, 1.5f), P::Outline);
    Drawing::Shaded(canvas, RoundRect(23, 22, 30, 36, 2.5f), P::MetalDark, P::MetalDark, P::Metal, 1);
    canvas.Fill(Circle(26.5f, 23.5f, 2.2f), P::AccentLight);
    Drawing::Shaded(canvas, RoundRect(10, 38, 30, 58, 5), P::MetalDark, P::Accent, P::AccentLight, 2);
    canvas.Fill(Circle(20, 48, 3.2f), P::MetalDark);
}

void FlameThrowerBarrel(Canvas& canvas) {
    Drawing::Shaded(canvas, Polygon({{14, 4}, {26, 4}, {23.5f, 30}, {16.5f, 30}}), P::MetalDark, P::Metal,
                    P::MetalLight, 1.5f);
    canvas.Fill(RoundRect(12, 2, 28, 7, 2), P::FuelDark);
    canvas.Fill(Rect(14, 3, 26, 5), P::Fuel);
    Drawing::Shaded(canvas, RoundRect(8, 28, 32, 46, 5), P::MetalDark, P::Accent, P::AccentLight, 2);
    // Painted after the housing, whose right edge at x 32 the tank overlaps, reaching out to x 36.
    Drawing::Shaded(canvas, Circle(30, 40, 6), P::FuelDark, P::Fuel, P::FuelLight, 1.5f);
    canvas.Fill(Circle(20, 37.8f, 3.2f), P::MetalDark);
}

void Mount(Canvas& canvas) {
    // Equal outer and inner radii take away the star's spikes and leave a many-sided plate.
    Shape plate = Star(27, 27, 8, 22, 22, 22.5f);
    Drawing::Shaded(canvas, plate, P::MetalDark, P::StoneDark, P::Stone, 2.5f);
    for (float a : {0.0f, 1.0f, 2.0f, 3.0f}) {
        // Counts through the corners: 0 gives (15, 15), 1 gives (15, 39), 2 gives (39, 15) and 3
        // gives (39, 39).
        float x = a < 2 ? 15.0f : 39.0f, y = static_cast<int>(a) % 2 == 0 ? 15.0f : 39.0f;
        canvas.Fill(Circle(x, y, 2.4f), P::MetalLight);
        canvas.Fill(Circle(x + 0.5f, y + 0.5f, 1.2f), P::MetalDark);
    }
}

// Turns a bare barrel into a finished sprite with the plain signature a catalogue entry takes. The
// barrels leave the outline out because Icon draws them over a mount and outlines both together.
template <void (*Barrel)(Canvas&)>
void Sprite(Canvas& canvas) {
    Barrel(canvas);
    Drawing::Outlined(canvas, 1.8f);
}

void DrawMount(Canvas& canvas) {
    Mount(canvas);
    Drawing::Outlined(canvas, 1.8f);
}

// A list icon: the mount and the barrel on it, pivot on the mount's centre.
template <void (*Barrel)(Canvas&)>
void Icon(Canvas& canvas, float pivotY) {
    constexpr float Scale = 1.5f;
    // A point lands at its position times Scale plus the offset. The mount's centre 27 becomes
    // 40.5, and the offsets 7.5 and 21.5 carry it to (48, 62), below the icon's middle to leave
    // room for the barrel.
    canvas.SetView(Scale, 48 - 27 * Scale, 62 - 27 * Scale);
    Mount(canvas);
    // Aims the barrel's own pivot at the same spot: with pivotY 37.8 the offset is 62 - 56.7 =
    // 5.3.
    canvas.SetView(Scale, 48 - 20 * Scale, 62 - pivotY * Scale);
    Barrel(canvas);
    Drawing::Outlined(canvas, 3);
}

void DrawTurretSlot(Canvas& canvas) {
    // A dashed ring: twelve arcs.
    Shape ring = Ring(27, 27, 23, 19);
    // Scaling by 12 / pi counts steps of 15 degrees, and adding 12 moves the range to 0 to 24.
    // Even steps are filled: 0 degrees is step 12, a dash, and 20 degrees is step 13, a gap. The
    // test ignores distance, so it has to be cut with the ring.
    Shape dashes = [](float x, float y) {
        float angle = std::atan2(y - 27, x - 27) * 12 / 3.14159265f;
        return static_cast<int>(std::floor(angle + 12)) % 2 == 0;
    };
    canvas.Fill(Intersect(ring, dashes), P::White, 0.85f);
    canvas.Fill(Capsule(27, 18, 27, 36, 2.5f), P::White, 0.85f);
    canvas.Fill(Capsule(18, 27, 36, 27, 2.5f), P::White, 0.85f);
    Drawing::Outlined(canvas, 1.5f);
}

// Radius 4.5 in a 12 pixel sprite leaves 1.5 pixels all round for the outline.
void DrawCannonBall(Canvas& canvas) {
    Drawing::Shaded(canvas, Circle(6, 6, 4.5f), P::Outline, P::MetalDark, P::Metal, 1.2f);
    canvas.Fill(Circle(4.6f, 4.6f, 1.2f), P::MetalLight);
    Drawing::Outlined(canvas, 1);
}

void DrawBullet(Canvas& canvas) {
    canvas.Fill(Circle(4, 4, 3), P::Gold);
    canvas.Fill(Circle(3.5f, 3.5f, 1.5f), P::GoldLight);
    Drawing::Outlined(canvas, 1);
}

// The half-transparent glow reaches the edge of the 10 pixel sprite. It gets no outline, which
// would ring the glow with a hard dark line.
void DrawSniperRound(Canvas& canvas) {
    canvas.Fill(Circle(5, 5, 5), P::AccentLight, 0.5f);
    canvas.Fill(Circle(5, 5, 3), P::AccentLight);
    canvas.Fill(Circle(5, 5, 1.8f), P::White);
}

// Each fill is smaller than the one before, so the earlier ones stay visible as bands around the
// hot core.
void DrawFlame(Canvas& canvas) {
    canvas.Fill(Star(9, 9, 7, 8.5f, 5.5f, 10), P::FuelDark, 0.85f);
    canvas.Fill(Star(9, 9, 6, 6.5f, 4.5f, 0), P::Fuel);
    canvas.Fill(Circle(9, 9.5f, 3.5f), P::Gold);
    canvas.Fill(Circle(9, 10, 1.8f), P::GoldLight);
}

}  // namespace

// Appends to the list and leaves what is already there. Pivot y is a fraction counted from the
// bottom, while the draw functions count y from the top. They also use fixed pixel positions, so a
// new size or pivot here must be carried into them.
void AddDefenceArt(std::vector<SpriteEntry>& entries) {
    entries.push_back({"defence/base.png", 144, 108, 0.5f, 0.0f,
                       "the player base: a stone bunker with a door; the cannon turns on its top ring, about 2.0 "
                       "units above the pivot",
                       DrawBase});
    entries.push_back({"defence/base-cannon.png", 36, 54, 0.5f, 0.3f,
                       "the base's twin cannon, pointing up; muzzles at x -0.18 and +0.18 units, 0.95 above the pivot",
                       DrawBaseCannon});
    entries.push_back({"turrets/mount.png", 54, 54, 0.5f, 0.5f, "the wall mount a turret barrel turns on", DrawMount});
    entries.push_back({"turrets/machine-gun.png", 40, 54, 0.5f, 0.3f,
                       "\"MachineGun\" barrel, pointing up (muzzle 0.95 units above the pivot)",
                       Sprite<MachineGunBarrel>});
    entries.push_back({"turrets/sniper.png", 40, 64, 0.5f, 0.25f,
                       "\"Sniper\" long barrel with a scope, pointing up (muzzle 1.3 units above the pivot)",
                       Sprite<SniperBarrel>});
    entries.push_back({"turrets/flame-thrower.png", 40, 54, 0.5f, 0.3f,
                       "\"FlameThrower\" nozzle with its tank, pointing up (nozzle 0.95 units above the pivot)",
                       Sprite<FlameThrowerBarrel>});
    // The pivot given to Icon must match the barrel's own entry: (1 - 0.3) * 54 = 37.8 here, and
    // (1 - 0.25) * 64 = 48 for the sniper.
    entries.push_back({"turrets/machine-gun-icon.png", 96, 96, 0.5f, 0.5f, "MachineGun on its mount, for lists",
                       [](Canvas& c) { Icon<MachineGunBarrel>(c, 37.8f); }});
    entries.push_back({"turrets/sniper-icon.png", 96, 96, 0.5f, 0.5f, "Sniper on its mount, for lists",
                       [](Canvas& c) { Icon<SniperBarrel>(c, 48); }});
    entries.push_back({"turrets/flame-thrower-icon.png", 96, 96, 0.5f, 0.5f, "FlameThrower on its mount, for lists",
                       [](Canvas& c) { Icon<FlameThrowerBarrel>(c, 37.8f); }});
    entries.push_back({"turrets/slot-empty.png", 54, 54, 0.5f, 0.5f, "an empty turret slot: dashed ring with a plus",
                       DrawTurretSlot});
    entries.push_back(
        {"projectiles/cannon-ball.png", 12, 12, 0.5f, 0.5f, "the base cannon's shot (\"BaseCannon\")", DrawCannonBall});
    entries.push_back({"projectiles/bullet.png", 8, 8, 0.5f, 0.5f, "MachineGun bullet: a bright slug", DrawBullet});
    entries.push_back(
        {"projectiles/sniper-round.png", 10, 10, 0.5f, 0.5f, "Sniper round: white core, blue glow", DrawSniperRound});
    entries.push_back({"projectiles/flame.png", 18, 18, 0.5f, 0.5f, "FlameThrower flame puff", DrawFlame});
}

}  // namespace Halvex::Cragwight::Tools::Artgen
