/*
 * Exercises the realtime database against its own in-process server state, which the tests read
 * and change directly through ServerValue and SetServerValue. Client requests return tasks that
 * finish after a set number of engine frames, or wait while the database is offline, so most tests
 * issue a request, step frames and then inspect the task. Rejected input skips that wait: it
 * throws or faults at once. Listeners see changes from both the client and the server side.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/database/RealtimeDatabase.h"

namespace Platform::Sdk::Database {
namespace {

using Serialization::Json;

class RealtimeDatabaseTest : public ::testing::Test {
protected:
    // Requests progress only as the engine steps, so this stands in for the passing of time; a
    // single frame completes a request under the default settings.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(1.0f / 60.0f);
    }

    Engine::Engine engine{Engine::EngineSettings{.LogToStandardError = false}};
    // Bound to the engine above, so the engine has to stay declared first.
    RealtimeDatabase& database = RealtimeDatabase::Of(engine);
};

TEST_F(RealtimeDatabaseTest, KeysThatCouldLeaveTheirPlaceAreRefused) {
    // Each entry breaks one rule: empty, a reserved character, a path separator, a control
    // character, and lastly 769 plain letters, refused for length alone.
    const std::vector<std::string> keys = {
        "", "a.b", "a#", "$x", "a[0]", "b]", "a/b", "tab\there", std::string(769, 'k')};
    for (const std::string& key : keys) {
        EXPECT_THROW(database.RootReference().Child(key), Runtime::ArgumentException) << key;
    }
    // A whole path is more lenient than a single key: empty segments from leading, doubled or
    // trailing slashes are dropped, though Child("") throws.
    EXPECT_EQ(database.GetReference("/users//abc/").Path().ToString(), "users/abc");
    EXPECT_THROW(database.GetReference("users/../x"), Runtime::ArgumentException);
    // Keys inside written values are checked the same way.
    Tasks::Task<void> write = database.GetReference("users/abc").SetValueAsync(Json{{"ok", 1}, {"no.t", 2}});
    // The bad key faults the returned task instead of throwing, and no frame has to pass first.
    EXPECT_TRUE(write.IsFaulted());
    // The valid member "ok" was not stored either, so a write with one bad key changes nothing.
    EXPECT_TRUE(database.ServerValue("users").is_null());
}

TEST_F(RealtimeDatabaseTest, ReadsAndReplacesValuesWithRawJsonInALaterFrame) {
    const DatabaseReference user = database.RootReference().Child("users").Child("user-1");
    database.GoOnline();
    Tasks::Task<DataSnapshot> missing = user.GetValueAsync();
    // Even while online the read is not finished within the call; it needs the next frame.
    EXPECT_FALSE(missing.IsCompleted());
    Frames(1);
    ASSERT_TRUE(missing.IsCompleted());
    // Reading an absent location succeeds and gives a snapshot that does not exist; it is not a
    // failure.
    EXPECT_FALSE(missing.GetResult().Exists());
    EXPECT_EQ(missing.GetResult().GetRawJsonValue(), "");

    Tasks::Task<void> write = user.SetRawJsonValueAsync(R"({"Meta":{"Playtime":12.5},"Empty":{},"Gone":null})");
    Frames(1);
    ASSERT_TRUE(write.IsCompletedSuccessfully());
    // Null members and empty objects are no values.
    EXPECT_EQ(database.ServerValue("users/user-1"), Json::parse(R"({"Meta":{"Playtime":12.5}})"));

    Tasks::Task<DataSnapshot> read = user.GetValueAsync();
    Frames(1);
    EXPECT_EQ(read.GetResult().Key(), "user-1");
    // Both sides are parsed so that the comparison does not depend on spacing in the returned
    // text.
    EXPECT_EQ(Json::parse(read.GetResult().GetRawJsonValue()), Json::parse(R"({"Meta":{"Playtime":12.5}})"));

    // Text that does not parse faults immediately, without a frame.
    EXPECT_TRUE(user.SetRawJsonValueAsync("{not json").IsFaulted());
}

TEST_F(RealtimeDatabaseTest, OfflineRequestsWaitForGoOnlineAndScriptedFailuresFailTheirRequest) {
    // With zero frames, an online request finishes inside the call that makes it, so from here on
    // only the connection state can hold one back.
    database.SetCompletionFrames(0);
    database.GoOffline();
    Tasks::Task<void> write = database.GetReference("a").SetValueAsync(1);
    Frames(3);
    EXPECT_FALSE(write.IsCompleted());
    database.GoOnline();
    // No frame is stepped after GoOnline(), so the call itself completes the waiting write.
    EXPECT_TRUE(write.IsCompletedSuccessfully());
    EXPECT_EQ(database.ServerValue("a"), 1);

    // The script is used up by one matching request: the first read below fails and the identical
    // second one succeeds.
    database.ScriptNextFailure(DatabaseOperation::GetValue,
                               std::make_exception_ptr(Runtime::IOException("Permission denied")));
    EXPECT_TRUE(database.GetReference("a").GetValueAsync().IsFaulted());
    EXPECT_TRUE(database.GetReference("a").GetValueAsync().IsCompletedSuccessfully());
}

TEST_F(RealtimeDatabaseTest, ListenersHearTheValueNowAndEveryChangeOfTheirLocation) {
    std::vector<Json> heard;
    // The callback runs once during this call with the current value, which is why heard[0] is
    // null. It captures heard by reference, so heard must outlive the listener.
    auto listening = database.GetReference("users/u/messages").ListenForValueChanged([&](const DataSnapshot& s) {
        heard.push_back(s.Value());
    });
    database.SetServerValue("users/u/messages/m1", Json{{"id", "m1"}});
    database.SetServerValue("users/u/other", 5);  // elsewhere: not heard
    // Keys are paths relative to users/u, so "messages/m2" adds a sibling and leaves m1 in place,
    // while the null removes "other".
    Tasks::Task<void> update =
        database.GetReference("users/u").UpdateChildrenAsync({{"messages/m2", Json{{"id", "m2"}}}, {"other", nullptr}});
    Frames(1);
    ASSERT_TRUE(update.IsCompletedSuccessfully());
    // Disposed before the final removal, so that change is not heard and the count stays at three.
    listening->Dispose();
    database.SetServerValue("users/u/messages", nullptr);

    ASSERT_EQ(heard.size(), 3u);
    EXPECT_TRUE(heard[0].is_null());
    EXPECT_EQ(heard[1], Json::parse(R"({"m1":{"id":"m1"}})"));
    EXPECT_EQ(heard[2], Json::parse(R"({"m1":{"id":"m1"},"m2":{"id":"m2"}})"));
    EXPECT_TRUE(database.ServerValue("users/u/other").is_null());
    EXPECT_EQ(database.ListenerCount(), 0u);
}

}  // namespace
}  // namespace Platform::Sdk::Database
