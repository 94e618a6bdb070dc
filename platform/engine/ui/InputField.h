#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Handle.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/reactive/Event.h"

namespace Platform::Engine {

// A one-line field for short numbers: a press selects it, and while it is
// the event system's selected object the digit keys, minus and period type
// into it and backspace removes the last character. The text shows in
// `textComponent` (the placeholder text while it is empty).
class InputField : public Selectable {
public:
    Handle<Label> textComponent;
    std::string placeholder;
    int characterLimit = 24;
    Reactive::Event<const std::string&> onValueChanged;

    const std::string& Text() const { return text; }
    // Stores and shows the text (cut to the limit); raises onValueChanged
    // when it changed.
    void SetText(std::string_view value);
    bool IsFocused() const;

protected:
    void Start() override { Show(); }
    void Update() override;
    void OnEnable() override;

private:
    void Show();
    void Type(char character);

    std::string text;
};

}  // namespace Platform::Engine
