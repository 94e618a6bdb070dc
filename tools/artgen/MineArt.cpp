// The mine: earth tiles for every combination of open sides, fog, dug
// cells, the rocks drawn over the tiles, the gems they drop and the marks.

#include <string>
#include <tuple>

#include "tools/artgen/Drawing.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/SpriteCatalogue.h"

namespace Halvex::Cragwight::Tools::Artgen {

namespace {

using namespace Shapes;
namespace P = Palette;

// The same length twice: the integer sizes the catalogue entries, the float places the geometry.
// They must stay equal. The rock drawings use literal positions made for 36 and would not follow a
// change.
constexpr int Cell = 36;
constexpr float CellF = 36;

// A rectangle whose corners are rounded only where `radius` is above 0 for
// them (north-west, north-east, south-east, south-west).
Shape Block(float x0, float y0, float x1, float y1, float nw, float ne, float se, float sw) {
    // Captures by value, since the shape is called after Block has returned and its parameters are
    // gone.
    return [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        // Tests a point against one rounded corner, with (cx, cy) the centre of its arc. Only
        // points beyond the centre on both axes can be cut off. With radius 9 at the origin, (1,
        // 1) is 128 from the centre squared, more than 81, so it is outside; (4, 4) gives 50 and
        // stays.
        auto outside = [x, y](float cx, float cy, float r, bool left, bool top) {
            if (r <= 0) return false;
            bool inCorner = (left ? x < cx : x > cx) && (top ? y < cy : y > cy);
            return inCorner && (x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r;
        };
        // Each arc centre lies one radius inward from its corner, and the two flags say which way
        // the corner points.
        return !outside(x0 + nw, y0 + nw, nw, true, true) && !outside(x1 - ne, y0 + ne, ne, false, true) &&
               !outside(x1 - se, y1 - se, se, false, false) && !outside(x0 + sw, y1 - sw, sw, true, false);
    };
}

// A true side is open: the neighbour there is dug, and the tile shows an edge towards it.
struct Sides {
    bool n, e, s, w;
};

// The letters always come in the order n, e, s, w, so each combination has one name: north and
// south open give "ns". The result becomes part of the sprite's path, and it is empty when no side
// is open.
std::string SideName(Sides sides) {
    std::string name;
    if (sides.n) name += 'n';
    if (sides.e) name += 'e';
    if (sides.s) name += 's';
    if (sides.w) name += 'w';
    return name;
}

// The block inset by `by` on each open side, its corners rounded by `round`
// where two open sides meet.
Shape Inset(Sides s, float by, float round) {
    // Closed sides run to the tile's edge, so earth joins earth without a seam. With north and
    // west open, `by` 5 and `round` 4, the block spans 5 to 36 on both axes and only its
    // north-west corner is rounded.
    return Block(s.w ? by : 0, s.n ? by : 0, CellF - (s.e ? by : 0), CellF - (s.s ? by : 0), s.n && s.w ? round : 0,
                 s.n && s.e ? round : 0, s.s && s.e ? round : 0, s.s && s.w ? round : 0);
}

void DrawTile(Canvas& canvas, Sides sides) {
    // The dug neighbour shows as an outline, a lit lip, then the packed earth.
    canvas.Fill(Inset(sides, 0, 9), P::Outline);
    // Insets of 0, 2 and 5 leave a 2 pixel outline and a 3 pixel lip. Each radius drops by the
    // same amount, 9, 7 and 4, which keeps the corner arcs concentric. With no open side the three
    // blocks coincide and only the earth is seen.
    canvas.Fill(Inset(sides, 2, 7), P::EarthRim);
    Shape earth = Inset(sides, 5, 4);
    canvas.Fill(earth, P::Earth);
    // Cut to the earth so that no speckle falls on the lip or the outline.
    canvas.Fill(Intersect(earth, Speckles(0, 0, CellF, CellF, 0.10f, 11)), P::EarthDark);
    canvas.Fill(Intersect(earth, Speckles(0, 0, CellF, CellF, 0.05f, 23)), P::EarthLight);
}

// Covers the cell from edge to edge with no outline, so neighbouring fog cells merge into one
// area.
void DrawFog(Canvas& canvas) {
    canvas.Fill(Rect(0, 0, CellF, CellF), P::Fog);
    canvas.Fill(Speckles(0, 0, CellF, CellF, 0.06f, 5), P::FogSpeck);
}

void DrawTunnel(Canvas& canvas) {
    canvas.Fill(Rect(0, 0, CellF, CellF), P::Tunnel);
    canvas.Fill(Speckles(0, 0, CellF, CellF, 0.12f, 31), P::TunnelDark);
    canvas.Fill(Speckles(0, 0, CellF, CellF, 0.03f, 37), P::EarthDark);
}

// A flattened ellipse with two smaller circles as humps on its upper left and right. All parts
// scale with `size`. At (18, 19) with size 13 it spans about x 5 to 31 and y 7 to 31, which leaves
// room for the outline in a 36 pixel cell.
Shape Boulder(float cx, float cy, float size) {
    return Union(Ellipse(cx, cy + size * 0.1f, size, size * 0.82f),
                 Union(Circle(cx - size * 0.4f, cy - size * 0.25f, size * 0.6f),
                       Circle(cx + size * 0.35f, cy - size * 0.35f, size * 0.55f)));
}

void DrawDirtRock(Canvas& canvas) {
    Drawing::Shaded(canvas, Boulder(18, 19, 12), P::EarthDark, P::EarthLight, P::EarthRim, 2.5f);
    canvas.Fill(Circle(13, 21, 2.2f), P::EarthDark);
    canvas.Fill(Circle(22, 16, 1.8f), P::EarthDark);
    canvas.Fill(Circle(21, 24, 1.5f), P::Earth);
    Drawing::Outlined(canvas, 2);
}

void DrawStoneRock(Canvas& canvas) {
    Drawing::Shaded(canvas, Boulder(18, 19, 13), P::StoneDark, P::Stone, P::StoneLight, 3);
    canvas.Fill(Capsule(11, 14, 17, 20, 0.9f), P::StoneDark);
    // Starts at (17, 20), where the first crack ends, so the two strokes read as one bent crack.
    canvas.Fill(Capsule(17, 20, 15, 27, 0.9f), P::StoneDark);
    canvas.Fill(Capsule(21, 12, 26, 17, 0.8f), P::StoneDark);
    Drawing::Outlined(canvas, 2);
}

// The rim scales too: size 4 gets 1.4 pixels, so small lumps are not all rim. There is no outline
// here because nuggets sit inside larger drawings, whose callers outline the whole once.
void Nugget(Canvas& canvas, float cx, float cy, float size) {
    Shape lump = Union(Circle(cx, cy, size), Circle(cx + size * 0.6f, cy + size * 0.3f, size * 0.7f));
    Drawing::Shaded(canvas, lump, P::GoldDark, P::Gold, P::GoldLight, size * 0.35f);
}

void DrawGoldRock(Canvas& canvas) {
    Drawing::Shaded(canvas, Boulder(18, 19, 13), P::EarthDark, P::EarthLight, P::EarthRim, 2.5f);
    Nugget(canvas, 11, 17, 3.5f);
    Nugget(canvas, 20, 13, 3);
    Nugget(canvas, 19, 23, 4);
    Drawing::Outlined(canvas, 2);
    // The glint follows the outline so that nothing is painted over it.
    Drawing::Glint(canvas, 21, 21, 2.5f);
}

void DrawGemRock(Canvas& canvas) {
    Drawing::Shaded(canvas, Boulder(18, 20, 12.5f), P::StoneDark, P::Stone, P::StoneLight, 2.5f);
    Drawing::Crystal(canvas, 12, 17, 7, 11, P::GemDark, P::Gem, P::GemLight);
    Drawing::Crystal(canvas, 22, 15, 8, 13, P::GemDark, P::Gem, P::GemLight);
    Drawing::Crystal(canvas, 18, 25, 6, 8, P::GemDark, P::Gem, P::GemLight);
    Drawing::Outlined(canvas, 2);
    Drawing::Glint(canvas, 20, 11, 2.5f);
}

void DrawFuelRock(Canvas& canvas) {
    Drawing::Shaded(canvas, Boulder(18, 19, 13), P::CoalDark, P::Coal, P::StoneDark, 2.5f);
    // Only the first entry names std::tuple. It fixes the list's type and the other braces convert
    // to it, so each entry must hold three floats.
    for (auto [x, y, r] : {std::tuple{12.0f, 16.0f, 3.5f}, {22.0f, 14.0f, 3.0f}, {19.0f, 24.0f, 4.0f}}) {
        canvas.Fill(Circle(x, y, r), P::FuelDark);
        // The glow shrinks and moves to the top left with each step. For r 4 the radii are 4, 2.8
        // and 1.2 and the shifts 0, 0.6 and 1.4, so each circle stays inside the first one.
        canvas.Fill(Circle(x - r * 0.15f, y - r * 0.15f, r * 0.7f), P::Fuel);
        canvas.Fill(Circle(x - r * 0.35f, y - r * 0.35f, r * 0.3f), P::FuelLight);
    }
    Drawing::Outlined(canvas, 2);
}

void DrawGoldNugget(Canvas& canvas) {
    Shape lump = Union(Union(Circle(10, 13, 6.5f), Circle(15, 11, 5.5f)), Circle(13, 16, 5));
    Drawing::Shaded(canvas, lump, P::GoldDark, P::Gold, P::GoldLight, 2);
    Drawing::Outlined(canvas, 1.5f);
    Drawing::Glint(canvas, 9, 10, 3);
}

// Used twice: as the 24 pixel gem and, through Doubled, as the 48 pixel currency icon. A change
// here shows in both.
void DrawGem(Canvas& canvas) {
    Drawing::Crystal(canvas, 12, 12, 18, 18, P::GemDark, P::Gem, P::GemLight);
    Drawing::Outlined(canvas, 1.5f);
    Drawing::Glint(canvas, 8, 7, 3);
}

void DrawFuelCan(Canvas& canvas) {
    // The neck goes first, and the can's body, which starts at y 6, covers its lower end.
    canvas.Fill(RoundRect(8, 3, 14, 7, 1.5f), P::MetalDark);
    Drawing::Shaded(canvas, RoundRect(4, 6, 20, 21, 3), P::FuelDark, P::Fuel, P::FuelLight, 2);
    canvas.Fill(Capsule(8, 10, 16, 17, 1.3f), P::FuelLight);
    canvas.Fill(Capsule(16, 10, 8, 17, 1.3f), P::FuelLight);
    Drawing::Outlined(canvas, 1.5f);
}

void DrawBeetleTreasure(Canvas& canvas) {
    // The crystal and the nugget are painted before the chest, whose top edge at y 9 hides their
    // lower parts so they seem to stick out of it.
    Drawing::Crystal(canvas, 8, 7, 7, 8, P::GemDark, P::Gem, P::GemLight);
    Nugget(canvas, 15, 7, 3);
    Drawing::Shaded(canvas, RoundRect(3, 9, 21, 21, 2.5f), P::WoodDark, P::Wood, P::EarthRim, 1.5f);
    canvas.Fill(Rect(3, 12, 21, 14), P::Crystal);
    canvas.Fill(RoundRect(10, 11, 14, 16, 1), P::GoldLight);
    Drawing::Outlined(canvas, 1.5f);
    Drawing::Glint(canvas, 7, 5, 2.5f);
}

void DrawDefaultMark(Canvas& canvas) {
    // Radius 8.5 in a 20 pixel sprite leaves exactly the 1.5 pixels the outline takes.
    // DrawHighPriorityMark uses the same disc, so swapping the marks shifts nothing.
    Drawing::Shaded(canvas, Circle(10, 10, 8.5f), P::GoldDark, P::Gold, P::GoldLight, 1.5f);
    // A pick: the head across, the handle down.
    canvas.Fill(Polygon({{4.5f, 8}, {10, 5}, {15.5f, 8}, {10, 6.8f}}), P::Outline);
    canvas.Fill(Capsule(10, 6.5f, 10, 15, 1.2f), P::Outline);
    Drawing::Outlined(canvas, 1.5f);
}

void DrawHighPriorityMark(Canvas& canvas) {
    Drawing::Shaded(canvas, Circle(10, 10, 8.5f), P::FuelDark, P::Danger, P::ImpLight, 1.5f);
    // The stroke's round end reaches y 12.6 and the dot starts at 13.2, which leaves a narrow gap
    // between them.
    canvas.Fill(Capsule(10, 5, 10, 11, 1.6f), P::White);
    canvas.Fill(Circle(10, 14.8f, 1.6f), P::White);
    Drawing::Outlined(canvas, 1.5f);
}

// Currency icons at 48 x 48: the gems' drawings doubled where a gem stands
// for the currency, so the counter shows what the collectors carry.
template <void (*Gem)(Canvas&)>
void Doubled(Canvas& canvas) {
    // The view must be set before the drawing runs. It doubles every position, so a gem centred at
    // (12, 12) in its 24 pixel sprite lands on (24, 24) in the 48 pixel icon.
    canvas.SetView(2, 0, 0);
    Gem(canvas);
}

void DrawCoin(Canvas& canvas) {
    Drawing::Shaded(canvas, Circle(24, 24, 20), P::GoldDark, P::Gold, P::GoldLight, 3);
    // Ring and star use only the dark tone, without lit rims, so they look stamped into the coin.
    canvas.Fill(Ring(24, 24, 15, 13), P::GoldDark);
    canvas.Fill(Star(24, 24.5f, 5, 9, 4), P::GoldDark);
    Drawing::Outlined(canvas, 2.5f);
    Drawing::Glint(canvas, 15, 14, 5);
}

void DrawCrystal(Canvas& canvas) {
    Drawing::Crystal(canvas, 24, 24, 34, 40, P::CrystalDark, P::Crystal, P::CrystalLight);
    Drawing::Outlined(canvas, 2.5f);
    Drawing::Glint(canvas, 16, 10, 5);
}

void DrawOre(Canvas& canvas) {
    // Reuses the mine's boulder shape, moved and enlarged for a 48 pixel icon, with rust spots in
    // place of nuggets.
    Drawing::Shaded(canvas, Boulder(24, 26, 17), P::StoneDark, P::Stone, P::StoneLight, 3);
    for (auto [x, y, r] : {std::tuple{15.0f, 22.0f, 3.5f}, {28.0f, 18.0f, 3.0f}, {26.0f, 32.0f, 4.0f}})
        canvas.Fill(Circle(x, y, r), P::IronRust);
    Drawing::Outlined(canvas, 2.5f);
}

void DrawCoal(Canvas& canvas) {
    Shape lump = Polygon({{6, 30}, {14, 12}, {30, 8}, {42, 20}, {40, 38}, {22, 42}});
    Drawing::Shaded(canvas, lump, P::CoalDark, P::Coal, P::Stone, 3);
    // One lighter facet inside the lump breaks up the near-black face.
    canvas.Fill(Polygon({{16, 16}, {28, 13}, {22, 24}}), P::StoneDark);
    Drawing::Outlined(canvas, 2.5f);
}

void DrawIron(Canvas& canvas) {
    Shape ingot = Polygon({{4, 36}, {12, 16}, {36, 16}, {44, 36}});
    Drawing::Shaded(canvas, ingot, P::IronDark, P::Iron, P::MetalLight, 3);
    // A bright band below the top edge, widening downward like the ingot's slanted sides.
    canvas.Fill(Polygon({{14, 20}, {34, 20}, {36, 24}, {12, 24}}), P::MetalLight);
    Drawing::Outlined(canvas, 2.5f);
}

}  // namespace

// Appends the tiles first, then rocks, dropped gems, currency icons and marks. Tiles and rocks are
// Cell wide and high, gems 24, icons 48 and marks 20, and the draw functions rely on those sizes.
void AddMineArt(std::vector<SpriteEntry>& entries) {
    // Kept apart from the loop because SideName gives an empty string for no open side, which
    // would make the path "tiles/rock-.png".
    entries.push_back(
        {"tiles/rock.png", Cell, Cell, 0.5f, 0.5f, "plain rock tile: packed earth, no open side", [](Canvas& c) {
             DrawTile(c, {false, false, false, false});
         }});
    // Most specific first, the order of a tile rule table.
    const Sides order[] = {
        {true, true, true, true},                                                               // nesw
        {true, true, true, false},   {true, true, false, true},   {true, false, true, true},    // nes, new, nsw
        {false, true, true, true},                                                              // esw
        {true, true, false, false},  {true, false, false, true},  {false, true, true, false},   // ne, nw, es
        {false, false, true, true},                                                             // sw
        {true, false, true, false},  {false, true, false, true},                                // ns, ew
        {true, false, false, false}, {false, true, false, false}, {false, false, true, false},  // n, e, s
        {false, false, false, true},                                                            // w
    };
    // The table holds the 15 combinations with at least one open side: one with four, four with
    // three, six with two and four with one. Together with the plain tile above, all 16 are
    // covered.
    for (Sides sides : order) {
        std::string name = SideName(sides);
        // The lambda copies `sides`, because it is called after the loop variable is gone and a
        // reference would dangle.
        entries.push_back({"tiles/rock-" + name + ".png", Cell, Cell, 0.5f, 0.5f,
                           "rock tile with a lit lip on each open side: " + name,
                           [sides](Canvas& c) { DrawTile(c, sides); }});
    }
    entries.push_back({"tiles/fog.png", Cell, Cell, 0.5f, 0.5f, "fog of war: an almost black cell", DrawFog});
    entries.push_back({"tiles/tunnel.png", Cell, Cell, 0.5f, 0.5f, "a dug, walkable cell: dark back wall", DrawTunnel});
    entries.push_back({"rocks/dirt.png", Cell, Cell, 0.5f, 0.5f, "neutral dirt rock (over the tile)", DrawDirtRock});
    entries.push_back({"rocks/stone.png", Cell, Cell, 0.5f, 0.5f, "\"Stone\": cracked grey boulder", DrawStoneRock});
    entries.push_back(
        {"rocks/gold.png", Cell, Cell, 0.5f, 0.5f, "\"GoldRock\": earth with gold nuggets", DrawGoldRock});
    entries.push_back({"rocks/gem.png", Cell, Cell, 0.5f, 0.5f, "\"GemRock\": stone with green crystals", DrawGemRock});
    entries.push_back({"rocks/fuel.png", Cell, Cell, 0.5f, 0.5f, "\"FuelRock\": coal with glowing fuel", DrawFuelRock});
    entries.push_back({"gems/gold-nugget.png", 24, 24, 0.5f, 0.5f, "\"GoldNugget\": gold nugget", DrawGoldNugget});
    entries.push_back({"gems/gem.png", 24, 24, 0.5f, 0.5f, "\"Gem\": green gem", DrawGem});
    entries.push_back({"gems/fuel.png", 24, 24, 0.5f, 0.5f, "\"Fuel\" and \"BeetleFuel\": fuel can", DrawFuelCan});
    entries.push_back({"gems/beetle-treasure.png", 24, 24, 0.5f, 0.5f,
                       "\"BeetleTreasure\": a chest with a gem and gold", DrawBeetleTreasure});
    entries.push_back({"icons/coin.png", 48, 48, 0.5f, 0.5f, "\"soft-currency\" coin; text tag {coin}", DrawCoin});
    entries.push_back(
        {"icons/crystal.png", 48, 48, 0.5f, 0.5f, "\"hard-currency\" crystal; text tag {crystal}", DrawCrystal});
    // Doubled takes the whole drawing of a 24 pixel gem, so the 48 by 48 size here must stay twice
    // the size of that gem's entry.
    entries.push_back(
        {"icons/gold.png", 48, 48, 0.5f, 0.5f, "\"currency-1\" gold; text tag {gold}", Doubled<DrawGoldNugget>});
    entries.push_back({"icons/gem.png", 48, 48, 0.5f, 0.5f, "\"currency-2\" gem; text tag {gem}", Doubled<DrawGem>});
    entries.push_back(
        {"icons/fuel.png", 48, 48, 0.5f, 0.5f, "\"currency-3\" fuel; text tag {fuel}", Doubled<DrawFuelCan>});
    entries.push_back({"icons/ore.png", 48, 48, 0.5f, 0.5f, "\"currency-4\" ore; text tag {ore}", DrawOre});
    entries.push_back({"icons/coal.png", 48, 48, 0.5f, 0.5f, "\"currency-5\" coal; text tag {coal}", DrawCoal});
    entries.push_back({"icons/iron.png", 48, 48, 0.5f, 0.5f, "\"currency-6\" iron; text tag {iron}", DrawIron});
    entries.push_back(
        {"marks/default.png", 20, 20, 0.5f, 0.5f, "default dig mark: yellow disc with a pick", DrawDefaultMark});
    entries.push_back({"marks/high-priority.png", 20, 20, 0.5f, 0.5f, "high-priority mark: red disc with \"!\"",
                       DrawHighPriorityMark});
}

}  // namespace Halvex::Cragwight::Tools::Artgen
