#pragma once

#include <memory>

#include "game/characters/ICollectorCharacter.h"
#include "game/characters/IMinerCharacter.h"
#include "game/pooling/ModelPresenterTemplate.h"
#include "platform/engine/GameObject.h"

namespace Halvex::Cragwight::Characters::Presentation {

// Where the pictures of the world sit in the draw order (higher on top); the
// templates of the world's models share it.
struct WorldSortingOrder {
    static constexpr int Tiles = 0;
    static constexpr int Rocks = 1;
    static constexpr int Buildings = 2;
    static constexpr int Base = 3;
    static constexpr int Gems = 4;
    static constexpr int Workers = 5;
    static constexpr int Carried = 6;
    static constexpr int Turrets = 7;
    static constexpr int Monsters = 8;
    static constexpr int Projectiles = 9;
};

// The worker templates, as the worker factory instantiates them (bound
// under "Miner" and "Collector"):
// - "Miner": MinerCharacterPresenter on the root, handing the miner to the
//   root's CharacterMovementPresenter and CharacterHealthPresenter; "Idle"
//   (the bobbing transform) holds "Sprite" (characters/miner.png, turned by
//   the movement presenter); "Tool" (characters/miner-tool.png) is swung by
//   the miner presenter; "Health" is the bar.
// - "Collector": CollectorCharacterPresenter likewise, with "Carried" below
//   "Sprite" for the gem it carries (hidden until the first one).
void BuildMinerTemplate(Platform::Engine::GameObject& root);
void BuildCollectorTemplate(Platform::Engine::GameObject& root);

std::shared_ptr<ModelPresenterTemplate<IMinerCharacter>> MakeMinerTemplate();
std::shared_ptr<ModelPresenterTemplate<ICollectorCharacter>> MakeCollectorTemplate();

}  // namespace Halvex::Cragwight::Characters::Presentation
