#pragma once

#include <memory>

#include "platform/runtime/Object.h"
#include "platform/serialization/JsonText.h"
#include "platform/tasks/Task.h"

namespace Halvex::Requests {

// A request or response of a server operation: a dictionary from string to
// a JSON value, shared, so a handler that adds to a request (the client's
// version, say) adds to the caller's own.
using RequestDictionary = Platform::Serialization::Json::object_t;
using RequestDictionaryPtr = std::shared_ptr<RequestDictionary>;

// One server operation: takes a request and answers a response.
// `IRequestHandler<>` is the handler of dictionaries that game code uses.
template <class TRequest = RequestDictionaryPtr, class TResponse = RequestDictionaryPtr>
class IRequestHandler : public virtual Platform::Runtime::Object {
public:
    virtual Platform::Tasks::Task<TResponse> Handle(TRequest request) = 0;
};

}  // namespace Halvex::Requests
