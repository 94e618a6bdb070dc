/*
 * Takes local notifications from scheduling to display with a fake clock and a simulated
 * notification center. The service adds the delay to the clock's time and hands the result to the
 * engine's center, and a test then calls DeliverDue with a moment to make due notifications
 * appear. The channel is registered in SetUp, before anything is scheduled on it. Zone and clock
 * are fixed so that local fire times can be stated exactly. Permission answers arrive with engine
 * frames instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "core/time/FakeTimeProvider.h"
#include "integrations/notifications/AndroidLocalNotificationService.h"
#include "integrations/notifications/LocalNotificationServiceStub.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/notifications/NotificationCenter.h"
#include "platform/sdk/notifications/NotificationPermissions.h"
#include "tests/platform/runtime/ZoneFixture.h"

namespace Halvex::LocalNotifications {
namespace {

using Platform::Engine::LogLevel;
using Platform::Runtime::DateTime;
using Platform::Runtime::DateTimeOffset;
using Platform::Runtime::TimeSpan;
using Platform::Sdk::Notifications::NotificationCenter;
using Platform::Sdk::Notifications::NotificationPermissions;
using Platform::Sdk::Notifications::NotificationStatus;
using Platform::Sdk::Notifications::PermissionStatus;

class LocalNotificationServiceTest : public Platform::Runtime::Testing::ZoneFixture {
protected:
    void SetUp() override {
        ZoneFixture::SetUp();
        // Central Europe is at +02:00 in May, the same offset as the fake clock, so 18:00 on the
        // clock is also 18:00 local time.
        SetZone(CentralEurope);
        engine =
            std::make_unique<Platform::Engine::Engine>(Platform::Engine::EngineSettings{.LogToStandardError = false});
        engine->Log().AddSink(log);
        clock->SetFakeNow(DateTimeOffset(2024, 5, 10, 18, 0, 0, TimeSpan::FromHours(2)));
        service = std::make_unique<AndroidLocalNotificationService>(clock);
        service->RegisterChannel("energy", "Energy", "When the miners are rested");
    }
    void TearDown() override {
        // Taken down in reverse order of SetUp: the service before the engine it works with, and
        // the zone last.
        service.reset();
        engine.reset();
        ZoneFixture::TearDown();
    }

    NotificationCenter& Center() { return NotificationCenter::Of(*engine); }
    // 18:00 local on the fake day, plus the given time.
    static DateTime LocalAt(TimeSpan later) { return DateTime(2024, 5, 10, 18, 0, 0) + later; }

    // Held by pointer so that the engine is made after the zone is set and gone before the zone is
    // restored. Member initialisation would be too early.
    std::unique_ptr<Platform::Engine::Engine> engine;
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = std::make_shared<Platform::Engine::CaptureLogSink>();
    std::shared_ptr<TimeProviders::FakeTimeProvider> clock = std::make_shared<TimeProviders::FakeTimeProvider>();
    std::unique_ptr<AndroidLocalNotificationService> service;
};

TEST_F(LocalNotificationServiceTest, AChannelHasTheDefaultImportance) {
    const auto* channel = Center().GetNotificationChannel("energy");
    ASSERT_NE(channel, nullptr);
    // Compared by number, so the test fails if the value behind the enumerator changes.
    EXPECT_EQ(static_cast<int>(channel->Importance), 3);
    EXPECT_EQ(channel->Name, "Energy");
    EXPECT_EQ(channel->Description, "When the miners are rested");
}

TEST_F(LocalNotificationServiceTest, SchedulingAnIdAgainMovesItsOneNotification) {
    service->ScheduleNotificationIn(7, "energy", "Rested", "Your miners are ready", TimeSpan::FromHours(2));
    EXPECT_EQ(Center().CheckScheduleStatus(7), NotificationStatus::Scheduled);
    const auto* first = Center().Find(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Content.FireTime, LocalAt(TimeSpan::FromHours(2)));
    EXPECT_EQ(first->Content.SmallIcon, "small_icon");
    EXPECT_EQ(first->Content.LargeIcon, "large_icon");

    // The delay counts from the moment of the call: 18:30 plus five hours is 23:30, which is 330
    // minutes after 18:00.
    clock->SetFakeNow(clock->GetNow().AddMinutes(30));
    service->ScheduleNotificationIn(7, "energy", "Rested", "Later text", TimeSpan::FromHours(5));
    ASSERT_EQ(Center().Scheduled().size(), 1u);
    EXPECT_EQ(Center().Find(7)->Content.FireTime, LocalAt(TimeSpan::FromMinutes(330)));
    EXPECT_EQ(Center().Find(7)->Content.Text, "Later text");

    // Only the moved one fires, at its new time.
    Center().DeliverDue(LocalAt(TimeSpan::FromHours(3)));
    // 21:00 is past the first fire time of 20:00, so a leftover of the first schedule would have
    // fired by now.
    EXPECT_EQ(Center().CheckScheduleStatus(7), NotificationStatus::Scheduled);
    // Delivered at exactly its fire time, which already counts as due.
    Center().DeliverDue(LocalAt(TimeSpan::FromMinutes(330)));
    // It arrived while the game runs: the service took it off the device.
    EXPECT_EQ(Center().CheckScheduleStatus(7), NotificationStatus::Unknown);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Notification 7 shown"));
}

TEST_F(LocalNotificationServiceTest, AnIdWhoseNotificationWasShownIsSentAnew) {
    service->ScheduleNotificationIn(3, "energy", "Shown", "", TimeSpan::FromMinutes(1));
    service->Dispose();  // the game is not running: shown ones stay
    Center().DeliverDue(LocalAt(TimeSpan::FromMinutes(1)));
    // With the service disposed nobody removes the shown notification, so it stays Delivered here,
    // not Unknown as in the test before.
    EXPECT_EQ(Center().CheckScheduleStatus(3), NotificationStatus::Delivered);

    // A disposed service can still schedule. Using the id again also clears the shown
    // notification, so the id has one notification, not an old one beside a new one.
    service->ScheduleNotificationIn(3, "energy", "Again", "", TimeSpan::FromMinutes(10));
    EXPECT_EQ(Center().CheckScheduleStatus(3), NotificationStatus::Scheduled);
    EXPECT_TRUE(Center().Shown().empty());
    EXPECT_EQ(Center().Find(3)->Content.Title, "Again");
}

TEST_F(LocalNotificationServiceTest, CancelsByIdAndAllAndDoesNothingWhereNotificationsAreUnavailable) {
    service->ScheduleNotificationIn(1, "energy", "a", "", TimeSpan::FromHours(1));
    service->ScheduleNotificationIn(2, "energy", "b", "", TimeSpan::FromHours(1));
    service->ScheduleNotificationIn(3, "energy", "c", "", TimeSpan::FromHours(1));
    service->CancelScheduledNotification(2);
    // A cancelled id is forgotten: it reads as Unknown, and the other two stay scheduled.
    EXPECT_EQ(Center().CheckScheduleStatus(2), NotificationStatus::Unknown);
    EXPECT_EQ(Center().Scheduled().size(), 2u);
    service->CancelAllScheduledNotifications();
    EXPECT_TRUE(Center().Scheduled().empty());

    Center().SetAvailable(false);
    EXPECT_EQ(Center().CheckScheduleStatus(1), NotificationStatus::Unavailable);
    // Scheduling while unavailable is dropped without an exception. The Unknown status after
    // switching back shows that it was not queued for later.
    service->ScheduleNotificationIn(1, "energy", "a", "", TimeSpan::FromHours(1));
    Center().SetAvailable(true);
    EXPECT_EQ(Center().CheckScheduleStatus(1), NotificationStatus::Unknown);
}

TEST_F(LocalNotificationServiceTest, ThePermissionRequestLogsTheAnswerAsItStandsRightAfterAsking) {
    NotificationPermissions& permissions = NotificationPermissions::Of(*engine);
    EXPECT_FALSE(service->HasPermision());
    // The line is logged before the answer is in, so it says False although the permission is
    // granted one frame later.
    service->RequestPermission();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Requesting permission for local notifications: False"));
    engine->Step(1.0f / 60.0f);
    EXPECT_TRUE(service->HasPermision());
    // Already granted by now, so the same immediate reading gives True.
    service->RequestPermission();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Requesting permission for local notifications: True"));

    permissions.SetStatus(NotificationPermissions::PostNotifications, PermissionStatus::NotRequested);
    permissions.SetAnswer(PermissionStatus::Denied);
    // With zero frames the denial is in place when the request returns, so no step is needed
    // before reading it.
    permissions.SetAnswerFrames(0);
    service->RequestPermission();
    EXPECT_FALSE(service->HasPermision());
    // All three calls reach the platform, including the one made while permission was already
    // granted.
    EXPECT_EQ(permissions.RequestCount(), 3u);
}

TEST(LocalNotificationServiceStubTest, HasPermissionAndSchedulesNothing) {
    // The stub takes no engine. This one exists so that there is a notification center to look
    // into and find empty.
    Platform::Engine::Engine engine{Platform::Engine::EngineSettings{.LogToStandardError = false}};
    LocalNotificationServiceStub stub;
    EXPECT_TRUE(stub.HasPermision());
    stub.RegisterChannel("energy", "Energy", "");
    stub.ScheduleNotificationIn(1, "energy", "a", "b", TimeSpan::FromHours(1));
    EXPECT_TRUE(NotificationCenter::Of(engine).Scheduled().empty());
    EXPECT_EQ(NotificationCenter::Of(engine).GetNotificationChannel("energy"), nullptr);
}

}  // namespace
}  // namespace Halvex::LocalNotifications
