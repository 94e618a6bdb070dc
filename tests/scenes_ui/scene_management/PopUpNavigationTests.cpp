/*
 * Checks how PopUpSceneController chooses the pop-ups to show. Each layer has a stack whose front
 * entry is the one shown, and the background is on while pop-ups are open. Load puts an entry at
 * the front or queues it by priority, Unload takes one out and lets the next come forward, and the
 * scenes' flags follow from the stacks. Tests read the flags, the stacks and an event log in which
 * "+" marks a load and "-" an unload. Scenes take their flags from the controller before SetUp
 * registers them, and Initialize comes last.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "scenes_ui/scene_management/PopUpSceneController.h"
#include "scenes_ui/scene_management/PopUpSceneLoader.h"
#include "tests/scenes_ui/scene_management/SceneManagementTestSupport.h"

namespace Halvex::SceneManagement {
namespace {

using Settings = PopUpSceneController::PopUpSettings;

// The subscriptions are declared after the controller and the log because their initializers use
// both.
struct PopUpTest : Testing::NavigationFixture, ::testing::Test {
    std::shared_ptr<PopUpSceneController> controller = std::make_shared<PopUpSceneController>();
    std::map<std::string, ScenePtr> scene;
    std::vector<std::string> events;
    Platform::Reactive::DisposablePtr loadedEvents =
        controller->OnPopUpLoaded().Add([this](const ScenePtr& s, const std::optional<std::string>& source) {
            // A load with a source reads "+P(shop)", one without reads "+P".
            events.push_back("+" + s->SceneName() + (source ? "(" + *source + ")" : ""));
        });
    Platform::Reactive::DisposablePtr unloadedEvents =
        controller->OnPopUpUnloaded().Add([this](const ScenePtr& s) { events.push_back("-" + s->SceneName()); });

    // Pop-ups as name -> settings, and one background "Bg".
    void Prepare(std::vector<std::pair<std::string, Settings>> popUps) {
        PopUpSceneController::PopUpList list;
        for (const auto& [name, settings] : popUps) {
            scene[name] = MakeScene(name, controller->GetIsSceneLoaded(name));
            list.emplace_back(scene[name], settings);
        }
        scene["Bg"] = MakeScene("Bg", controller->GetIsSceneLoaded("Bg"), SceneUnload::NeverFully);
        // Asking for the background's flag before set-up already gives one that is off.
        EXPECT_FALSE(Shown("Bg"));
        controller->SetUp({scene["Bg"]}, list);
        controller->Initialize();
    }
    ~PopUpTest() override { controller->Dispose(); }

    bool Shown(const std::string& name) { return controller->GetIsSceneLoaded(name)->Value(); }
    void Load(const std::string& name, LoadPopUpMode mode = LoadPopUpMode::Immediate) {
        controller->Load(scene.at(name), mode, std::nullopt);
    }
    void Unload(const std::string& name) { controller->Unload(scene.at(name)); }
    // Lists the names from front to back, so the first one is the pop-up shown on that layer.
    std::vector<std::string> Stack(int layer = 0) const { return controller->StackOf(layer); }
};

TEST_F(PopUpTest, TheFirstPopUpAndTheBackgroundTurnOnTogether) {
    Prepare({{"P", {}}});
    int backgroundChanges = 0;
    // Counting the changes catches a background that flickers: off and on again during one load
    // would give a higher number.
    auto watch = controller->GetIsSceneLoaded("Bg")->Subscribe([&](bool) { ++backgroundChanges; });
    Load("P");
    EXPECT_TRUE(Shown("P"));
    EXPECT_TRUE(Shown("Bg"));
    EXPECT_EQ(backgroundChanges, 2);  // the current value, then the one change
    Unload("P");
    EXPECT_FALSE(Shown("P"));
    EXPECT_FALSE(Shown("Bg"));
    EXPECT_TRUE(controller->IsEmpty());
}

TEST_F(PopUpTest, ImmediateCoversTheShownPopUpWhichShowsAgainWhenItCloses) {
    Prepare({{"Old", {}}, {"New", {}}});
    Load("Old");
    // New goes in front of Old, which is hidden but keeps its place. Closing New therefore brings
    // Old back without another load request.
    Load("New", LoadPopUpMode::Immediate);
    EXPECT_TRUE(Shown("New"));
    EXPECT_FALSE(Shown("Old"));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"New", "Old"}));
    Unload("New");
    EXPECT_TRUE(Shown("Old"));
    EXPECT_TRUE(Shown("Bg"));
}

// A delayed pop-up passes entries of lower priority and stops behind equal or higher ones. Low,
// with the default priority, waits behind Shown. Same has priority 1, so it passes Low but not
// Shown, which also has 1.
TEST_F(PopUpTest, DelayedQueuesBehindSameOrHigherPriorityAndOvertakesLower) {
    Prepare({{"Shown", Settings{.LoadPriority = 1}},
             {"Same", Settings{.LoadPriority = 1}},
             {"Low", Settings{}},
             {"High", Settings{.LoadPriority = 5}}});
    Load("Shown");
    Load("Low", LoadPopUpMode::Delayed);
    Load("Same", LoadPopUpMode::Delayed);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Shown", "Same", "Low"}));
    EXPECT_FALSE(Shown("Same"));
    // Priority 5 beats all the entries, so even a delayed load reaches the front and covers the
    // pop-up on screen.
    Load("High", LoadPopUpMode::Delayed);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"High", "Shown", "Same", "Low"}));
    EXPECT_TRUE(Shown("High"));
    Unload("High");
    Unload("Shown");
    EXPECT_TRUE(Shown("Same"));
}

TEST_F(PopUpTest, LayersShowOnePopUpEachAtTheSameTime) {
    Prepare({{"Base", Settings{}}, {"Top", Settings{.Layer = 1}}});
    Load("Base");
    // Top sits on layer 1 and so does not cover Base, which fronts its own layer.
    Load("Top");
    EXPECT_TRUE(Shown("Base"));
    EXPECT_TRUE(Shown("Top"));
    EXPECT_FALSE(controller->IsEmpty(1));
    // A layer that was never used counts as empty and is not an error.
    EXPECT_TRUE(controller->IsEmpty(7));
}

// Each load adds its own entry, so P stands in the stack twice. Unload removes just the front one,
// leaving Q, P: P's flag goes off while Q is shown, and comes back on when Q closes.
TEST_F(PopUpTest, APopUpLoadedTwiceHasTwoEntriesAndUnloadRemovesTheFirst) {
    Prepare({{"P", {}}, {"Q", {}}});
    Load("P");
    Load("Q", LoadPopUpMode::Delayed);
    Load("P", LoadPopUpMode::Delayed);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"P", "Q", "P"}));
    Unload("P");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Q", "P"}));
    EXPECT_TRUE(Shown("Q"));
    Unload("Q");
    EXPECT_TRUE(Shown("P"));
}

TEST_F(PopUpTest, EventsCarryTheSourceAndAnUnloadOfAnAbsentPopUpIsStillReported) {
    Prepare({{"P", {}}, {"Q", {}}});
    PopUpSceneLoader loader(controller, scene["P"], LoadPopUpMode::Immediate);
    loader.Load(std::string("shop"));
    // Q was never opened, yet its unload raises "-Q" and leaves the stack with P as it was.
    Unload("Q");
    controller->UnloadAll();
    EXPECT_EQ(events, (std::vector<std::string>{"+P(shop)", "-Q", "-P"}));
    EXPECT_FALSE(Shown("Bg"));
}

// A handler of the unload event opens pop-ups on layers not used before,
// while the stack it hears about is being unloaded.
TEST_F(PopUpTest, AnUnloadEventCanOpenAPopUpOnANewLayer) {
    // The last argument of Settings is the layer, so One, Two and Three each go to a layer of
    // their own that does not exist until they load.
    Prepare({{"P", {}},
             {"Q", {}},
             {"One", Settings(false, 0, 1)},
             {"Two", Settings(false, 0, 2)},
             {"Three", Settings(false, 0, 3)}});
    Load("P");
    Load("Q");
    // Says which pop-up opens when another closes. P leads to Two, and Two leads on to Three in
    // the second half of the test.
    std::map<std::string, std::string> opens = {{"Q", "One"}, {"P", "Two"}, {"Two", "Three"}};
    auto opener = controller->OnPopUpUnloaded().Add([&](const ScenePtr& s) {
        // This loads while the controller is in the middle of unloading, so the controller must
        // cope with a layer being added during its walk over them.
        if (auto next = opens.find(s->SceneName()); next != opens.end()) Load(next->second);
    });

    // The stack is Q, P. Closing Q opens One before P is closed, and closing P opens Two, hence
    // the interleaved events. Only layer 0 is emptied, so the new pop-ups stay and keep the
    // background on.
    controller->UnloadAll(0);
    EXPECT_EQ(events, (std::vector<std::string>{"+P", "+Q", "-Q", "+One", "-P", "+Two"}));
    EXPECT_TRUE(Stack(0).empty());
    EXPECT_EQ(Stack(1), std::vector<std::string>{"One"});
    EXPECT_EQ(Stack(2), std::vector<std::string>{"Two"});
    EXPECT_TRUE(Shown("One") && Shown("Two") && Shown("Bg"));

    // Unloading every layer reaches the layer that its own events add.
    events.clear();
    controller->UnloadAll();
    // One opens nothing. Two opens Three on layer 3, and the same call goes on to close that as
    // well.
    EXPECT_EQ(events, (std::vector<std::string>{"-One", "-Two", "+Three", "-Three"}));
    EXPECT_TRUE(controller->IsEmpty());
    EXPECT_FALSE(Shown("Bg"));
}

TEST_F(PopUpTest, UnknownPopUpsAndModesFailBeforeAnyChange) {
    Prepare({{"P", {}}});
    // Never passed to SetUp, so the controller has no settings for it. This differs from a known
    // pop-up that is merely not open, whose unload is accepted.
    ScenePtr stranger = MakeScene("Stranger", Flag());
    EXPECT_THROW(controller->Load(stranger, LoadPopUpMode::Immediate, std::nullopt),
                 Platform::Runtime::KeyNotFoundException);
    EXPECT_THROW(controller->Unload(stranger), Platform::Runtime::KeyNotFoundException);
    // The cast makes a mode outside the enum. P itself is known, so only the mode can be the cause
    // of the exception.
    EXPECT_THROW(controller->Load(scene["P"], static_cast<LoadPopUpMode>(7), std::nullopt),
                 Platform::Runtime::ArgumentOutOfRangeException);
    // The checks come before the stacks and events are touched, so a refused call leaves nothing
    // behind.
    EXPECT_TRUE(controller->IsEmpty());
    EXPECT_TRUE(events.empty());
}

// One row of the back key table: the pop-ups to set up, the order in which they are opened, and
// those that a single press should close.
struct BackKeyCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<std::pair<std::string, Settings>> popUps;
    std::vector<std::string> open;
    std::vector<std::string> closed;
};

class PopUpBackKeyTest : public PopUpTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(PopUpBackKeyTest, ClosesTheFrontPopUpOfTheHighestLayerThatAllowsIt) {
    const BackKeyCase& c = GetParam();
    Prepare(c.popUps);
    // Each load is immediate, so within a layer the last name opened ends up in front.
    for (const auto& name : c.open) Load(name);
    // Discards the events of the opening, leaving only what the press causes.
    events.clear();
    PressBack();
    Frames(1);
    std::vector<std::string> closed;
    // Cuts off the leading sign, turning "-Low" into "Low".
    for (const auto& event : events) closed.push_back(event.substr(1));
    EXPECT_EQ(closed, c.closed);
}

// The search starts at the highest layer and moves down past fronts that may not be closed: with
// High fixed on layer 1, the press closes Low on layer 0. It looks at fronts only, so in
// OnlyTheFrontCounts the stack is Front, Behind, and Behind stays open although it may be closed.
// Layers below 0 take no part, so Under on layer -1 stays too.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopUpBackKeyTest,
    ::testing::Values(BackKeyCase{"HigherLayerNotClosable",
                                  {{"Low", Settings{.CanBeClosedWithBackGesture = true}},
                                   {"High", Settings{.Layer = 1}}},
                                  {"Low", "High"},
                                  {"Low"}},
                      BackKeyCase{"HighestClosableWins",
                                  {{"Low", Settings{.CanBeClosedWithBackGesture = true}},
                                   {"High", Settings{.CanBeClosedWithBackGesture = true, .Layer = 2}}},
                                  {"Low", "High"},
                                  {"High"}},
                      BackKeyCase{"OnlyTheFrontCounts",
                                  {{"Front", Settings{}}, {"Behind", Settings{.CanBeClosedWithBackGesture = true}}},
                                  {"Behind", "Front"},
                                  {}},
                      BackKeyCase{"NegativeLayersAreIgnored",
                                  {{"Under", Settings{.CanBeClosedWithBackGesture = true, .Layer = -1}}},
                                  {"Under"},
                                  {}},
                      BackKeyCase{"NothingOpen", {{"P", Settings{.CanBeClosedWithBackGesture = true}}}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Halvex::SceneManagement
