/*
 * Runs an entry step over a fresh container and starts again, after a growing delay, when the step
 * throws, the bound objects fail to initialize or time runs out. Initialize launches RunAsync,
 * which launches WatchTimeout beside itself; either can hand over to RetryAsync, which clears the
 * run away, waits and launches the next RunAsync. Two cancellation sources keep both from retrying
 * the same run: the watcher cancels the run's, and the run cancels the watcher's.
 */
#include "core/bootstrapping/BootstrapRunner.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/assets/FieldReader.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/tasks/Waits.h"

namespace Halvex::Bootstrapping {

using Platform::Engine::Engine;
using Platform::Engine::FramePhase;
using Platform::Runtime::TimeSpan;
using Platform::Tasks::CancellationToken;
using Platform::Tasks::CancellationTokenSource;
using Platform::Tasks::Task;

namespace {

// The delay grows by one increase per retry up to the maximum. RetryAsync raises the count before
// asking, so the first retry already waits RetryDelay plus one increase.
TimeSpan RetryDelayFor(std::int32_t retryCount) {
    const TimeSpan delay = BootstrapRunner::RetryDelay +
                           TimeSpan::FromTicks(BootstrapRunner::RetryDelayIncreaseByRetryCount.Ticks() * retryCount);
    return std::min(delay, BootstrapRunner::MaxRetryDelay);
}

}  // namespace

BootstrapRunner::BootstrapRunner()
    : isBootstrapped(std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false)),
      retryCount(std::make_shared<Platform::Reactive::ReactiveProperty<std::int32_t>>(0)),
      progress(std::make_shared<Platform::Reactive::ReactiveProperty<float>>(0.0f)) {}

BootstrapRunner::~BootstrapRunner() = default;

void BootstrapRunner::Initialize(TimeSpan retryTimeout) {
    // Must come before the fields are replaced, because it disposes what the previous container
    // still holds.
    Reset();
    container = std::make_shared<BootstrappingContainer>(reactiveAssets);
    entryBootstrapper = GetEntryBootstrapper();
    RunAsync(retryTimeout).Forget();
}

void BootstrapRunner::Reset() {
    isBootstrapped->SetValue(false);
    isBootstrapping = false;
    retryCount->SetValue(0);
    // A retry calls DisposeRun alone, so the retry count survives there and returns to 0 only
    // here.
    DisposeRun();
}

void BootstrapRunner::DisposeRun() {
    if (container) {
        // Disposing goes before clearing, while the container still holds the objects. Either
        // pointer can be null, as before the first Initialize.
        container->DisposeBoundObjects();
        container->Clear();
    }
    if (entryBootstrapper) entryBootstrapper->Reset();
}

bool BootstrapRunner::IsTimeoutBlocked() const {
    return entryBootstrapper && entryBootstrapper->NeverTimeout();
}

Task<void> BootstrapRunner::RunAsync(TimeSpan retryTimeout) {
    onStartRunning.Raise();
    const double startTime = Engine::RequireCurrent().Time().RealTimeSinceStartAsDouble();
    progress->SetValue(0.0f);
    isBootstrapping = true;

    CancellationTokenSource runCancellation;
    CancellationTokenSource timeoutCancellation;
    // Started before the entry step so that the timeout covers it. The watcher receives the run's
    // source, not just a token, because it has to cancel the run.
    WatchTimeout(runCancellation, retryTimeout, timeoutCancellation.Token()).Forget();

    // This run's own container and entry: the fields move on when a timeout
    // starts the next run while this one is still returning.
    std::shared_ptr<BootstrappingContainer> runContainer = container;
    std::shared_ptr<IBootstrapper> entry = entryBootstrapper;
    std::exception_ptr error;
    try {
        // Thrown inside the try, so a missing entry step is retried like a failing one.
        if (!entry) throw Platform::Runtime::NullReferenceException("The runner has no entry step");
        co_await entry->Run(runContainer, runCancellation.Token());
    } catch (...) {
        error = std::current_exception();
    }
    // Timed out: the timeout has already scheduled the retry, whatever the
    // entry step did after it.
    if (runCancellation.IsCancellationRequested()) co_return;

    if (!error) {
        // A throw from this block is retried like a failed entry step. The flags are set before
        // onCompleted, so its listeners see a finished bootstrap, and a timeout that ends later
        // finds isBootstrapping false.
        try {
            runContainer->InstallTickProvider();
            runContainer->InitializeBoundObjects();
            isBootstrapped->SetValue(true);
            isBootstrapping = false;
            const double duration = Engine::RequireCurrent().Time().RealTimeSinceStartAsDouble() - startTime;
            onCompleted.Raise(static_cast<float>(duration), retryCount->Value());
            timeoutCancellation.Cancel();
        } catch (...) {
            error = std::current_exception();
        }
    }
    if (!error) co_return;

    // Stops the watcher first; otherwise it could time out during the retry delay or the next run
    // and act on a run that is already over.
    timeoutCancellation.Cancel();
    onRetry.Raise();
    Engine& engine = Engine::RequireCurrent();
    Platform::Sdk::CrashReporter& crashReporter = Platform::Sdk::CrashReporter::Of(engine);
    crashReporter.Log("Retry bootstrap " + std::to_string(retryCount->Value() + 1));
    // The count is still that of retries already made: failures at 0 and 1 only log a warning, and
    // the third and later ones are recorded as exceptions.
    if (retryCount->Value() >= 2) {
        crashReporter.RecordException(error);
    } else {
        engine.Log().Warning("Bootstrapping failed: " + Platform::Runtime::MessageOf(error));
    }
    RetryAsync(retryTimeout).Forget();
}

