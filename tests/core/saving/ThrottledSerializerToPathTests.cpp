/*
 * Checks a serializer wrapper that holds save requests until the end of the engine frame and then
 * passes them to an inner serializer, one write per object. Requests are keyed by object identity,
 * and a later request for the same object replaces the path. The fixture advances frames with
 * engine.Step, uses Callback to act in a chosen frame phase, and reads the outcome from
 * RecordingSerializer and the captured log. Records given by reference are not copied, so they
 * must live until the flush that writes them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/saving/PackedSerializer.h"
#include "core/saving/ThrottledSerializerToPath.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameWaiter.h"
#include "platform/runtime/Exceptions.h"
#include "platform/serialization/PackedMembers.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"

namespace {

using Halvex::Saving::ISerializerToPath;
using Halvex::Saving::SerializableObject;
using Halvex::Saving::ThrottledSerializerToPath;
using Platform::Engine::Engine;
using Platform::Engine::EngineSettings;
using Platform::Engine::FramePhase;
using Platform::Engine::LogLevel;

struct Record {
    int Value = 0;
    static constexpr auto PackedMembers() { return Platform::Serialization::Members(&Record::Value); }
};

// Writes nothing; notes which object went to which path, in which frame.
class RecordingSerializer final : public ISerializerToPath {
public:
    struct Write {
        const void* Object;
        std::string Path;
        std::int64_t Frame;
    };

    void SerializeObjectTo(const SerializableObject& obj, const std::string& path) override {
        // Throws before the write is noted, so failed attempts do not appear in writes. Each armed
        // failure is used up by one call.
        if (failuresLeft > 0) {
            --failuresLeft;
            throw Platform::Runtime::IOException("disk full");
        }
        writes.push_back({obj.Identity(), path, Engine::RequireCurrent().Time().FrameCount()});
        if (onWrite) onWrite();
    }

    std::vector<Write> writes;
    int failuresLeft = 0;
    std::function<void()> onWrite;
};

class Callback final : public Platform::Engine::FrameWaiter {
public:
    explicit Callback(std::function<void()> action) : action(std::move(action)) {}
    void OnFrame(const Platform::Engine::EngineTime&) override {
        // Unscheduling first makes the callback run once, even when the action throws.
        Unschedule();
        action();
    }

private:
    std::function<void()> action;
};

class ThrottledSerializerTest : public ::testing::Test {
protected:
    std::int64_t Frame() const { return engine.Time().FrameCount(); }

    // The engine comes first among the members: log and throttled work with it, and reverse
    // destruction order keeps it alive until they are gone.
    Engine engine{EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = [this] {
        auto sink = std::make_shared<Platform::Engine::CaptureLogSink>();
        engine.Log().AddSink(sink);
        return sink;
    }();
    std::shared_ptr<RecordingSerializer> inner = std::make_shared<RecordingSerializer>();
    ThrottledSerializerToPath throttled{inner};
    Record a, b;
};

TEST_F(ThrottledSerializerTest, RequestsOfAFrameAreOneWritePerObjectAtItsEnd) {
    Callback requests([&] {
        throttled.SerializeTo(a, "first");
        throttled.SerializeTo(b, "b");
        throttled.SerializeTo(a, "second");
        throttled.SerializeTo(a, "third");
        EXPECT_TRUE(inner->writes.empty());
    });
    std::vector<std::size_t> seenAtLateUpdate;
    Callback late([&] { seenAtLateUpdate.push_back(inner->writes.size()); });
    engine.Schedule(requests, FramePhase::Update);
    engine.Schedule(late, FramePhase::LateUpdate);
    engine.Step(0.1f);

    // The braces make a vector with the single element 0: the callback ran once and saw no writes
    // yet.
    EXPECT_EQ(seenAtLateUpdate, std::vector<std::size_t>{0});
    ASSERT_EQ(inner->writes.size(), 2u);
    // The first request fixes a's place in the order, ahead of b, while the last one fixes the
    // path.
    EXPECT_EQ(inner->writes[0].Object, &a);
    EXPECT_EQ(inner->writes[0].Path, "third");
    EXPECT_EQ(inner->writes[1].Object, &b);
    EXPECT_EQ(inner->writes[0].Frame, Frame());
    EXPECT_EQ(throttled.PendingCount(), 0u);
    EXPECT_FALSE(throttled.IsScheduledForEndOfFrame());
}

TEST_F(ThrottledSerializerTest, ARequestAfterAFlushHasAFlushAtTheEndOfItsOwnFrame) {
    throttled.SerializeTo(a, "between frames");  // ends the next frame
    engine.Step(0.1f);
    ASSERT_EQ(inner->writes.size(), 1u);
    EXPECT_EQ(inner->writes[0].Frame, Frame());

    // Requested at the end of a frame, after that frame's flush: the next
    // frame's end.
    throttled.SerializeTo(b, "b");
    Callback afterFlush([&] {
        // By this phase b's write has been made, so the request below misses the flush of this
        // frame.
        EXPECT_EQ(inner->writes.size(), 2u);
        throttled.SerializeTo(a, "late");
    });
    engine.Schedule(afterFlush, FramePhase::LastPostLateUpdate);
    engine.Step(0.1f);
    ASSERT_EQ(inner->writes.size(), 2u);
    EXPECT_TRUE(throttled.IsScheduledForEndOfFrame());
    engine.Step(0.1f);
    ASSERT_EQ(inner->writes.size(), 3u);
    EXPECT_EQ(inner->writes[2].Path, "late");
    EXPECT_EQ(inner->writes[2].Frame, Frame());
    engine.Step(0.1f);
    EXPECT_EQ(inner->writes.size(), 3u);
}

TEST_F(ThrottledSerializerTest, AFailedWriteIsLoggedAndItsEntriesWaitForTheNextRequest) {
    throttled.SerializeTo(a, "a");
    throttled.SerializeTo(b, "b");
    inner->failuresLeft = 1;
    engine.Step(0.1f);
    EXPECT_EQ(log->Count(LogLevel::Exception), 1u);
    // One failure is armed, so b would have been written had the flush gone on after a. It stops
    // at the first error and keeps both entries.
    EXPECT_TRUE(inner->writes.empty());
    EXPECT_EQ(throttled.PendingCount(), 2u);
    EXPECT_FALSE(throttled.IsScheduledForEndOfFrame());

    engine.Step(0.1f);  // not retried on its own
    EXPECT_TRUE(inner->writes.empty());

    Record c;
    throttled.SerializeTo(c, "c");
    throttled.SerializeTo(b, "b2");
    engine.Step(0.1f);
    ASSERT_EQ(inner->writes.size(), 3u);
    EXPECT_EQ(inner->writes[0].Path, "a");
    // b keeps its old place before c although c was requested first after the failure; its path is
    // the new one.
    EXPECT_EQ(inner->writes[1].Path, "b2");
    EXPECT_EQ(inner->writes[2].Path, "c");
}

TEST_F(ThrottledSerializerTest, ASharedObjectIsKeptUntilItIsWritten) {
    Platform::Engine::Testing::TemporaryFolder folder;
    ThrottledSerializerToPath toFiles(std::make_shared<Halvex::Saving::PackedSerializer>());
    auto record = std::make_shared<Record>();
    record->Value = 5;
    toFiles.SerializeTo(record, (folder / "r.save").string());
    // Drops the test's own reference, so the record stays alive through the one the throttler
    // holds.
    record.reset();
    EXPECT_TRUE(folder.Names().empty());
    engine.Step(0.1f);
    // The last four bytes are the 5 stored above, little-endian. The length is given because a
    // plain conversion would stop at the first zero byte.
    EXPECT_EQ(Platform::Engine::Testing::TemporaryFolder::Read(folder / "r.save"),
              std::string("\x01\x04\x05\x00\x00\x00", 6));
}

// A plain TEST, because the fixture would create an engine. The refused request leaves nothing
// pending.
TEST(ThrottledSerializerWithoutEngine, IsRefused) {
    ThrottledSerializerToPath throttled(std::make_shared<RecordingSerializer>());
    Record record;
    EXPECT_THROW(throttled.SerializeTo(record, "x"), Platform::Runtime::InvalidOperationException);
    EXPECT_EQ(throttled.PendingCount(), 0u);
    EXPECT_THROW(ThrottledSerializerToPath(nullptr), Platform::Runtime::ArgumentNullException);
}

}  // namespace
