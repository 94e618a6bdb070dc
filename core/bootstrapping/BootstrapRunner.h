#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "core/bootstrapping/IBootstrapper.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/assets/Asset.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

// The start-up runner:
// Runner. `BootstrapRunner` is an asset (`"reactiveAssets"`: a list of
// references). Its run, timeout watch and retry are forgotten tasks on the
// current engine; their errors reach the engine's log as unhandled. Each run
// keeps its own container and entry step, so a timed-out run that returns late
// touches only its own. The runner must outlive its pending work: it is an
// asset living as long as its database, and the engine stops stepping before.
// The retry delay is `min(4 s + 1 s x RetryCount, 10 s)` after the increment;
// the timeout watch polls `NeverTimeout` once per frame at update and then
// waits the timeout in scaled time, both on the timeout token.

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Bootstrapping {

// Drives start-up. For each run it builds a new container from the
// project's reactive assets, runs the entry step with a timeout, then
// installs the tick loop and initializes every bound object. A failure or a
// timeout disposes what the run initialized and restarts the whole start-up
// after a growing delay (5 s, then 6, 7 ... up to 10 s), without limit.
//
// The runner is an authored asset shared by every scene that refers to it;
// a subclass supplies the entry step. Its runs, timeout watches and retries
// are tasks on the current engine's frame loop that refer to the runner, so
// the runner must outlive them: it lives as long as its asset database, and
// the engine stops stepping before either goes.
class BootstrapRunner : public Platform::Assets::Asset {
public:
    using AssetPtr = BootstrappingContainer::AssetPtr;

    static constexpr Platform::Runtime::TimeSpan RetryDelay{0, 0, 4};
    static constexpr Platform::Runtime::TimeSpan RetryDelayIncreaseByRetryCount{0, 0, 1};
    static constexpr Platform::Runtime::TimeSpan MaxRetryDelay{0, 0, 10};

    BootstrapRunner();
    ~BootstrapRunner() override;
    BootstrapRunner(const BootstrapRunner&) = delete;
    BootstrapRunner& operator=(const BootstrapRunner&) = delete;

    // Resets the runner, builds a container and starts a run, without
    // waiting for it (a run whose steps never wait completes inside the
    // call). An error building the container (a duplicate asset) reaches
    // the caller and no run starts.
    void Initialize(Platform::Runtime::TimeSpan retryTimeout);

    // Back to unstarted: not bootstrapped, no retries; the container's
    // initialized disposables are disposed and it is cleared, and the entry
    // step is reset. Meant for a runner whose run has completed: it stops
    // no run, timeout watch or waiting retry.
    void Reset();

    Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> IsBootstrapped() const { return isBootstrapped; }
    bool IsBootstrapping() const { return isBootstrapping; }
    // Retries since the last Initialize or Reset.
    Platform::Reactive::ReadOnlyReactivePropertyPtr<std::int32_t> RetryCount() const { return retryCount; }
    // Set to 0 when each run starts; nothing advances it yet.
    Platform::Reactive::ReadOnlyReactivePropertyPtr<float> Progress() const { return progress; }

    // At every failure or timeout, before the retry is scheduled (and before
    // RetryCount changes).
    Platform::Reactive::Event<>& OnRetry() { return onRetry; }
    // When a run starts.
    Platform::Reactive::Event<>& OnStartRunning() { return onStartRunning; }
    // After a successful run: its duration in real seconds and RetryCount.
    Platform::Reactive::Event<float, std::int32_t>& OnCompleted() { return onCompleted; }

    // The first asset of the list whose Id is `id` and which is a T, or null.
    template <class T>
    std::shared_ptr<T> GetReactiveAsset(std::string_view id) const {
        for (const AssetPtr& asset : reactiveAssets) {
            if (!asset || asset->Id != id) continue;
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
        }
        return nullptr;
    }

    // The assets registered in every container, in order.
    std::vector<AssetPtr>& ReactiveAssets() { return reactiveAssets; }
    const std::vector<AssetPtr>& ReactiveAssets() const { return reactiveAssets; }

    // The container of the current run (null before the first Initialize).
    const std::shared_ptr<BootstrappingContainer>& Container() const { return container; }

    // Reads "reactiveAssets", a list of references to reactive assets.
    void Read(Platform::Assets::FieldReader& reader) override;

protected:
    // The step that should run next; called once per run.
    virtual std::shared_ptr<IBootstrapper> GetEntryBootstrapper() = 0;

private:
    Platform::Tasks::Task<void> RunAsync(Platform::Runtime::TimeSpan retryTimeout);
    Platform::Tasks::Task<void> RetryAsync(Platform::Runtime::TimeSpan retryTimeout);
    Platform::Tasks::Task<void> WatchTimeout(Platform::Tasks::CancellationTokenSource runCancellation,
                                             Platform::Runtime::TimeSpan retryTimeout,
                                             Platform::Tasks::CancellationToken timeoutToken);
    bool IsTimeoutBlocked() const;
    void DisposeRun();

    std::vector<AssetPtr> reactiveAssets;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> isBootstrapped;
    std::shared_ptr<BootstrappingContainer> container;
    std::shared_ptr<IBootstrapper> entryBootstrapper;
    bool isBootstrapping = false;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<std::int32_t>> retryCount;
    std::shared_ptr<Platform::Reactive::ReactiveProperty<float>> progress;
    Platform::Reactive::Event<> onRetry;
    Platform::Reactive::Event<> onStartRunning;
    Platform::Reactive::Event<float, std::int32_t> onCompleted;
};

}  // namespace Halvex::Bootstrapping
