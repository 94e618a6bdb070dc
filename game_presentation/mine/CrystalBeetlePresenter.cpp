/*
 * Shows or hides the beetle as its activity changes, taking a new cell and health controller at
 * each appearance.
 */
#include "game_presentation/mine/CrystalBeetlePresenter.h"

#include <memory>

namespace Halvex::Cragwight::Mine::Presentation {

void CrystalBeetlePresenter::OnModelChanged(const CrystalBeetleControllerPtr& beetle) {
    std::weak_ptr<ICrystalBeetleController> weak = beetle;
    ModelSubscriptions().Add(beetle->IsActive()->Subscribe([this, weak](bool active) {
        CrystalBeetleControllerPtr live = weak.lock();
        if (!live) return;
        if (auto* handler = beetleActiveHandler.Get()) handler->SetActive(active);
        // Going inactive leaves position and health untouched, so the hiding animations play where
        // the beetle last was.
        if (!active) return;
        const Cell cell = live->Position();
        if (auto* transform = beetlePosition.Get())
            transform->SetPosition({static_cast<float>(cell.x), static_cast<float>(cell.y), 0});
        if (auto* health = healthPresenter.Get()) health->Model()->Set(live->Health());
    }));
}

}  // namespace Halvex::Cragwight::Mine::Presentation
