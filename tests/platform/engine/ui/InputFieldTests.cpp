/*
 * Drives a numeric text field with queued clicks and key presses and checks both the stored text
 * and what the label shows. The fixture puts the field, its image and its label into the scene and
 * records each reported text in a list. Keys count after a click has focused the field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/KeyCode.h"
#include "platform/engine/ui/Label.h"
#include "tests/platform/engine/ui/UiScene.h"

namespace Platform::Engine::Testing {
namespace {

struct InputFieldTest : UiScene, ::testing::Test {
    InputFieldTest() {
        RectTransform& rect = AddRect("Field", 10, 10, 180, 40);
        rect.GetGameObject().AddComponent<Image>();
        label = &rect.GetGameObject().CreateChild("Text").AddComponent<Label>();
        field = &rect.GetGameObject().AddComponent<InputField>();
        field->textComponent = *label;
        field->placeholder = "0";
        field->characterLimit = 5;
        changes = field->onValueChanged.Add([this](const std::string& text) { seen.push_back(text); });
    }
    // The handler writes to the list in this object, which is destroyed before the base scene, so
    // the subscription has to end first.
    ~InputFieldTest() override { changes->Dispose(); }

    // Down and up are queued together and handled by one step, so each call stands for one
    // complete keystroke within a frame.
    void Press(KeyCode key) {
        GetInput().QueueKeyDown(key);
        GetInput().QueueKeyUp(key);
        Step();
    }

    Label* label = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> seen;
    Reactive::DisposablePtr changes;
};

TEST_F(InputFieldTest, TypesOnlyWhileSelectedAndKeepsToItsLimit) {
    Step();
    EXPECT_EQ(label->Text(), "0") << "the placeholder while empty";
    Press(KeyCode::Alpha4);
    EXPECT_EQ(field->Text(), "") << "not selected";

    Click({50, 30});
    ASSERT_TRUE(field->IsFocused());
    // The first five keys fill the limit with -1.50, so the 7 that follows is dropped.
    for (KeyCode key : {KeyCode::Minus, KeyCode::Alpha1, KeyCode::Period, KeyCode::Alpha5, KeyCode::Alpha0,
                        KeyCode::Alpha7, KeyCode::A})
        Press(key);
    EXPECT_EQ(field->Text(), "-1.50") << "letters type nothing, five characters at most";
    EXPECT_EQ(label->Text(), "-1.50");
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->Text(), "-1.5");
    EXPECT_EQ(seen.back(), "-1.5");

    // Text set from code refreshes the label as typing does, and an empty text brings the
    // placeholder back.
    field->SetText("");
    EXPECT_EQ(label->Text(), "0");
}

}  // namespace
}  // namespace Platform::Engine::Testing
