#include "scenes_ui/ui/widgets/KeyedImageView.h"

#include <utility>

#include "platform/engine/os/KeyedSpriteLoader.h"

namespace Halvex::UI {

using Platform::Engine::Color;
using Platform::Engine::Image;

void KeyedImageView::Reset() {
    ReactiveAssetReferenceComponent::Reset();
    image = Platform::Engine::Handle<Image>(GetComponentInChildren<Image>(Platform::Engine::IncludeInactive::Yes));
}

void KeyedImageView::OnModelChanged(const Platform::Runtime::ObjectPtr& key) {
    // Without this, a slow load for an earlier key could finish late and overwrite the newer key's
    // sprite.
    StopLoad();
    loadRoutine = StartRoutine(Load(key));
}

void KeyedImageView::OnDisable() {
    ReactiveAssetReferenceComponent::OnDisable();
    ReleaseLoad();
}

void KeyedImageView::StopLoad() {
    if (loadRoutine) StopRoutine(loadRoutine);
    loadRoutine = {};
}

void KeyedImageView::ReleaseLoad() {
    if (loadHandler) loadHandler->Release();
    loadHandler = nullptr;
}

void KeyedImageView::ShowPreloading(Image& target) const {
    if (oldSprite && showOldImageWhileLoading) {
        target.sprite = oldSprite;
        target.color = Color::White();
        target.SetEnabled(true);
    } else {
        target.sprite = placeholderSprite;
        target.color = placeholderColor;
        target.SetEnabled(usePlaceholder);
    }
}

Platform::Engine::Routine KeyedImageView::Load(Platform::Runtime::ObjectPtr key) {
    if (loadingIndicator) loadingIndicator->SetActive(true);
    if (image) ShowPreloading(*image);
    for (auto& secondary : secondaryImages)
        if (secondary) ShowPreloading(*secondary);
    ReleaseLoad();
    loadHandler = Platform::Engine::KeyedSpriteLoader::Of(GetEngine()).LoadSpriteAsync(key);
    // Held here too: the view may release its handle (disable) while this
    // routine still waits on the operation.
    std::shared_ptr<Platform::Engine::KeyedSpriteLoad> load = loadHandler;
    co_yield std::static_pointer_cast<Platform::Engine::IAsyncOperation>(load);

    if (loadingIndicator) loadingIndicator->SetActive(false);
    Platform::Engine::SpritePtr sprite = load->Result();
    // A null sprite or a zero height leaves the fitter's ratio as it was, which also avoids
    // dividing by zero. A sprite of 200 by 100 gives 2.
    if (aspectRatioFitter && sprite && sprite->Height() != 0)
        aspectRatioFitter->aspectRatio = sprite->Width() / sprite->Height();
    if (image) {
        image->sprite = sprite;
        image->color = Color::White();
        image->SetEnabled(true);
    }
    // Kept for ShowPreloading in the next load; a null result makes that load fall back to the
    // placeholder.
    oldSprite = sprite;
    currentSprite->SetValue(sprite);
    for (auto& secondary : secondaryImages) {
        if (!secondary) continue;
        secondary->sprite = sprite;
        secondary->SetEnabled(true);
    }
}

}  // namespace Halvex::UI
