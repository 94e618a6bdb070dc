/*
 * Checks a controller that copies reactive model values into a save record and signals when the
 * record has changed. ProgressSaveDataController subscribes to three properties; a value passes
 * through OnSaveDataChanged, whose setter writes it into the shared record, and a signal follows
 * if the controller is initialized. The tests count the signals and read the record directly.
 * Initialize has to subscribe before it raises the initialized flag, since that order turns the
 * start-up values into one signal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/saving/SaveDataController.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"

namespace {

using Halvex::Saving::SaveDataController;
using Platform::Reactive::ReactiveProperty;

struct ProgressSaveData {
    int Level = 0;
    bool TutorialDone = false;
    std::string Name;
};

struct ProgressModel {
    ReactiveProperty<int> Level{1};
    ReactiveProperty<bool> TutorialDone{false};
    ReactiveProperty<std::string> Name{"miner"};
};

// The pattern every controller of the game follows.
class ProgressSaveDataController final : public SaveDataController<ProgressSaveData> {
public:
    ProgressSaveDataController(std::shared_ptr<ProgressSaveData> data, ProgressModel& model)
        : SaveDataController(std::move(data)), model(model) {}

    void Initialize() {
        // Subscribing delivers the property's current value at once, so the model's 1, false and
        // "miner" reach the record while the flag is still down.
        subscriptions.Add(model.Level.Subscribe(
            [this](int level) { OnSaveDataChanged(level, [this](int value) { SaveData().Level = value; }); }));
        subscriptions.Add(model.TutorialDone.Subscribe(
            [this](bool done) { OnSaveDataChanged(done, [this](bool value) { SaveData().TutorialDone = value; }); }));
        subscriptions.Add(model.Name.Subscribe([this](const std::string& name) {
            OnSaveDataChanged(name, [this](std::string value) { SaveData().Name = std::move(value); });
        }));
        // Raising the flag signals once for the three values already stored. Raised before the
        // subscriptions, it would give four signals.
        SetIsInitialized(true);
    }
    void Dispose() {
        SetIsInitialized(false);
        subscriptions.Dispose();
    }

    using SaveDataController::IsInitialized;
    using SaveDataController::SetIsInitialized;

private:
    // Held by reference, so the model must outlive the controller.
    ProgressModel& model;
    Platform::Reactive::CompositeDisposable subscriptions;
};

class SaveDataControllerTest : public ::testing::Test {
protected:
    void Listen() {
        listening = controller.OnSaveDataChangedAsObservable()->Subscribe([this] { ++signals; });
    }

    std::shared_ptr<ProgressSaveData> data = std::make_shared<ProgressSaveData>();
    ProgressModel model;
    // Declared after data and model because its initializer uses both, and so destroyed before
    // them.
    ProgressSaveDataController controller{data, model};
    Platform::Reactive::DisposablePtr listening;
    int signals = 0;
};

TEST_F(SaveDataControllerTest, StartUpValuesLandInTheRecordWithOneSignal) {
    Listen();
    EXPECT_FALSE(controller.IsInitialized());
    controller.Initialize();
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(data->Level, 1);
    EXPECT_EQ(data->Name, "miner");

    model.Level.SetValue(2);
    model.TutorialDone.SetValue(true);
    model.Level.SetValue(2);  // no change, no write
    // One signal from Initialize, one for level 2 and one for the tutorial flag.
    EXPECT_EQ(signals, 3);
    EXPECT_EQ(data->Level, 2);
    EXPECT_TRUE(data->TutorialDone);
}

TEST_F(SaveDataControllerTest, EveryEntryIntoTheInitializedStateSignalsAndLeavingIsSilent) {
    Listen();
    controller.SetIsInitialized(true);
    controller.SetIsInitialized(true);
    EXPECT_EQ(signals, 2);
    controller.SetIsInitialized(false);
    EXPECT_EQ(signals, 2);
}

TEST_F(SaveDataControllerTest, AfterDisposeTheRecordIsNotWrittenAndNothingIsSignalled) {
    Listen();
    controller.Initialize();
    controller.Dispose();
    model.Level.SetValue(5);
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(data->Level, 1);
}

TEST_F(SaveDataControllerTest, WritesWhileNotInitializedAreStoredSilently) {
    Listen();
    controller.Initialize();
    controller.SetIsInitialized(false);
    model.Name.SetValue("digger");
    // Clearing the flag alone leaves the subscriptions alive, unlike Dispose, so the value still
    // arrives.
    EXPECT_EQ(data->Name, "digger");
    EXPECT_EQ(signals, 1);
}

TEST_F(SaveDataControllerTest, TheStreamDoesNotReplay) {
    controller.Initialize();
    Listen();
    EXPECT_EQ(signals, 0);
    model.Level.SetValue(3);
    EXPECT_EQ(signals, 1);
}

TEST(SaveDataControllerConstruction, ARecordIsRequired) {
    ProgressModel model;
    EXPECT_THROW(ProgressSaveDataController(nullptr, model), Platform::Runtime::ArgumentNullException);
}

}  // namespace
