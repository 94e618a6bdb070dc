/*
 * Supplies the building blocks for container and bootstrap tests: an engine with a captured log,
 * services that record their calls, counting objects, small reactive assets, and a step and runner
 * whose behaviour the test fills in. The recording services share their journal with the test, so
 * the order of calls across objects can be compared as one list. A ScriptedStep runs the body it
 * was given, and a TestRunner hands out the entry step stored in it.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/bootstrapping/BootstrapRunner.h"
#include "core/bootstrapping/Bootstrapper.h"
#include "core/bootstrapping/BootstrappingContainer.h"
#include "core/lifecycle/IEarlyInitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "core/reactive_assets/ReactiveAsset.h"
#include "core/ticks/ITickable.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/IDisposable.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/tasks/Task.h"

namespace Halvex::Bootstrapping::Testing {

// A fresh engine whose log is captured, stepped by the test.
struct EngineFixture {
    // Has to stay declared before log. Members are initialized in declaration order, and the
    // initializer of log already uses the engine.
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = [this] {
        auto sink = std::make_shared<Platform::Engine::CaptureLogSink>();
        engine.Log().AddSink(sink);
        return sink;
    }();

    // Advances the engine by count frames of equal length; a count of zero or less does nothing.
    void Steps(int count, float delta) {
        for (int i = 0; i < count; ++i) engine.Step(delta);
    }
    Platform::Sdk::CrashReporter& CrashReporter() { return Platform::Sdk::CrashReporter::Of(engine); }
    std::vector<std::string> Infos() const { return log->Messages(Platform::Engine::LogLevel::Info); }
    std::vector<std::string> Warnings() const { return log->Messages(Platform::Engine::LogLevel::Warning); }
    std::vector<std::string> Exceptions() const { return log->Messages(Platform::Engine::LogLevel::Exception); }
    // Counts lines equal to the whole message; a line that merely contains it does not count.
    int CountInfo(const std::string& message) const {
        int count = 0;
        for (const auto& line : Infos()) count += line == message ? 1 : 0;
        return count;
    }
};

// The virtual base gives a class that implements both service interfaces one shared Object, so
// converting either interface to Object leads to the same place.
class IService : public virtual Platform::Runtime::Object {
public:
    virtual std::string Name() const = 0;
};

// Has no members of its own; it serves as a second declared type under which the same object can
// be bound.
class IOtherService : public virtual Platform::Runtime::Object {};

// A service that writes what happens to it to a shared journal.
class Service : public IService, public IOtherService, public IInitializable, public Platform::Runtime::IDisposable {
public:
    // Inside the parentheses the parameter hides the member of the same name, so the moves take
    // from the parameters.
    Service(std::shared_ptr<std::vector<std::string>> journal, std::string name)
        : journal(std::move(journal)), name(std::move(name)) {}
    std::string Name() const override { return name; }
    void Initialize() override { journal->push_back("Initialize " + name); }
    void Dispose() override {
        // Written before the possible throw, so a failing disposal still leaves its trace in the
        // journal.
        journal->push_back("Dispose " + name);
        if (throwOnDispose) throw std::runtime_error("dispose of " + name + " failed");
    }
    bool throwOnDispose = false;

private:
    std::shared_ptr<std::vector<std::string>> journal;
    std::string name;
};

// Takes part in both initialization phases but is not disposable, so it leaves no entry at
// disposal.
class EarlyService : public IService, public IEarlyInitializable, public IInitializable {
public:
    explicit EarlyService(std::shared_ptr<std::vector<std::string>> journal) : journal(std::move(journal)) {}
    std::string Name() const override { return "early"; }
    void EarlyInitialize() override { journal->push_back("EarlyInitialize early"); }
    void Initialize() override { journal->push_back("Initialize early"); }

private:
    std::shared_ptr<std::vector<std::string>> journal;
};

// Implements no initialization interface, which lets tests show that disposal does not wait for an
// Initialize the object lacks.
class PlainDisposable : public Platform::Runtime::IDisposable {
public:
    void Dispose() override { ++disposeCount; }
    int disposeCount = 0;
};

class CountingTickable : public Ticks::ITickable, public Platform::Runtime::IDisposable {
public:
    void Tick(float deltaTimeInSeconds) override {
        ++ticks;
        // Only the latest delta is kept; earlier ones are overwritten.
        lastDelta = deltaTimeInSeconds;
    }
    void Dispose() override { ++disposeCount; }
    int ticks = 0;
    float lastDelta = 0;
    int disposeCount = 0;
};

class ServiceReactiveAsset final : public ReactiveAssets::ReactiveAsset<IService> {};
class IntAsset final : public ReactiveAssets::ReactiveAsset<int> {};
class BoolAsset final : public ReactiveAssets::ReactiveAsset<bool> {};

template <class Asset>
std::shared_ptr<Asset> MakeAsset(std::string id) {
    auto asset = std::make_shared<Asset>();
    // The id has to be set before the asset goes to a container, whose constructor registers it by
    // value type and id.
    asset->Id = std::move(id);
    return asset;
}

// A step whose body is given by the test. Its container operations are
// public so the body can reach them.
class ScriptedStep : public Bootstrapper {
public:
    using Body = std::function<Platform::Tasks::Task<void>(ScriptedStep&, Platform::Tasks::CancellationToken)>;

    ScriptedStep() = default;
    explicit ScriptedStep(Body body) : body(std::move(body)) {}

    std::vector<std::shared_ptr<IBootstrapper>> GetNestedBootstrappers() const override { return nested; }

    using Bootstrapper::Bind;
    using Bootstrapper::BindAllReactiveAssets;
    using Bootstrapper::BindReactiveAsset;
    using Bootstrapper::Container;
    using Bootstrapper::Get;
    using Bootstrapper::Run;

    Body body;
    std::vector<std::shared_ptr<IBootstrapper>> nested;
    int runCount = 0;

protected:
    Platform::Tasks::Task<void> RunInternal(Platform::Tasks::CancellationToken cancellationToken) override {
        // Counted before the body is looked at, so runs of a step without a body count too.
        ++runCount;
        // Calling an empty std::function throws std::bad_function_call, so a step without a body
        // returns a finished task instead.
        if (!body) return Platform::Tasks::CompletedTask();
        // The body gets this step by reference. If its task suspends and uses the step later, the
        // step has to stay alive until then.
        return body(*this, std::move(cancellationToken));
    }
};

// A runner whose entry step is set by the test.
class TestRunner final : public BootstrapRunner {
public:
    // Stays null until the test sets it, and is handed out as it is.
    std::shared_ptr<IBootstrapper> entry;

protected:
    std::shared_ptr<IBootstrapper> GetEntryBootstrapper() override { return entry; }
};

}  // namespace Halvex::Bootstrapping::Testing
