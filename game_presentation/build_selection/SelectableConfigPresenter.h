#pragma once

#include <memory>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game_presentation/sprites/GameSprites.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/reactive/CompositeDisposable.h"

namespace Halvex::Cragwight::Presentation {

// One entry of a build pop-up's list: the picture of a configuration, a
// highlight while it is the controller's choice, and a click that chooses
// it, or clears the choice when it is already chosen.
//
// Selection (a traits type) names the configuration and controller types
// and how a controller's choice is read and made:
//   using Config; using Controller;
//   static ReadOnlyReactivePropertyPtr<std::shared_ptr<const Config>> Selected(Controller&);
//   static void Select(Controller&, std::shared_ptr<const Config>);
//   static const std::string& Picture(const Config&);
template <class Selection>
class SelectableConfigPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<typename Selection::Config> {
public:
    using Config = typename Selection::Config;
    using Controller = typename Selection::Controller;

    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<Controller>> controller;
    Platform::Engine::Handle<Platform::Engine::Image> icon;
    Platform::Engine::Handle<Platform::Engine::Button> button;
    Platform::Engine::Handle<Platform::Engine::Image> selectedImage;

protected:
    void OnModelChanged(const std::shared_ptr<Config>& config) override {
        std::shared_ptr<Controller> current = controller ? controller->Value() : nullptr;
        if (!current) throw Platform::Runtime::NullReferenceException("A build pop-up entry has no controller");
        if (auto* image = icon.Get())
            image->sprite =
                GameSprites::Of(Platform::Engine::Engine::RequireCurrent()).World(Selection::Picture(*config));
        std::weak_ptr<Controller> weak = current;
        std::weak_ptr<const Config> shown = config;
        if (auto* live = button.Get()) {
            this->ModelSubscriptions().Add(live->OnClickAsObservable()->Subscribe([weak, shown] {
                std::shared_ptr<Controller> owner = weak.lock();
                std::shared_ptr<const Config> entry = shown.lock();
                if (!owner || !entry) return;
                const bool chosen = Selection::Selected(*owner)->Value() == entry;
                Selection::Select(*owner, chosen ? nullptr : entry);
            }));
        }
        this->ModelSubscriptions().Add(
            Selection::Selected(*current)->Subscribe([this, shown](const std::shared_ptr<const Config>& selected) {
                if (auto* image = selectedImage.Get()) image->SetEnabled(selected && selected == shown.lock());
            }));
    }
};

}  // namespace Halvex::Cragwight::Presentation
