#pragma once

#include <memory>
#include <string>

#include "integrations/requests/IRequestHandler.h"
#include "platform/sdk/functions/CloudFunctions.h"

namespace Halvex::FirebaseHelpers {

// A server operation that is a callable cloud function. Every request is
// stamped with the application's version under "clientVersion" (in the
// caller's dictionary, replacing what was there) before it is sent.
//
// The function's answer must be a dictionary: its keys come back as their
// text forms (a number key 1 as "1"), values as they are. An answer that is
// not a dictionary, a key that is not a plain value, and two keys with one
// text form fail the task with that conversion's error. A failure of the
// function itself, wherever it surfaces, is a Requests::RequestException
// "Handle Request Error: <the failure's message>"; nothing is retried or
// logged.
class FirebaseFunctionsRequestHandler final : public Requests::IRequestHandler<> {
public:
    FirebaseFunctionsRequestHandler(std::string functionName,
                                    std::shared_ptr<Platform::Sdk::Functions::CloudFunctions> functions);

    Platform::Tasks::Task<Requests::RequestDictionaryPtr> Handle(Requests::RequestDictionaryPtr requestData) override;

    // The conversion of an answer into a response.
    static Requests::RequestDictionaryPtr ToResponse(const Platform::Sdk::Functions::CallableData& data);

private:
    std::string functionName;
    std::shared_ptr<Platform::Sdk::Functions::CloudFunctions> functions;
};

}  // namespace Halvex::FirebaseHelpers
