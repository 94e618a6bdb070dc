/*
 * Small helpers that switch objects on and off, set a countdown and fetch the clock, tolerating
 * unset views but not a missing clock.
 */
#pragma once

#include <memory>

#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "core/time/ITimeProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/runtime/TimeSpan.h"
#include "scenes_ui/ui/TimeSpanView.h"

namespace Halvex::Shop::Presentation::RequirementCountdowns {

// The two requirement presenters share these steps.
void Show(const Platform::Engine::Handle<Platform::Engine::GameObject>& object, bool shown);
void Count(const Platform::Engine::Handle<UI::TimeSpanView>& view, Platform::Runtime::TimeSpan timeLeft);
// Throws NullReferenceException when the asset is unset or holds no clock. The reference carries
// no ownership.
TimeProviders::ITimeProvider& Clock(
    const std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<TimeProviders::ITimeProvider>>& timeProvider);

}  // namespace Halvex::Shop::Presentation::RequirementCountdowns
