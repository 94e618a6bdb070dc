#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "core/bootstrapping/IBootstrapper.h"
#include "platform/reactive/Event.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

// Start-up steps:
// Steps. `Bootstrapper` wraps the abstract `RunInternal` coroutine with the
// step's events, its completion task (a new `TaskCompletionSource` per run and
// per reset; made at construction too, so `CompletedTask` is always valid) and
// its log lines. Each run completes its own source, so a cancelled run that
// returns late cannot complete the next run's task. A step that awaits a
// sibling's `CompletedTask` must start after it: the sibling's run replaces the
// task, and an awaiter of a replaced task is never resumed. Steps are authored
// inline in a `BootstrapperAsset<T>` (`"Value": {"kind": "...", "CanNeverTimeout":
// true}`); step classes read their settings in `Read`, base first.

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Bootstrapping {

// The base of every start-up step. A step's body, RunInternal, creates
// services, binds them in the run's container and awaits its sub-steps
// explicitly; Run wraps it with the step's events, its completion record and
// its log lines. Steps do not catch: an error of the body fails the run.
//
// Steps are authored inline inside a BootstrapperAsset (as objects of a
// registered kind); a subclass reads its own settings in Read and calls the
// base's first.
//
// A step object outlives its runs: whoever holds the entry step (its asset)
// keeps it, and every run of it must end before it is destroyed.
class Bootstrapper : public virtual IBootstrapper {
public:
    Platform::Reactive::Event<>& OnStartRunning() override { return onStartRunning; }
    Platform::Reactive::Event<float>& OnCompletedInSeconds() override { return onCompletedInSeconds; }
    Platform::Tasks::Task<void> CompletedTask() const override { return completionSource.Task(); }
    bool IsCompleted() const override { return isCompleted; }
    // CanNeverTimeout, or else whether a nested step (to any depth) never
    // times out; nested steps are asked in order up to the first true.
    bool NeverTimeout() const override;
    // Forgets the last run (not completed, a new completion task) and resets
    // every nested step, in order.
    void Reset() override;
    Platform::Tasks::Task<void> Run(std::shared_ptr<BootstrappingContainer> container,
                                    Platform::Tasks::CancellationToken cancellationToken) override;
    // None by default.
    std::vector<std::shared_ptr<IBootstrapper>> GetNestedBootstrappers() const override { return {}; }

    // Whether this step may take unbounded time (it waits for the player,
    // say). The base answers the authored setting; steps that always wait
    // without bound override it.
    virtual bool CanNeverTimeout() const { return canNeverTimeout; }
    void SetCanNeverTimeout(bool value) { canNeverTimeout = value; }

    // Reads "CanNeverTimeout".
    virtual void Read(Platform::Assets::FieldReader& reader);

protected:
    template <class V>
    using Held = BootstrappingContainer::Held<V>;
    using StepPtr = std::shared_ptr<IBootstrapper>;

    // The step's body.
    virtual Platform::Tasks::Task<void> RunInternal(Platform::Tasks::CancellationToken cancellationToken) = 0;

    // Runs one sub-step with this step's container.
    Platform::Tasks::Task<void> Run(const StepPtr& step, Platform::Tasks::CancellationToken cancellationToken);
    // Starts every step in order, each with this step's container, and
    // completes when all have; fails as soon as one fails. Completed at once
    // when there are none.
    Platform::Tasks::Task<void> Run(std::span<const StepPtr> steps,
                                    Platform::Tasks::CancellationToken cancellationToken);
    Platform::Tasks::Task<void> Run(const std::vector<StepPtr>& steps,
                                    Platform::Tasks::CancellationToken cancellationToken) {
        return Run(std::span<const StepPtr>(steps), std::move(cancellationToken));
    }

    // The container of the current run; InvalidOperationException before
    // the first run.
    BootstrappingContainer& Container() const;

    // --- The container's operations, on the current run's container ---
    template <class V>
    Held<V> Bind(Held<V> value, std::string_view id = {}) {
        return Container().Bind<V>(std::move(value), id);
    }
    template <class V>
    Held<V> Get(std::string_view id = {}) const {
        return Container().Get<V>(id);
    }
    template <class V>
    bool HasValue(std::string_view id = {}) const {
        return Container().HasValue<V>(id);
    }
    template <class V>
    std::vector<Held<V>> GetAll() const {
        return Container().GetAll<V>();
    }
    template <class V>
    std::vector<Held<V>> GetAllOfType() const {
        return Container().GetAllOfType<V>();
    }
    template <class TId, class TValue>
    BootstrappingContainer::IdMap<TId, TValue> GetAllWithId() const {
        return Container().GetAllWithId<TId, TValue>();
    }
    template <class V>
    Platform::Reactive::ReadOnlyReactivePropertyPtr<Held<V>> GetAsReadOnlyReactiveProperty(
        std::string_view id = {}) const {
        return Container().GetAsReadOnlyReactiveProperty<V>(id);
    }
    template <class TAsset, class TValue>
    std::shared_ptr<TAsset> GetReactiveAsset(std::string_view id = {}) const {
        return Container().GetReactiveAsset<TAsset, TValue>(id);
    }
    template <class TAsset, class TValue>
    std::vector<std::shared_ptr<TAsset>> GetAllReactiveAssets() const {
        return Container().GetAllReactiveAssets<TAsset, TValue>();
    }

    // Takes the asset registered under (TValue, id) (KeyNotFoundException
    // when there is none), makes a value from it with `create`, binds it
    // under the same pair (which writes it into that asset) and returns it.
    template <class TAsset, class TValue, class Create>
    requires std::is_invocable_v < Create&, const std::shared_ptr<TAsset>
    & > Held<TValue> BindReactiveAsset(std::string_view id, Create&& create) {
        std::shared_ptr<TAsset> asset = GetReactiveAsset<TAsset, TValue>(id);
        return Bind<TValue>(create(asset), id);
    }
    template <class TAsset, class TValue, class Create>
    requires std::is_invocable_v < Create&, const std::shared_ptr<TAsset>
    & > Held<TValue> BindReactiveAsset(Create&& create) {
        return BindReactiveAsset<TAsset, TValue>(std::string_view(), std::forward<Create>(create));
    }

    // For every asset registered under TValue that is a TAsset, in
    // registration order: makes a value from it and binds it under (TValue,
    // the asset's Id), so the asset both configures the service and
    // publishes it.
    template <class TAsset, class TValue, class Create>
    requires std::is_invocable_v < Create&, const std::shared_ptr<TAsset>
    & > void BindAllReactiveAssets(Create&& create) {
        for (const std::shared_ptr<TAsset>& asset : GetAllReactiveAssets<TAsset, TValue>()) {
            Bind<TValue>(create(asset), asset->Id);
        }
    }

    std::shared_ptr<BootstrappingContainer> container;

private:
    Platform::Reactive::Event<> onStartRunning;
    Platform::Reactive::Event<float> onCompletedInSeconds;
    bool canNeverTimeout = false;
    bool isCompleted = false;
    // Made at construction rather than at the first run or reset, so
    // CompletedTask is valid from the start.
    Platform::Tasks::TaskCompletionSource<> completionSource;
};

}  // namespace Halvex::Bootstrapping
