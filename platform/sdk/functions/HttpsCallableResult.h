#pragma once

#include <exception>
#include <utility>
#include <variant>
#include <vector>

#include "platform/serialization/JsonText.h"

namespace Platform::Sdk::Functions {

// One entry of a map whose keys are not all text (a function's answer may
// key a map by numbers).
struct CallableMapEntry {
    Serialization::Json Key;
    Serialization::Json Value;
};

// What a function answered: a JSON value, or a map with keys of any scalar
// type in the function's order.
using CallableData = std::variant<Serialization::Json, std::vector<CallableMapEntry>>;

// The result of one call. Reading the data may fail (a result the client
// could not decode); Data then throws that error.
class HttpsCallableResult {
public:
    HttpsCallableResult() = default;
    explicit HttpsCallableResult(CallableData data) : data(std::move(data)) {}
    static HttpsCallableResult Failing(std::exception_ptr error) {
        HttpsCallableResult result;
        result.readError = std::move(error);
        return result;
    }

    const CallableData& Data() const {
        if (readError) std::rethrow_exception(readError);
        return data;
    }

private:
    CallableData data;
    std::exception_ptr readError;
};

}  // namespace Platform::Sdk::Functions
