/*
 * Follows messages from a simulated server database into the provider's two views, one by id and
 * one in order of creation. The fixture wraps the document of one player and hands its "messages"
 * dictionary to the provider. ServerSets replaces that whole dictionary, and the views show the
 * change as soon as it returns, with no engine step. Discarding runs the other way, from the
 * provider back to the server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "integrations/database/DatabaseDocumentProperties.h"
#include "integrations/database/RealtimeDatabaseDocument.h"
#include "integrations/messages/ServerClientMessageProvider.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/database/RealtimeDatabase.h"

namespace Halvex::ServerClientMessaging {
namespace {

using Platform::Engine::LogLevel;
using Platform::Serialization::Json;

// Builds a complete, valid entry. Tests that need a bad or partial one erase or overwrite single
// members afterwards.
Json Message(const std::string& id, std::int64_t time, const std::string& title = "News") {
    return Json{{"id", id},
                {"isRead", false},
                {"title", title},
                {"content", "Hello"},
                {"imageUrl", ""},
                {"data", {{"gift", "gem"}}},
                {"isPushNotification", false},
                {"type", "news"},
                {"creationTimestampInMilliseconds", time}};
}

class ServerClientMessageProviderTest : public ::testing::Test {
protected:
    ServerClientMessageProviderTest() {
        engine.Log().AddSink(log);
        // The tests step no frames, so requests have to complete without any. This is set before
        // Initialize so that it already holds when the provider starts.
        database.SetCompletionFrames(0);
        provider.Initialize();
    }
    // Runs before the members are destroyed, so the document, database and engine are still alive
    // when the provider lets go of them.
    ~ServerClientMessageProviderTest() override { provider.Dispose(); }

    void ServerSets(const Json& messages) { database.SetServerValue("players/p1/messages", messages); }

    // Copies the ids in the order the provider gives them and does not sort, so a wrong order
    // shows up in the comparison.
    std::vector<std::string> IdsByTime() const {
        std::vector<std::string> ids;
        for (const auto& message : provider.MessagesSortedByTimestamp()) ids.push_back(message->id);
        return ids;
    }

    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = std::make_shared<Platform::Engine::CaptureLogSink>();
    Platform::Sdk::Database::RealtimeDatabase& database = Platform::Sdk::Database::RealtimeDatabase::Of(engine);
    std::shared_ptr<Database::RealtimeDatabaseDocument> document =
        std::make_shared<Database::RealtimeDatabaseDocument>(database.GetReference("players/p1"));
    ServerClientMessageProvider provider{
        std::make_shared<Database::DictionaryDatabaseDocumentProperty>("messages", document)};
};

TEST_F(ServerClientMessageProviderTest, KeepsMessagesByIdAndInOrderOfCreation) {
    ServerSets({{"m30", Message("m30", 30)}, {"m10", Message("m10", 10)}, {"m20", Message("m20", 20)}});
    EXPECT_THAT(IdsByTime(), ::testing::ElementsAre("m10", "m20", "m30"));
    EXPECT_EQ(provider.MessagesById().Count(), 3);
    const auto& message = provider.MessagesById()["m20"];
    EXPECT_EQ(message->title, "News");
    EXPECT_EQ(message->data.at("gift"), "gem");
    EXPECT_EQ(message->creationTimestampInMilliseconds, 20);
}

TEST_F(ServerClientMessageProviderTest, AChangedMessageIsUpdatedInItsOwnRecordAndKeepsItsPlace) {
    ServerSets({{"m1", Message("m1", 10)}, {"m2", Message("m2", 20)}});
    const ServerClientMessagePtr record = provider.MessagesById()["m1"];
    int added = 0;
    // Subscribed once both messages are in, so anything counted from here on comes from the
    // update.
    auto watching = provider.MessagesById().ObserveAdd()->Subscribe([&](const auto&) { ++added; });

    Json changed = Message("m1", 10);
    changed["isRead"] = true;
    changed.erase("title");  // a member left out keeps its value
    // Sorted anew, 99 would put m1 behind m2 at 20. The expected order stays m1, m2: a known
    // message keeps the place it got on arrival.
    changed["creationTimestampInMilliseconds"] = 99;
    ServerSets({{"m1", changed}, {"m2", Message("m2", 20)}});

    // Compares pointers, not contents: the update goes into the existing object, so code that
    // holds a record sees the new values.
    EXPECT_EQ(provider.MessagesById()["m1"], record);
    EXPECT_TRUE(record->isRead);
    EXPECT_EQ(record->title, "News");
    EXPECT_EQ(added, 0);
    EXPECT_THAT(IdsByTime(), ::testing::ElementsAre("m1", "m2"));
}

TEST_F(ServerClientMessageProviderTest, MessagesOfOneCreationTimeAreAllKeptInIdOrder) {
    // Time decides first, which puts z at 5 in front. The three at 10 then fall back on their ids,
    // and none of them replaces another.
    ServerSets({{"b", Message("b", 10)}, {"c", Message("c", 10)}, {"a", Message("a", 10)}, {"z", Message("z", 5)}});
    EXPECT_THAT(IdsByTime(), ::testing::ElementsAre("z", "a", "b", "c"));
    EXPECT_EQ(provider.MessagesById().Count(), 4);
}

TEST_F(ServerClientMessageProviderTest, BadEntriesAreSkippedWithAWarningAndTheRestKept) {
    Json noId = Message("", 1);
    noId.erase("id");
    Json wrongType = Message("typed", 2);
    wrongType["creationTimestampInMilliseconds"] = "yesterday";
    // Four of the five are bad, each in its own way: no id, a time that is text, an entry that is
    // no object, and an id that differs from its key. Each gives one warning, hence the count of
    // 4.
    ServerSets({{"noId", noId},
                {"typed", wrongType},
                {"plain", "just text"},
                {"other", Message("another-id", 3)},
                {"good", Message("good", 4)}});
    EXPECT_THAT(IdsByTime(), ::testing::ElementsAre("good"));
    EXPECT_EQ(log->Count(LogLevel::Warning), 4u);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Server message \"noId\" skipped: it has no id"));

    // The provider goes on with later changes.
    ServerSets({{"good", Message("good", 4)}, {"late", Message("late", 1)}});
    EXPECT_THAT(IdsByTime(), ::testing::ElementsAre("late", "good"));

    // A bad update of a known message leaves its record as it was.
    Json broken = Message("good", 4, "Changed");
    // The new title alone would be valid, but one member of a wrong type rejects the whole update,
    // so the title stays "News".
    broken["isRead"] = "yes";
    ServerSets({{"good", broken}, {"late", Message("late", 1)}});
    EXPECT_EQ(provider.MessagesById()["good"]->title, "News");
}

TEST_F(ServerClientMessageProviderTest, DiscardRemovesTheMessageFromTheCloudDictionary) {
    ServerSets({{"m1", Message("m1", 10)}, {"m2", Message("m2", 20)}});
    // This copy of the pointer keeps the record alive while the provider removes it, since
    // DiscardMessage gets a reference to it.
    const ServerClientMessagePtr first = provider.MessagesById()["m1"];
    provider.DiscardMessage(*first);

    EXPECT_EQ(database.ServerValue("players/p1/messages"), Json({{"m2", Message("m2", 20)}}));
    EXPECT_FALSE(provider.MessagesById().ContainsKey("m1"));
    EXPECT_THAT(IdsByTime(), ::testing::ElementsAre("m2"));
}

TEST_F(ServerClientMessageProviderTest, AnAbsentDictionaryChangesNothingAndDiscardWritesNothing) {
    ServerSets({{"m1", Message("m1", 10)}});
    // A null takes the whole dictionary away on the server. The provider keeps the messages it has
    // instead of reading this as an empty list.
    ServerSets(nullptr);
    EXPECT_THAT(IdsByTime(), ::testing::ElementsAre("m1"));
    // Compared as a before and after count, so requests made earlier in the test do not matter.
    const std::size_t writes = database.Requests().size();
    provider.DiscardMessage(*provider.MessagesById()["m1"]);
    EXPECT_EQ(database.Requests().size(), writes);
}

}  // namespace
}  // namespace Halvex::ServerClientMessaging
