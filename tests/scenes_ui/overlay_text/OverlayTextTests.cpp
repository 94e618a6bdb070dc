/*
 * Checks how posted overlay texts are spread over a fixed row of slots, and when those slots
 * disappear. A test posts to the controller, the presenter receives the text through the
 * controller asset, writes it into the next slot in turn and shows that slot for a set time.
 * Showing happens within the post, while hiding needs engine steps. The presenter listens only
 * while its object is active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ui/Label.h"
#include "scenes_ui/overlay_text/OverlayTextController.h"
#include "scenes_ui/overlay_text/OverlayTextControllerReactiveAsset.h"
#include "scenes_ui/overlay_text/Presentation/OverlayTextListPresenter.h"
#include "scenes_ui/ui/TextView.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "toolkit/animations/ActiveHandler.h"

namespace {

using Halvex::ActiveAnimations::ActiveHandler;
using Halvex::OverlayText::OverlayTextController;
using Halvex::OverlayText::OverlayTextControllerReactiveAsset;
using Halvex::OverlayText::Presentation::OverlayTextListPresenter;
using Halvex::UI::TextView;
using Platform::Engine::Color;
using Platform::Engine::GameObject;

// An overlay of three slots, each a label with its show and hide handler.
struct OverlayFixture : Platform::Engine::Testing::EngineFixture {
    std::shared_ptr<OverlayTextController> controller = std::make_shared<OverlayTextController>();
    std::shared_ptr<OverlayTextControllerReactiveAsset> asset = [this] {
        auto created = std::make_shared<OverlayTextControllerReactiveAsset>();
        created->ResetValue();
        created->SetValue(controller);
        return created;
    }();
    // Inactive until the constructor has linked the slots and the duration, because the presenter
    // reads its setup when it wakes. It must precede presenter, which is added to it.
    GameObject& root = [this]() -> GameObject& {
        auto& created = engine.CreateGameObject("Overlay");
        created.SetActive(false);
        return created;
    }();
    // Holds creation order, so an index keeps meaning the same slot after the presenter has
    // reordered the siblings.
    std::vector<GameObject*> slots;
    OverlayTextListPresenter& presenter = root.AddComponent<OverlayTextListPresenter>();

    OverlayFixture() {
        presenter.controller = asset;
        presenter.activeDurationInSeconds = 2;
        for (int i = 0; i < 3; ++i) {
            GameObject& slot = root.CreateChild("Slot" + std::to_string(i));
            auto& label = slot.AddComponent<Platform::Engine::Label>();
            auto& view = slot.AddComponent<TextView>();
            view.text = label;
            // Both lists are filled in step: entry i of each belongs to slot i.
            presenter.textViews.emplace_back(view);
            presenter.activeHandlers.emplace_back(slot.AddComponent<ActiveHandler>());
            slots.push_back(&slot);
        }
        root.SetActive(true);
    }

    const std::string& TextOf(int slot) const { return slots[slot]->GetComponent<Platform::Engine::Label>()->Text(); }
    Color ColorOf(int slot) const { return slots[slot]->GetComponent<Platform::Engine::Label>()->color; }
    bool Shown(int slot) const { return slots[slot]->ActiveSelf(); }
    void RunFor(float seconds) {
        // The small margin prevents an extra step from rounding. For 1.25 seconds, t runs from 0
        // to 1.0 and gives five steps.
        for (float t = 0; t < seconds - 1e-4f; t += 0.25f) engine.Step(0.25f);
    }
};

TEST(OverlayTexts, GoToTheSlotsRoundRobinAndTheNewestIsDrawnOnTop) {
    OverlayFixture f;
    f.engine.Step(0.25f);  // hidden on wake; the handlers apply it at their start
    EXPECT_FALSE(f.Shown(0) || f.Shown(1) || f.Shown(2));
    f.controller->Add("one");
    f.controller->Add("two");
    f.controller->Add("three");
    EXPECT_TRUE(f.Shown(0) && f.Shown(1) && f.Shown(2));
    EXPECT_EQ(f.slots[2]->SiblingIndex(), 2u);
    // Three slots are in use, so the fourth text wraps round to slot 0, replaces "one" and becomes
    // the last sibling. The next index is then 1.
    f.controller->Add("four");
    EXPECT_EQ(f.TextOf(0), "four");
    EXPECT_EQ(f.TextOf(1), "two");
    EXPECT_EQ(f.slots[0]->SiblingIndex(), 2u);
    EXPECT_EQ(f.presenter.CurrentIndex(), 1u);
}

TEST(OverlayTexts, ASlotHidesAfterItsLatestText) {
    OverlayFixture f;
    f.controller->Add("one");
    f.controller->Add("two");
    f.controller->Add("three");
    f.RunFor(1);
    f.controller->Add("four");                 // slot 0 again: its timer starts over
    f.presenter.activeDurationInSeconds = 10;  // read once, at wake
    // The clock now stands at 2.25. Slots 1 and 2 were due at 2, but slot 0 was filled again at 1
    // and is due at 3, so it is gone only after the next second.
    f.RunFor(1.25f);
    EXPECT_TRUE(f.Shown(0));
    EXPECT_FALSE(f.Shown(1));
    EXPECT_FALSE(f.Shown(2));
    f.RunFor(1);
    EXPECT_FALSE(f.Shown(0));
}

TEST(OverlayTexts, PlainTextsAreWhiteAndColouredOnesKeepTheirColour) {
    OverlayFixture f;
    f.controller->Add("plain");
    f.controller->Add("red", Color{1, 0, 0, 1});
    EXPECT_EQ(f.ColorOf(0), Color::White());
    EXPECT_EQ(f.ColorOf(1), (Color{1, 0, 0, 1}));
}

TEST(OverlayTexts, TextsPostedWhileNoPresenterListensAreLost) {
    OverlayFixture f;
    f.root.SetActive(false);
    f.controller->Add("lost");
    f.root.SetActive(true);
    EXPECT_TRUE(f.TextOf(0).empty());
    f.controller->Add("seen");
    // Slot 0 takes this text, so the lost one did not use up a turn either.
    EXPECT_EQ(f.TextOf(0), "seen");
}

}  // namespace
