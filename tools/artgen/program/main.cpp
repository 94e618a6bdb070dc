// Draws every sprite of the game and writes it, with the catalogue, below
// the folder given (assets/sprites of the repository).

#include <exception>
#include <iostream>
#include <string_view>

#include "platform/engine/render/Png.h"
#include "tools/artgen/SpriteCatalogue.h"

// Chooses between the contact sheet and the full export by argument count, and reports through the
// exit code: 0 for success, 1 when drawing or writing throws, 2 for wrong usage.
int main(int argc, char** argv) {
    using Halvex::Cragwight::Tools::Artgen::SpriteCatalogue;
    const std::string_view usage =
        "Usage: cragwight_artgen OUTPUT_FOLDER       (the repository's assets/sprites)\n"
        "       cragwight_artgen --sheet FILE.png    (every sprite enlarged on one picture)\n";
    // argc counts the program name, so 3 means the option and a file name.
    if (argc == 3 && std::string_view(argv[1]) == "--sheet") {
        try {
            Platform::Engine::Render::Png::WriteFile(argv[2], SpriteCatalogue::ContactSheet(3));
        } catch (const std::exception& failure) {
            std::cerr << "cragwight_artgen: " << failure.what() << "\n";
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        std::cerr << usage;
        return 2;
    }
    try {
        // Creates missing folders itself, so the output folder need not exist beforehand.
        Halvex::Cragwight::Tools::Artgen::SpriteCatalogue::WriteAll(argv[1]);
    } catch (const std::exception& failure) {
        std::cerr << "cragwight_artgen: " << failure.what() << "\n";
        return 1;
    }
    // Reached only when WriteAll returned normally; Entries() hands back the list already built,
    // so nothing is redrawn.
    std::cout << Halvex::Cragwight::Tools::Artgen::SpriteCatalogue::Entries().size() << " sprites written to "
              << argv[1] << "\n";
    return 0;
}
