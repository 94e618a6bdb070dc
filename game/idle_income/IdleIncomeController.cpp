/*
 * Turns time away into a reward and pays it out through a pop-up. Initialize starts a coroutine
 * that waits some frames, follows later sessions and runs the first check. A check that finds a
 * reward stores it and raises the open flag, which holds off further checks. The plain claim and
 * the ad both end in ClosePopUp, which clears flag and reward and lets checks work again.
 */
#include "game/idle_income/IdleIncomeController.h"

#include <utility>

#include "game/ids/ItemIds.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/Observable.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Waits.h"

namespace Halvex::Cragwight::IdleIncome {

namespace {

using Platform::Runtime::DateTimeOffset;
using Platform::Runtime::TimeSpan;

constexpr int FramesBeforeTheFirstCheck = 10;

Platform::Runtime::InvalidOperationException NotLoaded() {
    return Platform::Runtime::InvalidOperationException("Idle pop up is not loaded");
}

}  // namespace

IdleIncomeController::IdleIncomeController(
    std::shared_ptr<const TimeProviders::ITimeProvider> timeProvider,
    std::shared_ptr<SessionManagement::ISessionProvider> sessionProvider,
    std::shared_ptr<SceneManagement::ISceneLoader> idlePopUpLoader, std::shared_ptr<const IdleIncomeConfig> config,
    std::shared_ptr<::Halvex::Inventory::IInventoryItemCollection> playerInventory, DateTimeOffset lastClaimedTime,
    std::shared_ptr<Ads::IRewardedAd> doubleIncomeAd,
    Platform::Reactive::ReadOnlyReactivePropertyPtr<BigNumber> idleIncomePerSecond)
    : timeProvider(std::move(timeProvider)),
      sessionProvider(std::move(sessionProvider)),
      idlePopUpLoader(std::move(idlePopUpLoader)),
      config(std::move(config)),
      playerInventory(std::move(playerInventory)),
      doubleIncomeAd(std::move(doubleIncomeAd)),
      idleIncomePerSecond(std::move(idleIncomePerSecond)),
      lastClaimedTime(std::make_shared<Platform::Reactive::ReactiveProperty<DateTimeOffset>>(lastClaimedTime)) {
    if (!this->timeProvider) throw Platform::Runtime::ArgumentNullException("timeProvider");
    if (!this->sessionProvider) throw Platform::Runtime::ArgumentNullException("sessionProvider");
    if (!this->idlePopUpLoader) throw Platform::Runtime::ArgumentNullException("idlePopUpLoader");
    if (!this->config) throw Platform::Runtime::ArgumentNullException("config");
    if (!this->playerInventory) throw Platform::Runtime::ArgumentNullException("playerInventory");
    if (!this->doubleIncomeAd) throw Platform::Runtime::ArgumentNullException("doubleIncomeAd");
    if (!this->idleIncomePerSecond) throw Platform::Runtime::ArgumentNullException("idleIncomePerSecond");
}

// Tells a WatchDoubleIncomeAd still waiting for its ad that the members are gone; the coroutine
// shares the flag, so it can read it afterwards.
IdleIncomeController::~IdleIncomeController() {
    *alive = false;
}

void IdleIncomeController::Initialize() {
    scope.Run(StartChecking(scope.Token()));
}

// Ends the session checks and cancels the start-up coroutine; a running ad is not part of this
// scope.
void IdleIncomeController::Dispose() {
    disposables.Clear();
    scope.CancelAll();
}

Platform::Tasks::Task<void> IdleIncomeController::StartChecking(Platform::Tasks::CancellationToken token) {
    Platform::Tasks::Task<void> settle =
        Platform::Tasks::DelayFrame(FramesBeforeTheFirstCheck, Platform::Engine::FramePhase::Update, token);
    co_await settle;
    // A new play session checks again; the current count is this one's.
    disposables.Add(Platform::Reactive::Skip(sessionProvider->SessionCount(), 1)->Subscribe([this](int) {
        TryOpenIdleRewardPopUp();
    }));
    TryOpenIdleRewardPopUp();
}

void IdleIncomeController::TryOpenIdleRewardPopUp(TimeSpan minIdleTime, TimeSpan maxIdleTime) {
    // An open pop-up keeps its reward: a new session must neither overwrite the amount nor move
    // the last claim.
    if (isPopUpLoaded->Value()) return;
    const DateTimeOffset now = timeProvider->GetNowUTC();
    // Stored before the tests, so CurrentIdleTime also shows a time that was too short or
    // negative.
    currentIdleTime = now - lastClaimedTime->Value();
    // Too short a time keeps adding up; a negative one is a clock set back.
    if (currentIdleTime < minIdleTime || currentIdleTime < TimeSpan()) return;
    if (currentIdleTime > maxIdleTime) currentIdleTime = maxIdleTime;
    // Moves even if the reward turns out to be 0, so time spent without income is not paid later
    // at a higher rate.
    lastClaimedTime->SetValue(now);
    // With limits of 300 and 28800 seconds and an income of 2 per second, 200 seconds never get
    // here, 1000 give 2000, and 40000 are capped and give 57600.
    lastIdleReward = idleIncomePerSecond->Value() * BigNumber(static_cast<float>(currentIdleTime.TotalSeconds()));
    if (lastIdleReward == BigNumber::Zero()) return;
    isPopUpLoaded->SetValue(true);
    SceneManagement::SceneLoaderExtensions::Load(*idlePopUpLoader);
}

void IdleIncomeController::AddSoftCurrency(BigNumber amount) {
    playerInventory->Add<BigNumber>(ItemIds::Currencies::SoftCurrency, amount, std::nullopt);
}

void IdleIncomeController::ClaimIdleReward() {
    // Has to come before ClosePopUp, which sets the reward to 0.
    AddSoftCurrency(lastIdleReward);
    ClosePopUp();
}

Platform::Tasks::Task<bool> IdleIncomeController::WatchDoubleIncomeAd() {
    if (!isPopUpLoaded->Value()) throw NotLoaded();
    // Copied into the coroutine before the wait, since this object may be destroyed by the time
    // the ad ends.
    const std::shared_ptr<bool> living = alive;
    Platform::Tasks::Task<Ads::IRewardedAd::ShowResult> shown = doubleIncomeAd->Show();
    const Ads::IRewardedAd::ShowResult result = co_await shown;
    // The local flag is tested first; members may be touched only once it has proved true.
    if (!*living || result != Ads::IRewardedAd::ShowResult::Success) co_return false;
    // Claimed while the ad was on screen: that claim paid, the ad pays
    // nothing more.
    if (!isPopUpLoaded->Value()) co_return false;
    // Replaces the plain claim instead of adding to it: a reward of 2000 pays 4000 in all.
    AddSoftCurrency(lastIdleReward * BigNumber(2.0f));
    ClosePopUp();
    co_return true;
}

void IdleIncomeController::ClosePopUp() {
    // Tested before anything changes, so a refused close leaves the last claim as it was and
    // unloads nothing.
    if (!isPopUpLoaded->Value()) throw NotLoaded();
    // Moves the last claim a second time, after the check did, so the time the pop-up stood open
    // does not count as time away.
    lastClaimedTime->SetValue(timeProvider->GetNowUTC());
    idlePopUpLoader->Unload();
    isPopUpLoaded->SetValue(false);
    lastIdleReward = BigNumber::Zero();
}

}  // namespace Halvex::Cragwight::IdleIncome
