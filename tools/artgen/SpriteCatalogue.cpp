/*
 * Collects the sprite entries once and derives every output from that one list: single pictures,
 * the Markdown table, the contact sheet and the files on disk. Draw turns an entry into an image
 * by running its draw function on a new canvas, and both ContactSheet and WriteAll go through it,
 * so they show the same pixels. The order of the list sets the order of table rows and sheet
 * cells.
 */
#include "tools/artgen/SpriteCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/engine/render/Png.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Cragwight::Tools::Artgen {

namespace {

std::string Fraction(float value) {
    char text[16];
    // %g drops trailing zeros, so 0.25 prints as 0.25 where std::to_string would give 0.250000.
    // Its six significant digits fit the 16-byte buffer even with a sign and exponent.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

const std::vector<SpriteEntry>& SpriteCatalogue::Entries() {
    // Built on the first call and kept for the whole run, so returned references stay valid.
    // Reordering the Add calls reorders the catalogue.
    static const std::vector<SpriteEntry> entries = [] {
        std::vector<SpriteEntry> all;
        AddMineArt(all);
        AddCharacterArt(all);
        AddDefenceArt(all);
        AddBuildingArt(all);
        AddInterfaceArt(all);
        return all;
    }();
    return entries;
}

Platform::Engine::Render::RgbaImage SpriteCatalogue::Draw(const SpriteEntry& entry) {
    Canvas canvas(entry.width, entry.height);
    entry.draw(canvas);
    return canvas.ToImage();
}

std::string SpriteCatalogue::Markdown() {
    std::string text =
        "# Sprite catalogue\n"
        "\n"
        "Every picture of the game, drawn by `tools/artgen` from shapes and one palette. This file is written by the\n"
        "generator with the pictures: remake both with `scripts/make-sprites.sh` (or\n"
        "`build/tools/artgen/cragwight_artgen assets/sprites`); a test checks that the files are what the generator "
        "draws.\n"
        "Names are paths below `assets/sprites/`: configs and presenters reference them exactly as written here.\n"
        "\n"
        "World sprites are drawn at 36 pixels per world unit (a mine cell is 36 x 36 and about 35 px on the 540 x 960\n"
        "screen): give their `Sprite` a `pixelsPerUnit` of 36. Interface sprites are for the canvas (reference\n"
        "1080 x 1920) and are stretched to their rect. The pivot is the centre unless the table gives one (fractions\n"
        "from the bottom-left corner). Characters, monsters and the beetle face left; turret barrels and the base\n"
        "cannon point up (+y) at rotation 0. Tiles: the suffix lists the open (walkable) neighbours in N, E, S, W\n"
        "order; a tile rule table from most specific to least is nesw; nes, new, nsw, esw; ne, nw, es, sw; ns, ew;\n"
        "n, e, s, w; then the plain tile with every flag false.\n"
        "\n"
        "| name | size | pivot | shows |\n"
        "|---|---|---|---|\n";
    for (const SpriteEntry& entry : Entries()) {
        // Exact comparison works because 0.5 has an exact float value and is the default pivot;
        // centred entries get an empty pivot column.
        bool centred = entry.pivotX == 0.5f && entry.pivotY == 0.5f;
        text += "| " + entry.name + " | " + std::to_string(entry.width) + "x" + std::to_string(entry.height) + " | " +
                (centred ? std::string() : "(" + Fraction(entry.pivotX) + ", " + Fraction(entry.pivotY) + ")") + " | " +
                entry.shows + " |\n";
    }
    return text;
}

Platform::Engine::Render::RgbaImage SpriteCatalogue::ContactSheet(int scale) {
    constexpr int Columns = 10, Gap = 6;
    int cell = 0;
    for (const SpriteEntry& entry : Entries()) cell = std::max({cell, entry.width, entry.height});
    // Cells are square and sized for the longest side of any sprite: a longest side of 100 at
    // scale 3 gives 306 pixels, gap included.
    cell = cell * scale + Gap;
    const int count = static_cast<int>(Entries().size());
    // The row count rounds up, so 25 sprites take (25 + 9) / 10 = 3 rows.
    Platform::Engine::Render::RgbaImage sheet(Columns * cell, (count + Columns - 1) / Columns * cell);
    for (int y = 0; y < sheet.Height(); ++y) {
        for (int x = 0; x < sheet.Width(); ++x) {
            std::uint8_t* p = sheet.Row(y) + static_cast<std::size_t>(x) * 4;
            // Squares of 8 pixels in two close greys make transparent areas visible.
            std::uint8_t grey = ((x / 8 + y / 8) % 2 == 0) ? 96 : 112;
            p[0] = p[1] = p[2] = grey;
            p[3] = 255;
        }
    }
    for (int i = 0; i < count; ++i) {
        Platform::Engine::Render::RgbaImage picture = Draw(Entries()[static_cast<std::size_t>(i)]);
        // Half the gap goes before the picture on each axis. With 306-pixel cells, sprite 12 sits
        // in column 2, row 1, at left 615 and top 309.
        int left = i % Columns * cell + Gap / 2, top = i / Columns * cell + Gap / 2;
        for (int y = 0; y < picture.Height() * scale; ++y) {
            for (int x = 0; x < picture.Width() * scale; ++x) {
                // Integer division repeats each source pixel `scale` times both ways, keeping
                // edges hard.
                const std::uint8_t* s = picture.At(x / scale, y / scale);
                std::uint8_t* d = sheet.Row(top + y) + static_cast<std::size_t>(left + x) * 4;
                // Blends the sprite over the grey by its alpha: 200 at alpha 128 over 96 gives
                // (200 * 128 + 96 * 127) / 255 = 148. The sheet's own alpha is left at 255.
                for (int k = 0; k < 3; ++k) d[k] = static_cast<std::uint8_t>((s[k] * s[3] + d[k] * (255 - s[3])) / 255);
            }
        }
    }
    return sheet;
}

void SpriteCatalogue::WriteAll(const std::filesystem::path& folder) {
    for (const SpriteEntry& entry : Entries()) {
        std::filesystem::path path = folder / entry.name;
        // An entry name may contain subfolders, so the parent is made per sprite; folders that
        // already exist are no error.
        std::filesystem::create_directories(path.parent_path());
        Platform::Engine::Render::Png::WriteFile(path.string(), Draw(entry));
    }
    // Opened only after the pictures, so an exception while drawing or writing one leaves the
    // previous catalogue untouched. Binary mode keeps line ends as \n on every platform, making
    // the bytes the same everywhere.
    std::ofstream out(folder / "CATALOGUE.md", std::ios::binary | std::ios::trunc);
    out << Markdown();
    if (!out) throw Platform::Runtime::IOException("Cannot write " + (folder / "CATALOGUE.md").string());
}

}  // namespace Halvex::Cragwight::Tools::Artgen
