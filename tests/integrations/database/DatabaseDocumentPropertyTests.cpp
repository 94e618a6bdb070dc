/*
 * Exercises typed document properties against an in-process realtime database, checking both ends
 * of each write: the value held by the server and the value seen through the document's views.
 * Properties share one document at players/p1, so a write through one of them, or a change made
 * directly on the server, shows up in the views read from that document. Bulk updates are gathered
 * in a plain dictionary first and reach the server only when they are performed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "integrations/database/CollectionDatabaseDocumentProperty.h"
#include "integrations/database/DatabaseDocumentProperties.h"
#include "integrations/database/RealtimeDatabaseDocument.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/database/RealtimeDatabase.h"

namespace Halvex::Database {
namespace {

using Platform::Runtime::DateTimeOffset;
using Platform::Runtime::TimeSpan;
using Platform::Serialization::Json;

class DatabaseDocumentPropertyTest : public ::testing::Test {
protected:
    // With zero completion frames an update has finished by the time it returns, which is why the
    // tests can check its task at once without stepping the engine. The sink is added here so that
    // warnings can be counted later.
    DatabaseDocumentPropertyTest() {
        engine.Log().AddSink(log);
        database.SetCompletionFrames(0);
    }

    // Reads the server's value directly, not through the document, so a test can tell a stored
    // value from one held only on the client. A key with nothing stored gives a null Json.
    Json Stored(const std::string& key) { return database.ServerValue("players/p1/" + key); }

    // Declaration order matters: the database is obtained from the engine and the document from
    // the database, so each must follow the one it depends on.
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = std::make_shared<Platform::Engine::CaptureLogSink>();
    Platform::Sdk::Database::RealtimeDatabase& database = Platform::Sdk::Database::RealtimeDatabase::Of(engine);
    std::shared_ptr<RealtimeDatabaseDocument> document =
        std::make_shared<RealtimeDatabaseDocument>(database.GetReference("players/p1"));
};

TEST_F(DatabaseDocumentPropertyTest, EachPropertyWritesAndFollowsItsKey) {
    IntDatabaseDocumentProperty level("level", document);
    StringDatabaseDocumentProperty name("name", document);
    BoolDatabaseDocumentProperty vip("vip", document);
    TimestampDatabaseDocumentProperty seen("seen", document);
    DictionaryDatabaseDocumentProperty extras("extras", document);

    // The offset is not zero on purpose: 09:30 at +2 hours is 07:30 UTC, stored as 1709278200000
    // milliseconds. The stored number carries no offset, yet the value read back must still equal
    // this moment.
    const DateTimeOffset moment(2024, 3, 1, 9, 30, 0, TimeSpan::FromHours(2));
    EXPECT_TRUE(level.Update(7).IsCompletedSuccessfully());
    EXPECT_TRUE(name.Update("Ada").IsCompletedSuccessfully());
    EXPECT_TRUE(vip.Update(true).IsCompletedSuccessfully());
    EXPECT_TRUE(seen.Update(moment).IsCompletedSuccessfully());
    EXPECT_TRUE(
        extras.Update(std::make_shared<DocumentDictionary>(DocumentDictionary{{"a", 1}})).IsCompletedSuccessfully());

    EXPECT_EQ(Stored("level"), 7);
    EXPECT_EQ(Stored("seen"), moment.ToUnixTimeMilliseconds());
    EXPECT_EQ(level.Get()->Value(), 7);
    EXPECT_EQ(name.Get()->Value(), "Ada");
    EXPECT_TRUE(vip.Get()->Value());
    EXPECT_EQ(seen.Get()->Value(), moment);
    EXPECT_EQ(extras.Get()->Value()->at("a"), 1);
    // Two reads share the document's one view of the key.
    EXPECT_EQ(level.Get(), level.Get());

    // The server changes a key: the view follows, once.
    std::vector<int> heard;
    // Subscribing delivers the current value straight away, so 7 is heard before the server's 8.
    // The change to name adds nothing, because a view reports only its own key.
    auto listening = level.Get()->Subscribe([&](int value) { heard.push_back(value); });
    database.SetServerValue("players/p1/level", 8);
    database.SetServerValue("players/p1/name", "Grace");
    EXPECT_THAT(heard, ::testing::ElementsAre(7, 8));
}

TEST_F(DatabaseDocumentPropertyTest, ABulkUpdateWritesEveryStagedKeyAtOnce) {
    IntDatabaseDocumentProperty level("level", document);
    StringDatabaseDocumentProperty name("name", document);
    BoolDatabaseDocumentProperty vip("vip", document);
    TimestampDatabaseDocumentProperty seen("seen", document);

    // Stages the value in the property alone; the server still has no name until the bulk is
    // performed.
    name.SetWithoutUpdate("Ada");
    EXPECT_TRUE(level.Update(3).IsCompletedSuccessfully());
    DocumentDictionary bulk;
    level.AddToBulkUpdate(bulk);      // the value of the last Update
    name.AddToBulkUpdate(bulk);       // the staged value
    vip.AddToBulkUpdate(true, bulk);  // a new value
    seen.AddToBulkUpdate(bulk);       // nothing set: the default
    // A property that was never set still contributes its key, so performing this bulk writes a
    // default for seen instead of leaving the key untouched.
    EXPECT_THAT(bulk, ::testing::SizeIs(4));
    EXPECT_EQ(bulk.at("level"), 3);
    EXPECT_EQ(bulk.at("seen"), DateTimeOffset::MinValue().ToUnixTimeMilliseconds());

    EXPECT_TRUE(Stored("name").is_null());
    // The property used to perform the bulk does not limit it: calling through vip also writes the
    // name and seen entries.
    EXPECT_TRUE(vip.PerformBulkUpdate(bulk).IsCompletedSuccessfully());
    EXPECT_EQ(Stored("name"), "Ada");
    EXPECT_EQ(Stored("vip"), true);
    EXPECT_EQ(seen.Get()->Value(), DateTimeOffset::MinValue());
}

TEST_F(DatabaseDocumentPropertyTest, TwoPropertiesOfOneKeyInABulkFailAtTheSecondAndWriteNothing) {
    IntDatabaseDocumentProperty first("level", document);
    IntDatabaseDocumentProperty second("level", document);
    DocumentDictionary bulk;
    first.AddToBulkUpdate(1, bulk);
    // The duplicate is refused while the dictionary is being filled, and the first value, 1, stays
    // in place. Nothing reaches the server because no bulk is performed.
    EXPECT_THROW(second.AddToBulkUpdate(2, bulk), Platform::Runtime::ArgumentException);
    EXPECT_EQ(bulk.at("level"), 1);
    EXPECT_TRUE(Stored("level").is_null());
}

TEST_F(DatabaseDocumentPropertyTest, DefaultsBeforeAnyValueAndForValuesOfAnotherKind) {
    DictionaryDatabaseDocumentProperty extras("extras", document);
    DocumentDictionary bulk;
    // The default for a dictionary is null, but the key is still present in the bulk, so at()
    // finds it.
    extras.AddToBulkUpdate(bulk);
    EXPECT_TRUE(bulk.at("extras").is_null());

    // Sets the whole document in one go with values that mostly do not fit the getters below: text
    // for a number, a number above the int limit of 2147483647, and a number for text. The
    // timestamp is the exception, since ISO text is accepted as well as milliseconds.
    database.SetServerValue(
        "players/p1", Json{{"level", "high"}, {"big", 5000000000LL}, {"name", 12}, {"seen", "2024-03-01T09:30:00Z"}});
    EXPECT_EQ(document->GetInt("level")->Value(), 0);
    EXPECT_EQ(document->GetInt("big")->Value(), 0);
    EXPECT_EQ(document->GetString("name")->Value(), "");
    EXPECT_EQ(document->GetTimestamp("seen")->Value(), DateTimeOffset(2024, 3, 1, 9, 30, 0, TimeSpan()));
    EXPECT_EQ(document->GetDictionary("level")->Value(), nullptr);
    // Four misfits give four warnings: level as int, big, name, and level as dictionary. The key
    // level counts twice because it is read as two kinds, while seen parses and adds none.
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Warning), 4u);
    // An unrelated change does not repeat the warnings.
    database.SetServerValue("players/p1/other", 1);
    EXPECT_EQ(log->Count(Platform::Engine::LogLevel::Warning), 4u);
    // A key that cannot be used is reported through a faulted task, not a thrown exception, so
    // callers have to look at the result.
    EXPECT_TRUE(document->UpdateInt("a.b", 1).IsFaulted());
}

TEST_F(DatabaseDocumentPropertyTest, CollectionsAreReadAddedToRemovedFromAndReplaced) {
    CollectionDatabaseDocumentProperty items("items", document);
    EXPECT_EQ(items.Get()->Value(), nullptr);
    // Adding to a missing key creates the collection, so no empty one has to be stored beforehand.
    EXPECT_TRUE(items.Add("sword").IsCompletedSuccessfully());
    EXPECT_TRUE(items.Add(Json{{"id", 4}}).IsCompletedSuccessfully());
    EXPECT_TRUE(items.Add("sword").IsCompletedSuccessfully());
    // Duplicates are kept and Remove takes out only the first match: sword, id 4, sword becomes id
    // 4, sword. Removing the last match would have left sword in front.
    EXPECT_TRUE(items.Remove("sword").IsCompletedSuccessfully());
    EXPECT_EQ(Stored("items"), Json::parse(R"([{"id":4},"sword"])"));
    EXPECT_EQ(*items.Get()->Value(), Json::parse(R"([{"id":4},"sword"])").get<DocumentCollection>());

    const std::vector<DocumentValue> replacement = {1, 2};
    // Update replaces the whole collection and does not merge, so the earlier entries are gone.
    EXPECT_TRUE(items.Update(replacement).IsCompletedSuccessfully());
    EXPECT_EQ(Stored("items"), Json::parse("[1,2]"));

    DocumentDictionary bulk;
    items.AddToBulkUpdate(DocumentCollection{3}, bulk);
    // The same bulk dictionary can be given straight to the document, without going through a
    // property.
    EXPECT_TRUE(document->UpdateBulk(bulk).IsCompletedSuccessfully());
    EXPECT_EQ(Stored("items"), Json::parse("[3]"));
    EXPECT_TRUE(document->RemoveField("items").IsCompletedSuccessfully());
    // After removal the view returns to null, the same state as before the first Add, and not to
    // an empty collection.
    EXPECT_EQ(items.Get()->Value(), nullptr);
}

}  // namespace
}  // namespace Halvex::Database
