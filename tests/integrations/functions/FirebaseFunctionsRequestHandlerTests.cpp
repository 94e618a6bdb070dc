/*
 * Checks how a request dictionary travels through the handler to a cloud function and how the
 * answer or failure comes back. The fixture gives the application a version and scripts an echoing
 * function. Send starts the handler and steps the engine until the task ends. The tests then
 * compare the data the function received, the dictionary returned, and the kind of exception left
 * in the task.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "integrations/functions/FirebaseFunctionsRequestHandler.h"
#include "integrations/requests/RequestException.h"
#include "platform/engine/Engine.h"
#include "platform/engine/persistence/Application.h"
#include "platform/runtime/Exceptions.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"

namespace Halvex::FirebaseHelpers {
namespace {

using Platform::Sdk::Functions::CallableData;
using Platform::Sdk::Functions::CallableMapEntry;
using Platform::Sdk::Functions::FailurePoint;
using Platform::Sdk::Functions::FunctionsErrorCode;
using Platform::Sdk::Functions::FunctionsException;
using Platform::Serialization::Json;
using Requests::RequestDictionary;
using Requests::RequestDictionaryPtr;

class FirebaseFunctionsRequestHandlerTest : public ::testing::Test {
protected:
    // The version set here is the one the tests expect to find stamped on a request.
    FirebaseFunctionsRequestHandlerTest() {
        Platform::Engine::Application& application = Platform::Engine::Application::Of(engine);
        application.SetPersistentDataPath(folder.Path());
        Platform::Engine::ApplicationInfo info;
        info.Version = "2.3.4";
        application.SetInfo(info);
        functions->SetHandler("claimGift", [](const Json& data) -> CallableData { return Json{{"echo", data}}; });
    }

    // Runs the request to its end.
    Platform::Tasks::Task<RequestDictionaryPtr> Send(RequestDictionaryPtr request) {
        // Moving hands over the pointer, not the dictionary. A caller that kept its own pointer
        // still sees what the handler changes in it.
        Platform::Tasks::Task<RequestDictionaryPtr> task = handler.Handle(std::move(request));
        // At most five frames are stepped, so a call that does not finish gives back a pending
        // task instead of hanging the test. Callers therefore assert the task's state before
        // reading it.
        for (int i = 0; i < 5 && !task.IsCompleted(); ++i) engine.Step(1.0f / 60.0f);
        return task;
    }

    // Declared before the engine and so destroyed after it: the folder is still there while the
    // engine shuts down.
    Platform::Engine::Testing::TemporaryFolder folder;
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<Platform::Sdk::Functions::CloudFunctions> functions =
        Platform::Sdk::Functions::CloudFunctions::Of(engine);
    FirebaseFunctionsRequestHandler handler{"claimGift", functions};
};

TEST_F(FirebaseFunctionsRequestHandlerTest, EveryRequestIsStampedWithTheClientVersion) {
    auto request = std::make_shared<RequestDictionary>(RequestDictionary{{"gift", "g1"}, {"clientVersion", "0.0.1"}});
    auto task = Send(request);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // The caller's own dictionary holds the stamp, in place of its own.
    EXPECT_EQ(request->at("clientVersion"), "2.3.4");
    ASSERT_EQ(functions->Calls().size(), 1u);
    EXPECT_EQ(functions->Calls()[0].Name, "claimGift");
    EXPECT_EQ(functions->Calls()[0].Data, Json({{"gift", "g1"}, {"clientVersion", "2.3.4"}}));
    EXPECT_EQ(task.GetResult()->at("echo"), Json({{"gift", "g1"}, {"clientVersion", "2.3.4"}}));

    // An empty request is stamped too, so the function receives one entry rather than none.
    ASSERT_TRUE(Send(std::make_shared<RequestDictionary>()).IsCompletedSuccessfully());
    EXPECT_EQ(functions->Calls()[1].Data, Json({{"clientVersion", "2.3.4"}}));
}

TEST_F(FirebaseFunctionsRequestHandlerTest, NumericKeysOfTheAnswerComeBackAsText) {
    // Keys turn into text by their type: the integer 1 becomes "1", while the boolean true becomes
    // "True" with a capital letter.
    functions->SetHandler("claimGift", [](const Json&) -> CallableData {
        return std::vector<CallableMapEntry>{{1, "one"}, {2, Json{{"n", 2}}}, {"three", 3}, {true, "yes"}};
    });
    auto task = Send(std::make_shared<RequestDictionary>());
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(*task.GetResult(),
              (RequestDictionary{{"1", "one"}, {"2", Json{{"n", 2}}}, {"three", 3}, {"True", "yes"}}));
}

TEST_F(FirebaseFunctionsRequestHandlerTest, AnAnswerThatIsNoDictionaryFailsWithTheConversionsError) {
    // None of these can become a dictionary with text keys. In the third, the integer 1 and the
    // text "1" both turn into "1", and the clash is an error rather than one value replacing the
    // other.
    const struct {
        CallableData answer;
        const char* why;
    } cases[] = {
        {Json::array({1, 2}), "a list"},
        {Json("text"), "a text"},
        {std::vector<CallableMapEntry>{{1, "a"}, {"1", "b"}}, "two keys of one text form"},
        {std::vector<CallableMapEntry>{{Json::array({1}), "a"}}, "a key that is no plain value"},
    };
    for (const auto& entry : cases) {
        functions->SetHandler("claimGift", [answer = entry.answer](const Json&) { return answer; });
        auto task = Send(std::make_shared<RequestDictionary>());
        ASSERT_TRUE(task.IsFaulted()) << entry.why;
        // The function itself succeeded here, so a RequestException would blame the wrong side.
        // The empty second handler accepts another runtime exception, and anything else escapes
        // and fails the test.
        try {
            std::rethrow_exception(task.Exception());
        } catch (const Requests::RequestException&) {
            ADD_FAILURE() << entry.why << ": not a failure of the function";
        } catch (const Platform::Runtime::Exception&) {
        }
    }
}

TEST_F(FirebaseFunctionsRequestHandlerTest, AFunctionFailureAnywhereIsARequestExceptionWithItsMessage) {
    // The same failure is scripted at three stages of a call, and the caller has to see the same
    // exception type and text for each.
    for (const FailurePoint point : {FailurePoint::AtCall, FailurePoint::WhileRunning, FailurePoint::ReadingResult}) {
        functions->ScriptFailure("claimGift", point,
                                 FunctionsException(FunctionsErrorCode::Internal, "quota exceeded"));
        auto task = Send(std::make_shared<RequestDictionary>());
        ASSERT_TRUE(task.IsFaulted()) << static_cast<int>(point);
        try {
            std::rethrow_exception(task.Exception());
        } catch (const Requests::RequestException& error) {
            EXPECT_STREQ(error.what(), "Handle Request Error: quota exceeded");
        }
    }
    // A function the server does not have.
    FirebaseFunctionsRequestHandler unknown("noSuchFunction", functions);
    // Send is tied to the fixture's handler, so this one needs its own stepping loop with the same
    // limit.
    auto task = unknown.Handle(std::make_shared<RequestDictionary>());
    for (int i = 0; i < 5 && !task.IsCompleted(); ++i) engine.Step(1.0f / 60.0f);
    EXPECT_THROW(task.GetResult(), Requests::RequestException);
}

}  // namespace
}  // namespace Halvex::FirebaseHelpers
