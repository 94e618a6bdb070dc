/*
 * Runs calls to named functions against registered handlers, with failures that can be scripted
 * per function. A reference from GetHttpsCallable passes its call to the client, which records it,
 * takes any scripted failure, waits the set frames and then runs the handler.
 */
#include "platform/sdk/functions/CloudFunctions.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/tasks/Waits.h"

namespace Platform::Sdk::Functions {

namespace {

// Lets the engine hold the shared client.
struct CloudFunctionsHolder {
    std::shared_ptr<CloudFunctions> functions = std::make_shared<CloudFunctions>();
};

}  // namespace

std::shared_ptr<CloudFunctions> CloudFunctions::Of(Engine::Engine& engine) {
    return engine.FindOrAttach<CloudFunctionsHolder>().functions;
}

std::shared_ptr<CloudFunctions> CloudFunctions::DefaultInstance() {
    return Of(Engine::Engine::RequireCurrent());
}

// Not a coroutine, so an AtCall failure is thrown straight at the caller, no task is returned and
// the call is not recorded.
Tasks::Task<HttpsCallableResult> HttpsCallableReference::CallAsync(Serialization::Json data) const {
    if (std::exception_ptr failure = functions->TakeFailure(name, FailurePoint::AtCall)) {
        std::rethrow_exception(failure);
    }
    return functions->Call(name, std::move(data));
}

HttpsCallableReference CloudFunctions::GetHttpsCallable(const std::string& name) {
    if (name.empty()) throw FunctionsException(FunctionsErrorCode::InvalidArgument, "A function needs a name");
    return HttpsCallableReference(*this, name);
}

void CloudFunctions::SetHandler(const std::string& name, Handler handler) {
    handlers[name] = std::move(handler);
}

void CloudFunctions::ScriptFailure(const std::string& name, FailurePoint point, FunctionsException error) {
    failures[name].push_back({point, std::make_exception_ptr(std::move(error))});
}

// Looks only at the front of the function's queue, so failures surface in scripted order. With
// ReadingResult queued before WhileRunning, the first call takes the former and the next call the
// latter.
std::exception_ptr CloudFunctions::TakeFailure(const std::string& name, FailurePoint point) {
    const auto found = failures.find(name);
    if (found == failures.end() || found->second.empty() || found->second.front().Point != point) return nullptr;
    std::exception_ptr error = found->second.front().Error;
    found->second.pop_front();
    return error;
}

Tasks::Task<HttpsCallableResult> CloudFunctions::Call(std::string name, Serialization::Json data) {
    calls.push_back({name, data});
    // Taken before the wait, so a failure belongs to the call that started first, not the one that
    // finishes first.
    const std::exception_ptr running = TakeFailure(name, FailurePoint::WhileRunning);
    const std::exception_ptr reading = TakeFailure(name, FailurePoint::ReadingResult);
    if (completionFrames > 0) {
        Tasks::Task<void> answer = Tasks::DelayFrame(completionFrames);
        co_await answer;
    }
    if (running) std::rethrow_exception(running);
    if (reading) co_return HttpsCallableResult::Failing(reading);
    // Looked up after the wait, so a handler set or replaced during the delay is the one that
    // runs.
    const auto handler = handlers.find(name);
    if (handler == handlers.end() || !handler->second) {
        throw FunctionsException(FunctionsErrorCode::NotFound, "NOT_FOUND");
    }
    co_return HttpsCallableResult(handler->second(data));
}

}  // namespace Platform::Sdk::Functions
