#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/sdk/functions/FunctionsException.h"
#include "platform/sdk/functions/HttpsCallableResult.h"
#include "platform/serialization/JsonText.h"
#include "platform/tasks/Task.h"

namespace Platform::Engine {
class Engine;
}

namespace Platform::Sdk::Functions {

class CloudFunctions;

// Where a scripted failure of a call surfaces.
enum class FailurePoint {
    // Getting the function or starting the call throws.
    AtCall,
    // The call's task fails.
    WhileRunning,
    // The call succeeds; reading its result's data throws.
    ReadingResult,
};

// One function of the back end, ready to be called.
class HttpsCallableReference {
public:
    HttpsCallableReference(CloudFunctions& functions, std::string name)
        : functions(&functions), name(std::move(name)) {}

    const std::string& Name() const { return name; }
    // Sends the data; the task ends with the function's answer.
    Tasks::Task<HttpsCallableResult> CallAsync(Serialization::Json data) const;

private:
    CloudFunctions* functions;
    std::string name;
};

// One call as the back end saw it.
struct CallableCall {
    std::string Name;
    Serialization::Json Data;
};

// The local stand-in for the back end's callable functions. A function is a
// handler the test or tool registers (SetHandler): it gets the call's data
// and returns the answer, or throws a FunctionsException, which fails the
// call. A function without a handler fails with NotFound. Calls complete
// `CompletionFrames` frames later at the update phase (1 by default; 0
// inside the call). ScriptFailure makes the next call of a function fail at
// one of the three points a real call can fail.
//
// It is a shared object, so a holder asset can carry it; DefaultInstance is
// the current engine's.
class CloudFunctions : public virtual Runtime::Object, public std::enable_shared_from_this<CloudFunctions> {
public:
    using Handler = std::function<CallableData(const Serialization::Json& data)>;

    static std::shared_ptr<CloudFunctions> Of(Engine::Engine& engine);
    // Of the current engine; InvalidOperationException when there is none.
    static std::shared_ptr<CloudFunctions> DefaultInstance();

    // A function by name. A scripted AtCall failure of the function is
    // thrown here.
    HttpsCallableReference GetHttpsCallable(const std::string& name);

    // --- Scripting, for tests and tools ---
    void SetHandler(const std::string& name, Handler handler);
    void ScriptFailure(const std::string& name, FailurePoint point, FunctionsException error);
    int CompletionFrames() const { return completionFrames; }
    void SetCompletionFrames(int frames) { completionFrames = frames < 0 ? 0 : frames; }
    // Every call in order, with the data it sent.
    const std::vector<CallableCall>& Calls() const { return calls; }

private:
    friend class HttpsCallableReference;

    struct Failure {
        FailurePoint Point;
        std::exception_ptr Error;
    };

    Tasks::Task<HttpsCallableResult> Call(std::string name, Serialization::Json data);
    std::exception_ptr TakeFailure(const std::string& name, FailurePoint point);

    std::map<std::string, Handler> handlers;
    std::map<std::string, std::deque<Failure>> failures;
    std::vector<CallableCall> calls;
    int completionFrames = 1;
};

}  // namespace Platform::Sdk::Functions
