/*
 * Runs three presenters against an engine fixture and reads what reaches the label: an animated
 * row of dots, an int model and an amount held behind a reference. Each test takes the same path:
 * the object starts inactive, the presenter is added and wired, SetActive(true) wakes it, and
 * engine steps or model changes drive the text from there. Wiring comes before activation, since
 * the first text is made from what is wired by then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/reactive_assets/ReactiveAssetReference.h"
#include "platform/engine/ui/Label.h"
#include "platform/reactive/ReactiveProperty.h"
#include "scenes_ui/ui/AmountView.h"
#include "scenes_ui/ui/ReactiveReferenceTextView.h"
#include "scenes_ui/ui/TextTrailingDotsAnimator.h"
#include "scenes_ui/ui/TextView.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using Halvex::UI::AmountView;
using Halvex::UI::IntReferenceTextView;
using Halvex::UI::TextTrailingDotsAnimator;
using Halvex::UI::TextView;

// Declaration order matters: label is added to object, and view takes label, so neither may move
// above what it uses.
struct Fixture : Platform::Engine::Testing::EngineFixture {
    Platform::Engine::GameObject& object = [this]() -> Platform::Engine::GameObject& {
        auto& created = engine.CreateGameObject("Label");
        created.SetActive(false);  // wired before it wakes, as a scene builds
        return created;
    }();
    Platform::Engine::Label& label = object.AddComponent<Platform::Engine::Label>();
    TextView& view = [this]() -> TextView& {
        auto& added = object.AddComponent<TextView>();
        added.text = label;
        return added;
    }();
};

TEST(TextTrailingDotsAnimator, CyclesTheDotsEveryInterval) {
    Fixture f;
    f.label.SetText("Loading");
    auto& dots = f.object.AddComponent<TextTrailingDotsAnimator>();
    dots.textView = f.view;
    dots.intervalTimeSeconds = 0.5f;
    f.object.SetActive(true);
    // Only changes are recorded, so ten frames of 0.25 s, or five intervals of 0.5 s, leave five
    // entries, the last being the wrap from three dots to none.
    std::vector<std::string> shown;
    for (int frame = 0; frame < 10; ++frame) {
        f.engine.Step(0.25f);
        if (shown.empty() || shown.back() != f.label.Text()) shown.push_back(f.label.Text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
}

TEST(TextTrailingDotsAnimator, WithoutDotsRestartsTheBaseTextEveryInterval) {
    Fixture f;
    f.view.format = "{0} please";
    f.view.formatArgumentCount = 1;
    auto& dots = f.object.AddComponent<TextTrailingDotsAnimator>();
    dots.textView = f.view;
    dots.intervalTimeSeconds = 0.5f;
    dots.trailingDots = 0;
    f.object.SetActive(true);
    // Six frames make 1.5 s, or three intervals; with a limit of zero dots, argument 0 is still
    // empty at the end.
    for (int frame = 0; frame < 6; ++frame) f.engine.Step(0.25f);
    EXPECT_EQ(f.label.Text(), " please");  // a format in use: the dots fill argument 0
}

TEST(IntReferenceTextView, ShowsItsModelAndZeroOnDisable) {
    Fixture f;
    auto& presenter = f.object.AddComponent<IntReferenceTextView>();
    presenter.textView = f.view;
    presenter.Model()->Set(42);
    f.object.SetActive(true);
    EXPECT_EQ(f.label.Text(), "42");
    presenter.Model()->Set(-7);
    EXPECT_EQ(f.label.Text(), "-7");
    presenter.SetEnabled(false);
    EXPECT_EQ(f.label.Text(), "0");
}

TEST(AmountView, FollowsTheCurrentPropertyAndSubscribesOncePerEnable) {
    Fixture f;
    using Property = AmountView::AmountProperty;
    auto& amountView = f.object.AddComponent<AmountView>();
    amountView.text = f.label;
    amountView.amount = std::make_shared<Halvex::ReactiveAssets::ReactiveAssetReference<Property>>();
    auto first = std::make_shared<Platform::Reactive::ReactiveProperty<std::int32_t>>(5);
    auto second = std::make_shared<Platform::Reactive::ReactiveProperty<std::int32_t>>(70);
    amountView.amount->Set(first);
    f.object.SetActive(true);
    EXPECT_EQ(f.label.Text(), "5");
    amountView.amount->Set(second);
    // The reference points at second by now, so the 6 in the old property must not reach the
    // label.
    first->SetValue(6);
    EXPECT_EQ(f.label.Text(), "70");
    amountView.SetEnabled(false);
    amountView.SetEnabled(true);
    // A count of 1 after the second enable means that the disable ended the first subscription.
    EXPECT_EQ(second->ObserverCount(), 1u);
    second->SetValue(71);
    EXPECT_EQ(f.label.Text(), "71");
}

}  // namespace
