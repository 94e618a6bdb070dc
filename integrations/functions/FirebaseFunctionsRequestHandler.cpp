/*
 * Sends a request dictionary to one named cloud function and turns the answer into a response
 * dictionary. Handle stamps the request, awaits the call and passes the result to ToResponse,
 * which spells keys from an entry list with KeyText and stores entries with AddEntry. Failures of
 * the function are wrapped by RequestFailure, while errors of the conversion leave Handle as they
 * are.
 */
#include "integrations/functions/FirebaseFunctionsRequestHandler.h"

#include <utility>

#include "integrations/requests/RequestException.h"
#include "platform/engine/persistence/Application.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/functions/FunctionsException.h"

namespace Halvex::FirebaseHelpers {

using Platform::Sdk::Functions::FunctionsException;
using Platform::Serialization::Json;

namespace {

std::string KeyText(const Json& key) {
    // Text is taken as it stands, since dump would put quotes around it; a number has none, so 1.5
    // becomes "1.5".
    if (key.is_string()) return key.get<std::string>();
    if (key.is_boolean()) return key.get<bool>() ? "True" : "False";
    if (key.is_number()) return key.dump();
    if (key.is_null()) throw Platform::Runtime::ArgumentNullException("A key of the function's answer is null");
    throw Platform::Runtime::InvalidCastException(std::string("A key of the function's answer is not a plain value (") +
                                                  key.type_name() + ")");
}

void AddEntry(Requests::RequestDictionary& response, std::string key, Json value) {
    // The key is copied, not moved, because the message below still needs it. Keys 1 and "1" of
    // one answer collide here, as both have the text "1".
    if (!response.emplace(key, std::move(value)).second) {
        throw Platform::Runtime::ArgumentException("An item with the same key has already been added. Key: " + key);
    }
}

Requests::RequestException RequestFailure(const FunctionsException& error) {
    return Requests::RequestException(std::string("Handle Request Error: ") + error.what(),
                                      std::make_exception_ptr(error));
}

}  // namespace

FirebaseFunctionsRequestHandler::FirebaseFunctionsRequestHandler(
    std::string functionName, std::shared_ptr<Platform::Sdk::Functions::CloudFunctions> functions)
    : functionName(std::move(functionName)), functions(std::move(functions)) {
    if (!this->functions) throw Platform::Runtime::ArgumentNullException("functions");
}

Requests::RequestDictionaryPtr FirebaseFunctionsRequestHandler::ToResponse(
    const Platform::Sdk::Functions::CallableData& data) {
    auto response = std::make_shared<Requests::RequestDictionary>();
    // An answer comes either as a list of entries, whose keys are JSON values and need KeyText, or
    // as plain JSON, whose object keys are already text.
    if (const auto* entries = std::get_if<std::vector<Platform::Sdk::Functions::CallableMapEntry>>(&data)) {
        for (const auto& entry : *entries) AddEntry(*response, KeyText(entry.Key), entry.Value);
        return response;
    }
    const Json& json = std::get<Json>(data);
    if (!json.is_object()) {
        throw Platform::Runtime::InvalidCastException(std::string("The function's answer is not a dictionary (") +
                                                      json.type_name() + ")");
    }
    for (const auto& [key, value] : json.items()) AddEntry(*response, key, value);
    return response;
}

Platform::Tasks::Task<Requests::RequestDictionaryPtr> FirebaseFunctionsRequestHandler::Handle(
    Requests::RequestDictionaryPtr requestData) {
    // As this is a coroutine, the throw reaches the caller through the task, not from the call
    // itself.
    if (!requestData) throw Platform::Runtime::ArgumentNullException("requestData");
    try {
        const Platform::Sdk::Functions::HttpsCallableReference function = functions->GetHttpsCallable(functionName);
        (*requestData)["clientVersion"] = Platform::Engine::Application::Current().Version();
        // The call gets its own JSON copy of the dictionary, taken after the version stamp so that
        // the stamp is sent too.
        Platform::Tasks::Task<Platform::Sdk::Functions::HttpsCallableResult> call =
            function.CallAsync(Json(*requestData));
        const Platform::Sdk::Functions::HttpsCallableResult result = co_await call;
        co_return ToResponse(result.Data());
    } catch (const FunctionsException& error) {
        throw RequestFailure(error);
    }
}

}  // namespace Halvex::FirebaseHelpers
