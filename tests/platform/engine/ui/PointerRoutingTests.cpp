/*
 * Checks how queued pointer and key input reaches buttons, toggles, sliders, scroll views and
 * plain event handlers. Input is put into a queue and takes effect when a frame is stepped, so
 * tests queue, step and then read counters or lists filled by the handlers. Many tests step once
 * before the first input, so that the new scene has been through a frame. Counters and lists are
 * local to a test and captured by reference, while the scene belongs to the fixture and outlives
 * them. No handler may therefore run after its test body has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"
#include "tests/platform/engine/ui/UiScene.h"

namespace Platform::Engine {
namespace {

using Testing::UiScene;

// Writes each pointer event it receives.
class PointerJournal : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    // Keeps a reference to the test's own list, so the list must exist for as long as pointer
    // events can reach this component.
    explicit PointerJournal(std::vector<std::string>& journal) : journal(journal) {}
    void OnPointerDown(PointerEventData&) override { journal.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { journal.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { journal.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { journal.push_back("begin"); }
    void OnDrag(PointerEventData&) override { journal.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { journal.push_back("end"); }

private:
    std::vector<std::string>& journal;
};

class PointerRoutingTest : public UiScene, public ::testing::Test {
protected:
    // The image gives the button a graphic for the pointer to hit. The counter is captured by
    // reference and must outlive the last click.
    Button& AddButton(GameObject& parent, std::string name, float x, float y, float w, float h, int& clicks) {
        RectTransform& rect = AddRect(parent, std::move(name), x, y, w, h);
        rect.GetGameObject().AddComponent<Image>();
        auto& button = rect.GetGameObject().AddComponent<Button>();
        button.onClick.Add([&clicks] { ++clicks; });
        return button;
    }
    Button& AddButton(std::string name, float x, float y, float w, float h, int& clicks) {
        return AddButton(*canvasObject, std::move(name), x, y, w, h, clicks);
    }
};

TEST_F(PointerRoutingTest, AClickOnAButtonFiresItsEventOnceAndElsewhereNothing) {
    int clicks = 0;
    Button& button = AddButton("Play", 50, 50, 100, 40, clicks);
    int observed = 0;
    auto subscription = button.OnClickAsObservable()->Subscribe([&observed](Runtime::Unit) { ++observed; });
    Step();
    // The button spans x 50 to 150 and y 50 to 90, so this is its centre.
    Click({100, 70});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(observed, 1);
    // A further frame without input must not deliver the same click again.
    Step();
    EXPECT_EQ(clicks, 1);
    Click({10, 10});
    EXPECT_EQ(clicks, 1);
    subscription->Dispose();
    // Raises the event without a pointer. The plain listener counts it, but the disposed
    // subscription does not.
    button.Invoke();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(observed, 1);
}

TEST_F(PointerRoutingTest, AMoveBeyondTheDragThresholdIsNotAClick) {
    int clicks = 0;
    AddButton("Play", 50, 50, 100, 40, clicks);
    Step();
    Drag({60, 60}, {66, 60});  // 6 px: still a click
    EXPECT_EQ(clicks, 1);
    // Both drags end inside the button, which spans x 50 to 150, so the distance moved decides
    // here and not the place of release.
    Drag({60, 60}, {120, 60});  // 60 px and back over the button: not a click
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, ReleasingOverAnotherButtonClicksNeither) {
    int first = 0, second = 0;
    AddButton("First", 0, 0, 50, 50, first);
    AddButton("Second", 60, 0, 50, 50, second);
    Step();
    // The press lands on the first button (x 0 to 50) and the release on the second (x 60 to 110).
    // A click needs both on the same one.
    GetInput().QueuePointerDown({20, 20});
    GetInput().QueuePointerUp({80, 20});
    Step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
}

TEST_F(PointerRoutingTest, TheTopMostGraphicTakesTheClickAndLaterCanvasesAreOnTop) {
    int below = 0, above = 0;
    AddButton("Below", 0, 0, 100, 100, below);
    AddButton("Above", 0, 0, 100, 100, above);
    Step();
    Click({50, 50});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);

    // A second canvas with a lower sorting order is drawn under the first.
    GameObject& overlayObject = engine.CreateGameObject("Overlay");
    overlayObject.AddComponent<RectTransform>();
    overlayObject.AddComponent<Canvas>().sortingOrder = -1;
    int hidden = 0;
    // Covers the whole 200 by 400 screen, so it lies under the two buttons at (50, 50) and is
    // alone at (150, 300).
    AddButton(overlayObject, "Hidden", 0, 0, 200, 400, hidden);
    Step();
    Click({50, 50});
    EXPECT_EQ(above, 2);
    EXPECT_EQ(hidden, 0);
    Click({150, 300});  // outside the first canvas's buttons
    EXPECT_EQ(hidden, 1);
}

TEST_F(PointerRoutingTest, BlockedGroupsGetNothing) {
    int clicks = 0, behind = 0;
    // Fills the screen and is added first, so it lies beneath everything in the group and shows
    // whether a click gets past it.
    AddButton("Behind", 0, 0, 200, 400, behind);
    RectTransform& screen = AddRect("Screen", 0, 0, 200, 400);
    auto& group = screen.GetGameObject().AddComponent<CanvasGroup>();
    Button& button = AddButton(screen.GetGameObject(), "Play", 50, 50, 100, 40, clicks);
    Step();

    group.interactable = false;
    Step();
    // The button's own flag is untouched; the disabled state comes from the group above it.
    EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Disabled);
    Click({100, 70});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behind, 0);  // still hit, and it swallows the click

    group.interactable = true;
    group.blocksRaycasts = false;
    Click({100, 70});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behind, 1);  // the pointer goes through to what lies beneath

    // The whole canvas unloading: nothing of it takes input.
    canvasObject->AddComponent<CanvasGroup>().blocksRaycasts = false;
    // The inner group accepts the pointer again, but the group on the canvas still refuses it, and
    // the outer refusal wins. The button behind is on the same canvas, so its count stays at 1 as
    // well.
    group.blocksRaycasts = true;
    Click({100, 70});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behind, 1);
}

TEST_F(PointerRoutingTest, ANonInteractableOrInactiveButtonDoesNotClick) {
    int clicks = 0;
    Button& button = AddButton("Play", 50, 50, 100, 40, clicks);
    Step();
    button.SetInteractable(false);
    Click({100, 70});
    button.SetInteractable(true);
    button.GetGameObject().SetActive(false);
    Click({100, 70});
    // Covers both attempts above: one with the button not interactable, one with its object
    // inactive.
    EXPECT_EQ(clicks, 0);
    button.GetGameObject().SetActive(true);
    // The listener added at the start is still attached after the object was switched off and on.
    Click({100, 70});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, DragEventsGoToTheDragHandlerInOrder) {
    std::vector<std::string> journal;
    RectTransform& area = AddRect("Area", 0, 0, 200, 200);
    area.GetGameObject().AddComponent<Image>();
    area.GetGameObject().AddComponent<PointerJournal>(journal);
    Step();
    Drag({50, 50}, {50, 150}, 2);
    // The begin event comes before the first drag, and up comes before end. There is no click,
    // because the pointer moved 100 pixels.
    EXPECT_EQ(journal, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
    journal.clear();
    Click({50, 50});
    EXPECT_EQ(journal, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(PointerRoutingTest, StatesFollowThePointerAndReachTheTransitionHook) {
    struct Recording : Button {
        std::vector<SelectionState>* states = nullptr;
        void DoStateTransition(SelectionState state, StateTransition transition) override {
            // The list is attached only after the component exists and is detached at the end of
            // the test, so transitions outside that span find a null pointer and are not recorded.
            if (states != nullptr) states->push_back(state);
            // The base call applies the colours; without it the tint check during the press would
            // fail.
            Button::DoStateTransition(state, transition);
        }
    };
    std::vector<SelectionState> states;
    RectTransform& rect = AddRect("Custom", 0, 0, 50, 50);
    auto& image = rect.GetGameObject().AddComponent<Image>();
    auto& button = rect.GetGameObject().AddComponent<Recording>();
    button.states = &states;
    Step();
    GetInput().QueuePointerMove({10, 10});
    Step();
    EXPECT_EQ(states.back(), SelectionState::Highlighted);
    GetInput().QueuePointerDown({10, 10});
    Step();
    EXPECT_EQ(states.back(), SelectionState::Pressed);
    EXPECT_EQ(image.Tint(), button.colors.pressedColor);
    GetInput().QueuePointerUp({10, 10});
    Step();
    // The pointer is still over the button after the release, yet being selected takes precedence
    // over being highlighted.
    EXPECT_EQ(states.back(), SelectionState::Selected);
    GetInput().QueuePointerDown({150, 300});  // pressing elsewhere deselects
    GetInput().QueuePointerUp({150, 300});
    Step();
    EXPECT_EQ(states.back(), SelectionState::Normal);
    button.states = nullptr;  // the engine outlives this list
}

TEST_F(PointerRoutingTest, ADragMovesASliderAndAPressSetsItWhereItLands) {
    RectTransform& rect = AddRect("Slider", 0, 100, 200, 20);
    rect.GetGameObject().AddComponent<Image>();
    RectTransform& fillArea = AddRect(rect.GetGameObject(), "Fill Area", 0, 0, 0, 0);
    // With anchors from corner to corner and no size of its own, the area stretches over the whole
    // slider, so the fill's anchors are fractions of the full 200 pixels.
    fillArea.SetAnchorMax({1, 1});
    RectTransform& fill = AddRect(fillArea.GetGameObject(), "Fill", 0, 0, 0, 0);
    auto& slider = rect.GetGameObject().AddComponent<Slider>();
    slider.fillRect = fill;
    slider.SetMaxValue(10);
    std::vector<float> values;
    slider.onValueChanged.Add([&values](float v) { values.push_back(v); });
    Step();

    // The press at x 20 already sets a value, and the move to 150 changes it again, hence at least
    // two notifications. The last value is 150 / 200 * 10 = 7.5, and the fill's right anchor is
    // the same fraction, 0.75.
    Drag({20, 110}, {150, 110});
    EXPECT_NEAR(slider.Value(), 7.5f, 1e-4f);
    EXPECT_GE(values.size(), 2u);
    EXPECT_NEAR(fill.AnchorMax().x, 0.75f, 1e-5f);

    slider.SetWholeNumbers(true);
    // 101 / 200 * 10 = 5.05, which rounds to 5.
    Click({101, 110});
    EXPECT_EQ(slider.Value(), 5);
    Drag({100, 110}, {500, 110});  // beyond the end: clamped
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(PointerRoutingTest, AClickFlipsAToggle) {
    RectTransform& rect = AddRect("Toggle", 0, 0, 40, 40);
    rect.GetGameObject().AddComponent<Image>();
    RectTransform& check = AddRect(rect.GetGameObject(), "Check", 0, 0, 40, 40);
    auto& mark = check.GetGameObject().AddComponent<Image>();
    // The mark covers the whole toggle, so it is left out of hit testing and the click lands on
    // the toggle's own image.
    mark.raycastTarget = false;
    auto& toggle = rect.GetGameObject().AddComponent<Toggle>();
    toggle.graphic = mark;
    std::vector<bool> values;
    toggle.onValueChanged.Add([&values](bool on) { values.push_back(on); });
    Step();
    Click({20, 20});
    Click({20, 20});
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    // Changes the state and shows the mark, but raises no event, so the list keeps its two
    // entries.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(mark.Tint().a, 1);
    EXPECT_EQ(values.size(), 2u);
}

TEST_F(PointerRoutingTest, AScrollViewDragMovesItsContentAndRecordsWhereTheDragBegan) {
    RectTransform& view = AddRect("Scroll View", 0, 0, 200, 200);
    view.GetGameObject().AddComponent<Image>();
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    RectTransform& content = AddRect(view.GetGameObject(), "Content", 0, 0, 200, 1000);
    // Anchor and pivot are both the top-left corner, so an anchored position of (0, 0) puts the
    // content's top at the view's top, and a positive y moves it up. At 1000 high in a view of 200
    // it has 800 to scroll, so the drag below stays clear of the ends.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({0, 1});
    content.SetPivot({0, 1});
    scroll.content = content;
    scroll.horizontal = false;
    // Without inertia the content stays where the drag leaves it, so the position can be compared
    // exactly after the release.
    scroll.inertia = false;
    Step();

    GetInput().QueuePointerDown({100, 50});
    Step();
    // Each move gets its own frame, so that the drag begins at y 90 and the next move is measured
    // from there: 150 - 90 = 60, not 100 from the press.
    GetInput().QueuePointerMove({100, 90});
    Step();
    GetInput().QueuePointerMove({100, 150});
    Step();
    EXPECT_TRUE(scroll.IsDragging());
    EXPECT_EQ(scroll.ContentStartPosition(), (Vector2{0, 0}));
    // The drag began at the move past the threshold (y 90): 60 since then.
    EXPECT_EQ(scroll.PointerStartLocalCursor().y, 90);  // the view's pivot is its lower-left corner
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{0, 60}));
    GetInput().QueuePointerUp({100, 150});
    Step();
    EXPECT_FALSE(scroll.IsDragging());
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{0, 60}));
}

TEST_F(PointerRoutingTest, EscapeWentDownForExactlyOneFrame) {
    Input& input = GetInput();
    int seen = 0;
    // Polls inside the update, as game code would, so it counts the frames in which the key reads
    // as newly pressed.
    auto poll = engine.EveryUpdate().Subscribe([&](Runtime::Unit) {
        if (input.GetKeyDown(KeyCode::Escape)) ++seen;
    });
    input.QueueKeyDown(KeyCode::Escape);
    Step();
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    Step();  // held, not pressed again
    EXPECT_EQ(seen, 1);
    input.QueueKeyUp(KeyCode::Escape);
    Step();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
    // A press and release inside one frame still counts once.
    input.QueueKeyDown(KeyCode::Escape);
    input.QueueKeyUp(KeyCode::Escape);
    Step();
    EXPECT_EQ(seen, 2);
    // The callback refers to locals of this test, so it must end before they do.
    poll->Dispose();
}

TEST_F(PointerRoutingTest, TheFirstTouchFollowsTheHeldButton) {
    Input& input = GetInput();
    EXPECT_EQ(input.TouchCount(), 0);
    // With no button held there is no touch, and index 0 is already out of range.
    EXPECT_THROW(input.GetTouch(0), Runtime::IndexOutOfRangeException);
    input.QueuePointerDown({10, 20});
    Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.QueuePointerMove({30, 20});
    Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{30, 20}));
    // The movement since the previous frame: 30 - 10 = 20 in x.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{20, 0}));
    input.QueuePointerUp({30, 20});
    Step();
    // The touch is still listed in the frame of its release and is gone one frame later.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(PointerRoutingTest, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
    int clicks = 0;
    Button& button = AddButton("Play", 0, 0, 50, 50, clicks);
    // Added after the counting listener, so the click is counted before this one throws. The
    // exception must end up in the log and not leave the step.
    button.onClick.Add([] { throw Runtime::InvalidOperationException("boom"); });
    Step();
    Click({10, 10});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log->Count(LogLevel::Exception), 1u);
}

}  // namespace
}  // namespace Platform::Engine
