/*
 * Links the menu's fields and buttons to the clock's debug offset and the engine's time scale.
 * OnEnable fills both fields from the current values and makes the subscriptions, which OnDisable
 * clears, so enabling again does not double a click. The apply methods read the fields back
 * through Parsed, and ShowTime refreshes the shown times at each update.
 */
#include "game_presentation/debug/DebugMenuTime.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/time/TimeProvider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scenes/ApplicationQuit.h"
#include "platform/runtime/Exceptions.h"
#include "platform/text/NumberFormat.h"

namespace Halvex::Cragwight::DebugControls {

namespace {

// No value stands for a dead field or text that does not parse, which keeps a typed 0 apart from a
// mistake.
template <class T, class Parse>
std::optional<T> Parsed(const Platform::Engine::Handle<Platform::Engine::InputField>& field, Parse parse) {
    const Platform::Engine::InputField* live = field.Get();
    if (live == nullptr) return std::nullopt;
    try {
        return parse(live->Text());
    } catch (const Platform::Runtime::FormatException&) {
    } catch (const Platform::Runtime::OverflowException&) {
    }
    return std::nullopt;
}

}  // namespace

void DebugMenuTime::OnEnable() {
    // The debug offset is reached through the concrete TimeProvider, so with another kind of
    // clock, or none, the field shows 0.
    auto clock = timeProvider ? std::dynamic_pointer_cast<TimeProviders::TimeProvider>(timeProvider->Value()) : nullptr;
    const double hours = clock ? clock->DebugSystemTimeOffset().TotalHours() : 0.0;
    if (auto* field = debugHoursInput.Get()) field->SetText(Platform::Text::ShortestText(hours));
    if (auto* field = debugTimeScaleInput.Get())
        field->SetText(Platform::Text::ShortestText(GetEngine().Time().TimeScale()));
    // The callbacks hold a bare this and must not outlive the component; keeping them in
    // disposables ends them on disable and destroy.
    if (auto* button = applyDebugHoursButton.Get())
        disposables.Add(button->OnClickAsObservable()->Subscribe([this] { ApplyDebugHours(); }));
    if (auto* button = applyDebugTimeScaleButton.Get())
        disposables.Add(button->OnClickAsObservable()->Subscribe([this] { ApplyDebugTimeScale(); }));
    disposables.Add(GetEngine().EveryUpdate().Subscribe([this] { ShowTime(); }));
    ShowTime();
}

void DebugMenuTime::ApplyDebugHours() {
    const std::optional<std::int32_t> hours =
        Parsed<std::int32_t>(debugHoursInput, [](const std::string& text) { return Platform::Text::ParseInt32(text); });
    // Bad text leaves the program running, while 0 is a valid entry that takes the offset away.
    if (!hours) return;
    if (auto clock =
            timeProvider ? std::dynamic_pointer_cast<TimeProviders::TimeProvider>(timeProvider->Value()) : nullptr)
        clock->DebugSetSystemTimeOffset(Platform::Runtime::TimeSpan::FromHours(*hours));
    Quit();
}

void DebugMenuTime::ApplyDebugTimeScale() {
    const std::optional<float> scale =
        Parsed<float>(debugTimeScaleInput, [](const std::string& text) { return Platform::Text::ParseFloat(text); });
    // The engine takes no negative or endless scale.
    if (!scale || !std::isfinite(*scale) || *scale < 0) return;
    GetEngine().Time().SetTimeScale(*scale);
}

void DebugMenuTime::Quit() {
    Platform::Engine::ApplicationQuit::Of(GetEngine()).Quit();
}

void DebugMenuTime::ShowTime() {
    UI::TextView* view = timeTextView.Get();
    auto clock = timeProvider ? timeProvider->Value() : nullptr;
    if (view == nullptr || !clock) return;
    view->Set(clock->GetNow().ToString(), 0);
    view->Set(clock->GetNowUTC().ToString(), 1);
}

}  // namespace Halvex::Cragwight::DebugControls
