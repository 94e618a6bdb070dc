/*
 * Shows either the rest of the day or a flashing zero, chosen anew in UpdateView whenever the day
 * state changes or a level reset has been worked off. UpdateView stops the running flash before it
 * decides, so at most one flash routine is alive. A reset goes through WhenQueueIsEmpty, which
 * updates at once or waits for the presenter queue to drain.
 */
#include "game_presentation/hud/DayTimeProgressPresenter.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/runtime/TimeSpan.h"

namespace Halvex::Cragwight::DayTime::Presentation {

using Platform::Engine::Color;

Color DayTimeProgressPresenter::FlashColor(float elapsed) const {
    // A duration of zero or less skips the fmod, which has no result for a zero divisor, and
    // clamps to the low colour.
    float swing = flashDuration;
    if (flashDuration > 0) {
        // A triangle wave: with 0.8 the swing is 0 at 0 s, 0.4 at 0.4 s, 0.8 at 0.8 s, 0.4 at 1.2
        // s and 0 again at 1.6 s.
        swing = flashDuration - std::abs(std::fmod(elapsed, 2 * flashDuration) - flashDuration);
    }
    const float w = std::clamp(swing, 0.0f, 1.0f);
    const Color& low = timeSpanColorNightLowIntensity;
    const Color& high = timeSpanColorNightHighIntensity;
    return {low.r + (high.r - low.r) * w, low.g + (high.g - low.g) * w, low.b + (high.b - low.b) * w,
            low.a + (high.a - low.a) * w};
}

void DayTimeProgressPresenter::OnModelChanged(const DayTimeControllerPtr& controller) {
    dayTime = controller;
    // Created before the reset subscription below, whose handler uses it without a null check.
    queueWait = std::make_shared<Platform::Reactive::SerialDisposable>();
    ModelSubscriptions().Add(queueWait);
    if (auto level = levelController ? levelController->Value() : nullptr) {
        ModelSubscriptions().Add(level->OnResetLevel()->Subscribe([this](int) { WhenQueueIsEmpty(); }));
    }
    ModelSubscriptions().Add(controller->IsDay()->Subscribe([this](bool) { UpdateView(); }));
}

void DayTimeProgressPresenter::OnModelChangedToNull() {
    StopFlash();
    dayTime.reset();
}

void DayTimeProgressPresenter::WhenQueueIsEmpty() {
    auto queue = presenterActionQueue ? presenterActionQueue->Value() : nullptr;
    if (!queue || queue->IsEmpty()->Value()) {
        // Drops a wait left by an earlier reset, which would otherwise update the view a second
        // time.
        queueWait->SetDisposable(nullptr);
        UpdateView();
        return;
    }
    // The queue publishes its current state at once (false here), then true
    // once the reset's work has all run.
    std::weak_ptr<Platform::Reactive::SerialDisposable> wait = queueWait;
    // The callback lives inside the subscription that queueWait holds, so a shared pointer in it
    // would form a cycle.
    queueWait->SetDisposable(queue->IsEmpty()->Subscribe([this, wait](bool empty) {
        if (!empty) return;
        UpdateView();
        if (auto live = wait.lock()) live->SetDisposable(nullptr);
    }));
}

void DayTimeProgressPresenter::UpdateView() {
    StopFlash();
    UI::TimeSpanView* view = timeSpanView.Get();
    if (view == nullptr || !dayTime) return;
    if (dayTime->IsDay()->Value()) {
        // A 60 second day at progress 0.25 has 60 * 0.75 = 45 seconds left.
        const float seconds = dayTime->Config()->DayDurationSeconds * (1 - dayTime->PhaseProgress()->Value());
        view->SetTimespan(Platform::Runtime::TimeSpan::FromSeconds(seconds), std::span<const std::string>());
        view->SetColor(timeSpanColorDay);
        return;
    }
    view->SetTimespan(Platform::Runtime::TimeSpan(), std::span<const std::string>());
    view->SetColor(timeSpanColorNightHighIntensity);
    // On an inactive object no routine starts, and the zero keeps the high colour.
    if (GetGameObject().ActiveInHierarchy()) flash = StartRoutine(Flash());
}

void DayTimeProgressPresenter::StopFlash() {
    if (flash.IsRunning()) StopRoutine(flash);
    flash = {};
}

Platform::Engine::Routine DayTimeProgressPresenter::Flash() {
    float elapsed = 0;
    for (;;) {
        // Yielding first leaves the colour set by UpdateView in place until the routine is
        // resumed.
        co_yield nullptr;
        elapsed += GetEngine().Time().DeltaTime();
        if (UI::TimeSpanView* view = timeSpanView.Get()) view->SetColor(FlashColor(elapsed));
    }
}

}  // namespace Halvex::Cragwight::DayTime::Presentation
