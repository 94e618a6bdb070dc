/*
 * Runs commands alone, in sequences, in loops, from a button and from data, and checks when their
 * tasks end. Run starts a command and returns a task; what can finish at once does so inside the
 * call, and the rest goes on when a frame is stepped, a condition turns true or a probe is
 * completed by hand. Continuations run straight away, so one call in a test may carry a loop
 * several commands further. What Cancel does depends on the command: a delay or a sequence ignores
 * it, a wait ends cancelled and a loop finishes its current round.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reactive_assets/BasicReactiveAssets.h"
#include "core/reactive_assets/ReactiveAssetKinds.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/engine/persistence/Application.h"
#include "platform/engine/ui/Button.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"
#include "tests/toolkit/conditions/ConditionTestSupport.h"
#include "toolkit/commands/CommandAsset.h"
#include "toolkit/commands/CommandButton.h"
#include "toolkit/commands/CommandKinds.h"
#include "toolkit/commands/Delay.h"
#include "toolkit/commands/RunCommandsInSequence.h"
#include "toolkit/commands/SetReactiveAssetValue.h"
#include "toolkit/commands/WaitForCondition.h"
#include "toolkit/commands/While.h"
#include "toolkit/conditions/Always.h"
#include "toolkit/conditions/ConditionKinds.h"
#include "toolkit/conditions/OnlyOncePreferences.h"

namespace Halvex::ScriptableCommands {
namespace {

using Platform::Engine::LogLevel;
using ScriptableConditions::Testing::Flag;
using Task = Platform::Tasks::Task<void>;

// A command whose runs the test completes by hand (or at once), and which
// counts its runs and cancels.
class Probe final : public ScriptableCommand {
public:
    explicit Probe(bool completesAtOnce = true) : completesAtOnce(completesAtOnce) {}
    Task Run() override {
        ++runs;
        // The hook runs before a task is returned, so a change it makes, such as clearing a flag,
        // is in place when the caller decides whether to go on.
        if (onRun) onRun();
        if (completesAtOnce) return Platform::Tasks::CompletedTask();
        pending.emplace_back();
        return pending.back().Task();
    }
    // Counts and does nothing else: an open run stays open until CompleteOldest, so a test can
    // tell a cancelled command from a finished one.
    void Cancel() override { ++cancels; }
    void CompleteOldest() {
        // The source is copied and removed before it is completed, because completing it can
        // resume a waiting loop at once, which calls Run again and adds to pending. At least one
        // run must be open.
        auto source = pending.front();
        pending.erase(pending.begin());
        source.TrySetResult();
    }

    bool completesAtOnce;
    int runs = 0;
    int cancels = 0;
    std::function<void()> onRun;
    // The open runs, oldest first.
    std::vector<Platform::Tasks::TaskCompletionSource<>> pending;
};

struct CommandTest : ::testing::Test, Platform::Engine::Testing::EngineFixture {
    // Points stored data at the test's own temporary folder, so a key spent by a once-only
    // condition does not carry over into another test. The folder member is already built when
    // this body runs.
    CommandTest() { Platform::Engine::Application::Of(engine).SetPersistentDataPath(folder.Path()); }
    void Frame(float seconds = 1.0f / 60) { engine.Step(seconds); }
    // After the reset the asset reads false, which the tests rely on when they look for a written
    // true.
    std::shared_ptr<ReactiveAssets::BoolReactiveAsset> BoolAsset() {
        auto asset = std::make_shared<ReactiveAssets::BoolReactiveAsset>();
        asset->ResetValue();
        return asset;
    }
    std::shared_ptr<SetReactiveBoolAssetValue> Set(std::shared_ptr<ReactiveAssets::BoolReactiveAsset> asset,
                                                   bool value) {
        auto command = std::make_shared<SetReactiveBoolAssetValue>();
        command->reactiveAsset = std::move(asset);
        command->value = value;
        return command;
    }

    Platform::Engine::Testing::TemporaryFolder folder;
};

TEST_F(CommandTest, ASequenceOfCommandsThatCompleteAtOnceFinishesWithinTheCall) {
    auto first = BoolAsset();
    auto second = BoolAsset();
    auto always = std::make_shared<ScriptableConditions::Always>();
    // No frame is stepped in this test, so each command has to finish inside Run. The first asset
    // is set to true and later to false, so its final value shows that the order was kept.
    RunCommandsInSequence sequence(
        {Set(first, true), std::make_shared<WaitForCondition>(always), Set(second, true), Set(first, false)});
    Task run = sequence.Run();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_FALSE(first->Value());
    EXPECT_TRUE(second->Value());
    EXPECT_TRUE(sequence.Run().IsCompletedSuccessfully());  // and again
}

TEST_F(CommandTest, ASequenceWaitsForEachCommandAndStopsAtAFailure) {
    auto flag = BoolAsset();
    auto delay = std::make_shared<Delay>();
    // 0.25 and 0.125 make 0.375, which is short of 0.5; the next 0.125 reaches it exactly, since
    // these fractions have no rounding error in binary.
    delay->delayInSeconds = 0.5f;
    auto broken = std::make_shared<SetReactiveBoolAssetValue>();  // no asset
    auto after = std::make_shared<Probe>();
    RunCommandsInSequence sequence({delay, Set(flag, true), broken, after});

    Task run = sequence.Run();
    sequence.commands.clear();  // a running sequence keeps the commands it started with
    sequence.Cancel();          // and cannot be cancelled
    Frame(0.25f);
    Frame(0.125f);
    EXPECT_FALSE(flag->Value());
    Frame(0.125f);
    EXPECT_TRUE(flag->Value());
    // All of this happens in the frame that ends the delay: the flag is written, the command
    // without an asset fails, and the probe behind it is not reached.
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_THROW(run.GetResult(), Platform::Runtime::NullReferenceException);
    EXPECT_EQ(after->runs, 0);

    // A null entry faults the task in the same way and does not throw out of Run.
    RunCommandsInSequence withGap({std::make_shared<Probe>(), nullptr});
    EXPECT_TRUE(withGap.Run().IsFaulted());
}

TEST_F(CommandTest, DelayCountsScaledGameTimeAndCannotBeCancelled) {
    Delay delay;
    delay.delayInSeconds = 1;
    Task run = delay.Run();
    delay.Cancel();
    Frame(0.5f);
    engine.Time().SetTimeScale(0);  // paused from the next frame on
    // Unscaled, ten frames of half a second would be 5 seconds, far more than the 1 second asked
    // for. At scale 0 they leave the run open.
    for (int frame = 0; frame < 10; ++frame) Frame(0.5f);
    EXPECT_FALSE(run.IsCompleted());
    engine.Time().SetTimeScale(1);
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(CommandTest, WaitForConditionCompletesOnTheFirstTrueValueAndLeavesTheConditionDisabledAndTrue) {
    auto always = std::make_shared<ScriptableConditions::Always>();
    WaitForCondition atOnce(always);
    EXPECT_TRUE(atOnce.Run().IsCompletedSuccessfully());
    EXPECT_FALSE(always->IsEnabled());
    EXPECT_TRUE(always->Value());

    auto flag = std::make_shared<Flag>(true);
    flag->Enable();
    flag->Set(false);
    flag->Set(true);  // fresh evaluation: the run sees true after its Reset
    WaitForCondition waiting(flag);
    // The input is false when Run starts, so the wait stays open and keeps the condition enabled
    // until the input changes.
    flag->Set(false);
    Task run = waiting.Run();
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_TRUE(flag->IsEnabled());
    flag->Set(true);
    // Set carries the change through to the waiting task before it returns. The condition is then
    // disabled but not reset, since a reset would turn its value to false.
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_FALSE(flag->IsEnabled());
    EXPECT_TRUE(flag->Value());
}

TEST_F(CommandTest, WaitForAOnceOnlyConditionWithAValidKeyCompletesAtOnceAndBurnsTheKey) {
    auto once = std::make_shared<ScriptableConditions::OnlyOncePreferences>("intro");
    WaitForCondition wait(once);
    // Enabling the condition finds no stored key, turns it true and stores 1 in one step, which
    // completes the wait and spends the key.
    EXPECT_TRUE(wait.Run().IsCompletedSuccessfully());
    EXPECT_EQ(Platform::Engine::Application::Of(engine).Preferences().GetInt("intro"), 1);
    EXPECT_FALSE(wait.Run().IsCompleted());  // burnt: the next wait waits
}

TEST_F(CommandTest, CancellingAWaitResetsItsConditionAndEndsItsTask) {
    auto flag = std::make_shared<Flag>(false);
    WaitForCondition wait(flag);
    Task first = wait.Run();
    Task second = wait.Run();  // supersedes the first
    EXPECT_TRUE(first.IsCanceled());
    wait.Cancel();
    EXPECT_TRUE(second.IsCanceled());
    EXPECT_FALSE(flag->IsEnabled());
    // The condition is disabled by now, so the new input is not evaluated and the value stays
    // false.
    flag->Set(true);
    EXPECT_FALSE(flag->Value());
}

TEST_F(CommandTest, WhileOverAFalseConditionNeverRunsItsCommand) {
    auto flag = std::make_shared<Flag>(false);
    auto body = std::make_shared<Probe>();
    While loop;
    loop.condition = flag;
    loop.command = body;
    EXPECT_TRUE(loop.Run().IsCompletedSuccessfully());
    EXPECT_EQ(body->runs, 0);
    // The loop cancels its command once when it ends, even if it did not run it.
    EXPECT_EQ(body->cancels, 1);
    EXPECT_FALSE(flag->IsEnabled());
}

TEST_F(CommandTest, WhileReadsItsConditionBeforeEachRunAndEndsAfterTheRunningOneOnCancel) {
    auto flag = std::make_shared<Flag>(true);
    auto body = std::make_shared<Probe>(false);
    While loop;
    loop.condition = flag;
    loop.command = body;
    Task run = loop.Run();
    EXPECT_EQ(body->runs, 1);
    flag->Set(false);
    flag->Set(true);  // a change during a run does not interrupt it
    // Completing the run makes the loop read the condition again. Its value at that moment
    // decides, so the short false in between has no effect.
    body->CompleteOldest();
    EXPECT_EQ(body->runs, 2);  // continued at once

    // Cancel lets the current round finish and stops the next one: the input is still true, yet no
    // third run begins. The command's own Cancel follows when the loop ends.
    loop.Cancel();
    EXPECT_FALSE(run.IsCompleted());  // the running command goes on
    EXPECT_EQ(body->cancels, 0);
    body->CompleteOldest();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(body->runs, 2);
    EXPECT_EQ(body->cancels, 1);
}

TEST_F(CommandTest, WhileWithACommandThatCompletesAtOnceGivesTheFrameBackEachRound) {
    auto flag = std::make_shared<Flag>(true);
    auto body = std::make_shared<Probe>();
    While loop;
    loop.condition = flag;
    loop.command = body;
    Task run = loop.Run();
    // One run inside the call and then one per frame, which makes 3 after two frames. Without that
    // pause a command that finishes at once under a true condition would hold the loop inside Run
    // for ever.
    EXPECT_EQ(body->runs, 1);
    Frame();
    Frame();
    EXPECT_EQ(body->runs, 3);
    // The fourth run clears the flag itself, so the loop reads false right after it and ends in
    // the same frame.
    body->onRun = [&] { flag->Set(false); };
    Frame();
    EXPECT_TRUE(run.IsCompletedSuccessfully());  // no wait once the condition is false
    EXPECT_EQ(body->runs, 4);
}

TEST_F(CommandTest, WhileCanRepeatAWaitForCondition) {
    auto keepGoing = std::make_shared<Flag>(true);
    auto signal = std::make_shared<Flag>(false);
    auto body = std::make_shared<Probe>();
    While loop;
    loop.condition = keepGoing;
    // The wait at the head of the sequence holds each round open until the signal comes, so the
    // loop does not run on by itself.
    loop.command = std::make_shared<RunCommandsInSequence>(
        std::vector<std::shared_ptr<ScriptableCommand>>{std::make_shared<WaitForCondition>(signal), body});
    body->onRun = [&] { signal->Set(false); };  // each round consumes the signal
    Task run = loop.Run();
    // A finished wait disables its condition and the next round's wait enables it again. The old
    // wait has to disable it before completing its task, or it would switch the condition off
    // under the new wait.
    for (int round = 1; round <= 3; ++round) {
        signal->Set(true);
        EXPECT_EQ(body->runs, round);
        // The next round's wait began while the last one was completing, and
        // is listening.
        EXPECT_TRUE(signal->IsEnabled());
        Frame();
    }
    // This does not break off the round that is already waiting. One more signal finishes that
    // round, and then the loop reads false and ends.
    keepGoing->Set(false);
    signal->Set(true);
    Frame();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(CommandTest, ACommandButtonRunsItsCommandOnEveryClickWhileEnabled) {
    auto& object = engine.CreateGameObject("Claim");
    object.SetActive(false);
    auto& button = object.AddComponent<Platform::Engine::Button>();
    auto body = std::make_shared<Probe>(false);
    auto& commandButton = object.AddComponent<CommandButton>();
    commandButton.command = body;
    // Reset fills the button field with the Button on the same object. The object is still
    // inactive, so the command and the button are both set before it starts to listen.
    commandButton.Reset();
    EXPECT_EQ(commandButton.button.Get(), &button);
    object.SetActive(true);

    button.Invoke();
    button.Invoke();  // a second run while the first is going
    EXPECT_EQ(body->runs, 2);
    commandButton.SetEnabled(false);
    button.Invoke();
    EXPECT_EQ(body->runs, 2);

    // This command has no asset, so its run fails. The click waits for no task, so the component
    // has to pass the failure on to the log.
    auto broken = std::make_shared<SetReactiveBoolAssetValue>();
    commandButton.command = broken;
    commandButton.SetEnabled(true);
    button.Invoke();
    EXPECT_EQ(log->Count(LogLevel::Exception), 1u);  // the failure reaches the log, not the click
}

TEST_F(CommandTest, DataFilesAuthorCommandsInlineAndAsAssets) {
    Platform::Assets::AssetDatabase database;
    // The data names kinds from all three groups, so they must be registered before the load.
    ReactiveAssets::RegisterReactiveAssetKinds(database.Kinds());
    ScriptableConditions::RegisterScriptableConditionKinds(database.Kinds());
    RegisterScriptableCommandKinds(database.Kinds());
    database.LoadFromString("data.json", R"([
        {"kind": "BoolReactiveAsset", "name": "Done", "Id": "Done"},
        {"kind": "CommandAsset", "name": "Reward", "command": {"kind": "RunCommandsInSequence", "commands": [
            {"kind": "Delay", "delayInSeconds": 0.1},
            {"kind": "WaitForCondition", "condition": {"kind": "Always"}},
            {"kind": "While", "condition": {"kind": "Not", "condition": {"kind": "Always"}}, "command": {"kind": "Delay"}},
            {"kind": "SetReactiveBoolAssetValue", "reactiveAsset": {"ref": "Done"}, "value": true}
        ]}}
    ])");
    auto reward = database.Get<CommandAsset>("Reward");
    // Starts as true, so the check proves that OnValidate writes false for valid commands and does
    // not just leave the flag alone.
    bool dirty = true;
    reward->Value()->OnValidate(dirty);
    EXPECT_FALSE(dirty);
    // The loop's condition is the negation of Always, so its delay is not run and costs no time.
    // The last command writes to the same Done asset that the database hands out.
    Task run = reward->Value()->Run();
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(database.Get<ReactiveAssets::BoolReactiveAsset>("Done")->Value());
}

}  // namespace
}  // namespace Halvex::ScriptableCommands
