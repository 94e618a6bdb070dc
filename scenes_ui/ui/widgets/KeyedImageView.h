#pragma once

#include <memory>
#include <vector>

#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/os/KeyedSpriteLoad.h"
#include "platform/engine/ui/AspectRatioFitter.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Object.h"

namespace Halvex::UI {

// An image whose sprite is loaded by key (the model is the asset key): while
// a load runs it shows a placeholder or the previous sprite and an optional
// loading indicator. The loaded asset is held until the next load starts or
// the view is disabled.
class KeyedImageView final : public ReactiveAssets::ReactiveAssetReferenceComponent<Platform::Runtime::Object> {
public:
    // --- Editor-set fields ---
    // Optional.
    Platform::Engine::Handle<Platform::Engine::AspectRatioFitter> aspectRatioFitter;
    bool usePlaceholder = false;
    Platform::Engine::SpritePtr placeholderSprite;
    Platform::Engine::Color placeholderColor = Platform::Engine::Color::White();
    Platform::Engine::Handle<Platform::Engine::Image> image;
    // Optional.
    std::vector<Platform::Engine::Handle<Platform::Engine::Image>> secondaryImages;
    // Optional.
    Platform::Engine::Handle<Platform::Engine::GameObject> loadingIndicator;
    bool showOldImageWhileLoading = false;

    Platform::Reactive::ReadOnlyReactivePropertyPtr<Platform::Engine::SpritePtr> CurrentSprite() const {
        return currentSprite;
    }

    // Editor reset hook: also takes the first image among its children.
    void Reset() override;

protected:
    void OnModelChanged(const Platform::Runtime::ObjectPtr& key) override;
    void OnModelChangedToNull() override { StopLoad(); }
    void OnDisable() override;

private:
    void StopLoad();
    Platform::Engine::Routine Load(Platform::Runtime::ObjectPtr key);
    void ShowPreloading(Platform::Engine::Image& target) const;
    void ReleaseLoad();

    std::shared_ptr<Platform::Reactive::ReactiveProperty<Platform::Engine::SpritePtr>> currentSprite =
        std::make_shared<Platform::Reactive::ReactiveProperty<Platform::Engine::SpritePtr>>(nullptr);
    Platform::Engine::RoutineHandle loadRoutine;
    std::shared_ptr<Platform::Engine::KeyedSpriteLoad> loadHandler;
    Platform::Engine::SpritePtr oldSprite;
};

}  // namespace Halvex::UI
