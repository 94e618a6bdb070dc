#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Handle.h"
#include "platform/engine/ui/Color.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/IObservable.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tweening/Tween.h"
#include "scenes_ui/ui/TextForm.h"
#include "scenes_ui/ui/TextViewBase.h"

namespace Halvex::UI {

// The label component that presenters write to.
class TextView : public TextViewBase {
public:
    // Argument 0.
    void Set(std::string_view value) { SetText(value, 0); }
    void Set(std::string_view value, int argumentIndex) { SetText(value, argumentIndex); }
    void Set(const char* value) { SetText(value == nullptr ? std::string_view() : std::string_view(value), 0); }
    void Set(const char* value, int argumentIndex) {
        SetText(value == nullptr ? std::string_view() : std::string_view(value), argumentIndex);
    }
    void Set(const std::string& value) { SetText(value, 0); }
    void Set(const std::string& value, int argumentIndex) { SetText(value, argumentIndex); }

    // A value's own text form (a number, a date, a big number ...) at the
    // index; a null object has none (NullReferenceException).
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) void Set(const T& value, int argumentIndex) {
        SetText(ToText(value), argumentIndex);
    }

    // Follows the stream: each value's text form goes to the index. The
    // caller owns the subscription; values that arrive after the view was
    // destroyed are dropped, so the subscription may outlive the view.
    template <class T>
    Platform::Reactive::DisposablePtr Set(const Platform::Reactive::ObservablePtr<T>& values, int argumentIndex) {
        if (!values) throw Platform::Runtime::ArgumentNullException("text");
        return values->Subscribe([view = Platform::Engine::Handle<TextView>(this), argumentIndex](const T& value) {
            if (TextView* live = view.Get()) live->SetText(ToText(value), argumentIndex);
        });
    }

    // Renders the format with `texts` as the whole argument list; the stored
    // arguments stay as they were.
    void Set(std::span<const std::string> texts) { SetText(texts); }
    void Set(std::initializer_list<std::string> texts) {
        SetText(std::span<const std::string>(texts.begin(), texts.size()));
    }

    void SetFormatString(std::string_view newFormat, int newFormatArgumentCount) {
        SetFormat(newFormat, newFormatArgumentCount);
    }
    void Clear() { ClearAll(); }
    void SetColor(Platform::Engine::Color color) { SetTextColor(color); }
    Platform::Engine::Color GetColor() const { return GetTextColor(); }
    void SetOpacity(float opacity) { SetTextOpacity(opacity); }

    // Moves the label's colour from its value when the tween begins (the next
    // frame) to `color` over `duration` seconds of game time, eased out-quad:
    // a tween of the tweening layer (Tweens::ColorTo), so Kill stops it
    // where it is, and a destroyed label ends it.
    Platform::Tweening::Tween DOColor(Platform::Engine::Color color, float duration);
};

}  // namespace Halvex::UI
