// Workers, the crystal beetle and the night's monsters: all face left.

#include "tools/artgen/Drawing.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/SpriteCatalogue.h"

namespace Halvex::Cragwight::Tools::Artgen {

namespace {

using namespace Shapes;
namespace P = Palette;

// Legs, body, head and the arm in front; the hat is the caller's.
void Worker(Canvas& canvas, Rgba cloth, Rgba clothLight, Rgba clothDark) {
    // The legs come first, so the body, which reaches down to y 29.5, covers their upper 2.5
    // pixels.
    canvas.Fill(RoundRect(13, 27, 17, 33.5f, 1.5f), clothDark);
    canvas.Fill(RoundRect(19, 27, 23, 33.5f, 1.5f), clothDark);
    canvas.Fill(RoundRect(11.5f, 32, 17.5f, 34.5f, 1), P::Outline);
    canvas.Fill(RoundRect(18.5f, 32, 24, 34.5f, 1), P::Outline);
    Drawing::Shaded(canvas, RoundRect(12, 17, 24, 29.5f, 4), clothDark, cloth, clothLight, 1.5f);
    // The base skin tone is passed for the light one as well, so the head gets no separate
    // highlight colour.
    Drawing::Shaded(canvas, Circle(17, 12, 5.5f), P::SkinDark, P::Skin, P::Skin, 1.2f);
    // The arm runs from the shoulder at (15, 20) forward to the hand, and is painted after the
    // body to lie in front of it.
    canvas.Fill(Capsule(15, 20, 10, 23, 1.8f), cloth);
    canvas.Fill(Circle(9.5f, 23.5f, 2), P::Skin);
    // A single eye, 3 pixels left of the head's centre, is what turns the figure to the left.
    canvas.Fill(Circle(14, 12.5f, 0.9f), P::Outline);
}

void DrawMiner(Canvas& canvas) {
    // The worker comes before the helmet, which has to cover the top of the head.
    Worker(canvas, P::Overalls, P::OverallsLight, P::MetalDark);
    // Helmet with its lamp in front.
    Shape dome = Intersect(Circle(17.5f, 11, 6.8f), Rect(0, 0, 36, 10));
    Drawing::Shaded(canvas, dome, P::GoldDark, P::Helmet, P::GoldLight, 1.2f);
    // The brim, y 9 to 11, hides the dome's flat cut at y 10 and stays just above the eye, whose
    // top is at 11.6.
    canvas.Fill(RoundRect(9.5f, 9, 25, 11, 1), P::GoldDark);
    canvas.Fill(Circle(11, 7.5f, 2.2f), P::GoldLight);
    canvas.Fill(Circle(11, 7.5f, 1.2f), P::White);
    Drawing::Outlined(canvas, 1.5f);
}

void DrawMinerTool(Canvas& canvas) {
    // The handle's lower end, (19, 19), is the point the tool turns about; the pivot in
    // AddCharacterArt has to follow if it moves.
    canvas.Fill(Capsule(19, 19, 8, 8, 1.6f), P::Wood);
    canvas.Fill(Capsule(19, 19, 8, 8, 0.6f), P::WoodDark);
    // The head, across the handle's end.
    Shape head = Polygon({{1.5f, 13}, {5, 5}, {13, 1.5f}, {9.5f, 5.5f}, {6, 9}});
    // The head is painted over the upper end of the handle, so the wood seems to pass behind the
    // metal.
    Drawing::Shaded(canvas, head, P::MetalDark, P::Metal, P::MetalLight, 1);
    Drawing::Outlined(canvas, 1.5f);
}

void DrawCollector(Canvas& canvas) {
    // The basket on the back, where the carried gem shows.
    Drawing::Shaded(canvas, RoundRect(21, 14, 31, 26, 2.5f), P::WoodDark, P::Wood, P::EarthRim, 1.2f);
    canvas.Fill(Rect(21, 18, 31, 19), P::WoodDark);
    canvas.Fill(Rect(21, 22, 31, 23), P::WoodDark);
    // Drawn after the basket, so the body, which reaches x 24, covers the basket's first 3 pixels
    // and the load sits behind the back.
    Worker(canvas, P::Shirt, P::ShirtLight, P::GemDark);
    // A cap with its peak forward.
    Shape cap = Intersect(Circle(17.5f, 11, 6.2f), Rect(0, 0, 36, 9.5f));
    Drawing::Shaded(canvas, cap, P::WoodDark, P::Wood, P::EarthRim, 1.2f);
    // The peak begins at x 8.5, about 3 pixels left of the cap's own edge, and its height, 8.5 to
    // 10.5, covers the cut at 9.5.
    canvas.Fill(RoundRect(8.5f, 8.5f, 16, 10.5f, 1), P::WoodDark);
    Drawing::Outlined(canvas, 1.5f);
}

void DrawBeetle(Canvas& canvas) {
    // Each pass draws two legs spreading from almost the same point: for x = 11 one goes from (11,
    // 20) to (8, 27), the other from (12, 20) to (15, 27). The shell, painted next, hides their
    // upper parts.
    for (float x : {11.0f, 16.0f, 21.0f}) {
        canvas.Fill(Capsule(x, 20, x - 3, 27, 1.1f), P::Outline);
        canvas.Fill(Capsule(x + 1, 20, x + 4, 27, 1.1f), P::Outline);
    }
    Drawing::Shaded(canvas, Ellipse(18, 17, 11, 8), P::CrystalDark, P::Crystal, P::CrystalLight, 2);
    // The seam between the wing cases spans y 9 to 25, exactly the height of the shell.
    canvas.Fill(Rect(17.5f, 9, 18.5f, 25), P::CrystalDark);
    // The head uses the crystal tones one step darker than the shell, which keeps the two apart
    // where they overlap.
    Drawing::Shaded(canvas, Circle(7, 18, 4.5f), P::Outline, P::CrystalDark, P::Crystal, 1);
    canvas.Fill(Capsule(4, 15, 1.5f, 11, 0.8f), P::Outline);
    canvas.Fill(Circle(5.5f, 17, 1.1f), P::Eye);
    Drawing::Crystal(canvas, 14, 9, 5, 7, P::GemDark, P::Gem, P::GemLight);
    Drawing::Crystal(canvas, 21, 8, 6, 9, P::CrystalDark, P::CrystalLight, P::White);
    Drawing::Outlined(canvas, 1.5f);
    // The glint follows the outline so that it gets no dark rim of its own.
    Drawing::Glint(canvas, 15, 13, 2.5f);
}

void DrawFastMonster(Canvas& canvas) {
    // Bat wings behind a round body, horns, big eyes looking left.
    canvas.Fill(Polygon({{14, 13}, {26, 4}, {25, 11}, {27, 16}, {17, 18}}), P::FuelDark);
    // Both wings are painted before the body, whose circle covers their roots.
    canvas.Fill(Polygon({{12, 13}, {3, 6}, {5, 12}, {3, 17}, {11, 18}}), P::FuelDark);
    canvas.Fill(Polygon({{9, 9}, {8, 2.5f}, {12.5f, 7.5f}}), P::GoldLight);
    canvas.Fill(Polygon({{17, 7.5f}, {21, 2.5f}, {20.5f, 9}}), P::GoldLight);
    Drawing::Shaded(canvas, Circle(14, 15, 8), P::FuelDark, P::Imp, P::ImpLight, 1.5f);
    // The left eye is the larger one, and both pupils sit 0.7 pixels left of their eye's centre,
    // which gives the look to the left.
    canvas.Fill(Circle(10.5f, 13.5f, 2.6f), P::Eye);
    canvas.Fill(Circle(16, 13.5f, 2.3f), P::Eye);
    canvas.Fill(Circle(9.8f, 13.8f, 1.1f), P::Outline);
    canvas.Fill(Circle(15.3f, 13.8f, 1.0f), P::Outline);
    canvas.Fill(Polygon({{9, 18.5f}, {16, 18.5f}, {12.5f, 20.5f}}), P::Outline);
    canvas.Fill(Capsule(11, 22, 9, 25.5f, 1.2f), P::FuelDark);
    canvas.Fill(Capsule(17, 22, 18, 25.5f, 1.2f), P::FuelDark);
    Drawing::Outlined(canvas, 1.5f);
}

void DrawBigMonster(Canvas& canvas) {
    // Arms, a hulking body, a small horned head, angry eyes and teeth.
    canvas.Fill(Capsule(14, 30, 6, 48, 5.5f), P::Brute);
    // Arms and legs precede the body so that it covers where they join; the legs, for instance,
    // start at y 50 and the body ends at y 54.
    canvas.Fill(Capsule(50, 30, 56, 46, 5.5f), P::Brute);
    canvas.Fill(Circle(6, 50, 6), P::BruteLight);
    canvas.Fill(RoundRect(19, 50, 29, 61, 3), P::Brute);
    canvas.Fill(RoundRect(36, 50, 46, 61, 3), P::Brute);
    Drawing::Shaded(canvas, Ellipse(32, 36, 20, 18), P::CrystalDark, P::Brute, P::BruteLight, 3);
    // The paler belly is centred 2 pixels left of the body and the head below 5 pixels left, so
    // the whole bulk leans the way it faces.
    canvas.Fill(Ellipse(30, 41, 11, 9), P::BruteLight);
    canvas.Fill(Polygon({{16, 17}, {11, 4}, {22, 13}}), P::StoneLight);
    canvas.Fill(Polygon({{40, 13}, {49, 4}, {46, 18}}), P::StoneLight);
    Drawing::Shaded(canvas, Ellipse(27, 22, 13, 10), P::CrystalDark, P::Brute, P::BruteLight, 2);
    // The upper edges of both eyes drop 2 pixels toward the middle of the face, which makes the
    // angry slant.
    canvas.Fill(Polygon({{16, 19}, {23, 21}, {23, 24}, {16, 23}}), P::Eye);
    canvas.Fill(Polygon({{27, 21}, {34, 19}, {34, 23}, {27, 24}}), P::Eye);
    canvas.Fill(Circle(19, 22.5f, 1.3f), P::Outline);
    canvas.Fill(Circle(30, 22.5f, 1.3f), P::Outline);
    canvas.Fill(Rect(15, 15.5f, 24, 17.5f), P::Outline);
    canvas.Fill(Rect(27, 15.5f, 36, 17.5f), P::Outline);
    canvas.Fill(RoundRect(17, 26.5f, 35, 30.5f, 1.5f), P::Outline);
    // The teeth hang from the mouth's upper edge at y 26.5 and end at 29, leaving 1.5 pixels of
    // dark mouth below. Each is 3 wide with a gap of 2: 19 to 22, 24 to 27, 29 to 32.
    for (float x : {19.0f, 24.0f, 29.0f}) canvas.Fill(Polygon({{x, 26.5f}, {x + 3, 26.5f}, {x + 1.5f, 29}}), P::White);
    Drawing::Outlined(canvas, 2);
}

}  // namespace

// Appends to the list without drawing anything; each entry carries the function that will draw it.
void AddCharacterArt(std::vector<SpriteEntry>& entries) {
    // A pivot height of 0.1 in 36 pixels is 3.6 above the bottom edge, y 32.4 in the drawing,
    // which lies within the boots.
    entries.push_back(
        {"characters/miner.png", 36, 36, 0.5f, 0.1f, "miner with a helmet lamp, facing left, empty hands", DrawMiner});
    // The pivot follows from the handle's end at (19, 19): 19 / 24 is about 0.8 across, and 5 / 24
    // from the bottom is about 0.2.
    entries.push_back({"characters/miner-tool.png", 24, 24, 0.8f, 0.2f,
                       "the miner's pickaxe, swung by its own transform (pivot at the handle end)", DrawMinerTool});
    entries.push_back({"characters/collector.png", 36, 36, 0.5f, 0.1f,
                       "collector with a basket on the back, facing left; the carried gem sits on the basket, about "
                       "(0.3, 0.45) units from the pivot",
                       DrawCollector});
    entries.push_back(
        {"characters/beetle.png", 32, 32, 0.5f, 0.5f, "crystal beetle with crystals on its back", DrawBeetle});
    // The monsters have their pivot in the middle of the picture, not at the feet like the
    // workers.
    entries.push_back({"monsters/fast.png", 28, 28, 0.5f, 0.5f, "\"Fast\": small red winged imp", DrawFastMonster});
    entries.push_back({"monsters/big.png", 64, 64, 0.5f, 0.5f, "\"Big\": large purple horned brute", DrawBigMonster});
}

}  // namespace Halvex::Cragwight::Tools::Artgen
