/*
 * Edits a short text from polled key presses and mirrors it in a label. Update works only while
 * the field is interactable and selected, and its edits go through SetText, which stores the text,
 * refreshes the label and then raises the change event.
 */
#include "platform/engine/ui/InputField.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/KeyCode.h"

namespace Platform::Engine {

void InputField::SetText(std::string_view value) {
    // The copy must come before text is replaced, because value may point into text itself, as it
    // does for backspace.
    std::string next(value.substr(0, characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : 0));
    const bool changed = next != text;
    text = std::move(next);
    Show();
    // Raised last, so handlers find the new text already stored and shown.
    if (changed) onValueChanged.Raise(text);
}

bool InputField::IsFocused() const {
    EventSystem* system = EventSystem::Current(GetEngine());
    return system != nullptr && system->CurrentSelectedGameObject() == &GetGameObject();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::Update() {
    if (!IsInteractable() || !IsFocused()) return;
    const Input& input = Input::Of(GetEngine());
    for (int digit = 0; digit <= 9; ++digit) {
        // Relies on the ten digit key codes being consecutive from Alpha0. Several keys pressed in
        // one frame are typed in digit order, not in the order they were pressed.
        if (input.GetKeyDown(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + digit)))
            Type(static_cast<char>('0' + digit));
    }
    if (input.GetKeyDown(KeyCode::Minus)) Type('-');
    if (input.GetKeyDown(KeyCode::Period)) Type('.');
    if (input.GetKeyDown(KeyCode::Backspace) && !text.empty())
        SetText(std::string_view(text).substr(0, text.size() - 1));
}

void InputField::Type(char character) {
    if (characterLimit > 0 && static_cast<int>(text.size()) >= characterLimit) return;
    SetText(text + character);
}

void InputField::Show() {
    if (Label* label = textComponent.Get()) label->SetText(text.empty() ? placeholder : text);
}

}  // namespace Platform::Engine