Task<void> BootstrapRunner::RetryAsync(TimeSpan retryTimeout) {
    isBootstrapped->SetValue(false);
    isBootstrapping = false;
    retryCount->SetValue(retryCount->Value() + 1);
    const TimeSpan delay = RetryDelayFor(retryCount->Value());
    Engine::RequireCurrent().Log().Info("Initialization failed. Retrying in " + delay.ToString() +
                                        ". Retry Attempt number " + std::to_string(retryCount->Value()));
    // Done before the wait, so the failed run's objects do not live on through the delay.
    DisposeRun();

    co_await Platform::Tasks::Delay(delay, Platform::Tasks::TimeScale::Applied, FramePhase::Update);

    // Both fields must be set before RunAsync, which takes its own pointers from them.
    container = std::make_shared<BootstrappingContainer>(reactiveAssets);
    entryBootstrapper = GetEntryBootstrapper();
    RunAsync(retryTimeout).Forget();
}

Task<void> BootstrapRunner::WatchTimeout(CancellationTokenSource runCancellation, TimeSpan retryTimeout,
                                         CancellationToken timeoutToken) {
    bool ended = false;
    try {
        // Time spent blocked does not count: the full retryTimeout starts only once the entry step
        // allows a timeout.
        co_await Platform::Tasks::WaitWhile([this] { return IsTimeoutBlocked(); }, FramePhase::Update, timeoutToken);
        co_await Platform::Tasks::Delay(retryTimeout, Platform::Tasks::TimeScale::Applied, FramePhase::Update,
                                        timeoutToken);
    } catch (const Platform::Runtime::OperationCanceledException&) {
        // Cancelled by the run itself, which has completed or is arranging its own retry.
        ended = true;
    }
    if (ended || !isBootstrapping) co_return;

    Engine& engine = Engine::RequireCurrent();
    engine.Log().Info("Bootstrapping timed out");
    if (retryCount->Value() >= 2) {
        engine.Log().Exception(
            std::make_exception_ptr(Platform::Runtime::TimeoutException("Bootstrapping timed out after retrying")));
    }
    // Cancelled before the retry is launched, so that RunAsync, when its entry step returns, sees
    // the request and leaves without scheduling a second one.
    runCancellation.Cancel();
    onRetry.Raise();
    RetryAsync(retryTimeout).Forget();
}

void BootstrapRunner::Read(Platform::Assets::FieldReader& reader) {
    if (!reader.Read("reactiveAssets", reactiveAssets)) return;
    // Goes on after a null entry, so one read reports every bad index.
    for (std::size_t index = 0; index < reactiveAssets.size(); ++index) {
        if (!reactiveAssets[index]) {
            reader.Error("reactiveAssets", "entry " + std::to_string(index) + " is null: list reactive assets only");
        }
    }
}

}  // namespace Halvex::Bootstrapping
