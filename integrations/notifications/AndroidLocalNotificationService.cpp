/*
 * Schedules, moves and cancels local notifications through the engine's notification center, and
 * takes each one that arrives while the service is listening off the device. Construction
 * subscribes to arrivals, and Dispose or the destructor ends that. Scheduling turns a delay into a
 * local fire time, then asks the center for the id's status to choose between sending, updating
 * and replacing. The service keeps no record of ids itself, so the center's answer decides.
 */
#include "integrations/notifications/AndroidLocalNotificationService.h"

#include <utility>

#include "core/time/TimeProvider.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/notifications/NotificationCenter.h"
#include "platform/sdk/notifications/NotificationPermissions.h"

namespace Halvex::LocalNotifications {

using Platform::Sdk::Notifications::NotificationCenter;
using Platform::Sdk::Notifications::NotificationPermissions;
using Platform::Sdk::Notifications::NotificationStatus;

AndroidLocalNotificationService::AndroidLocalNotificationService()
    : AndroidLocalNotificationService(std::make_shared<TimeProviders::TimeProvider>(0.0f)) {}

AndroidLocalNotificationService::AndroidLocalNotificationService(
    std::shared_ptr<const TimeProviders::ITimeProvider> timeProvider)
    : timeProvider(std::move(timeProvider)) {
    if (!this->timeProvider) throw Platform::Runtime::ArgumentNullException("timeProvider");
    NotificationCenter& center = NotificationCenter::Current();
    // The handler captures the center by reference and nothing of the service, so it is the center
    // that must live as long as the subscription.
    receivedSubscription = center.OnNotificationReceived().Add(
        [&center](const Platform::Sdk::Notifications::NotificationEntry& notification) {
            center.CancelNotification(notification.Id);
        });
}

AndroidLocalNotificationService::~AndroidLocalNotificationService() {
    Dispose();
}

void AndroidLocalNotificationService::Dispose() {
    // The pointer is kept after disposal, so an explicit Dispose followed by the destructor
    // disposes the same subscription twice.
    if (receivedSubscription) receivedSubscription->Dispose();
}

bool AndroidLocalNotificationService::HasPermision() const {
    return NotificationPermissions::Current().HasUserAuthorizedPermission(PostNotificationsPermission);
}

void AndroidLocalNotificationService::RequestPermission() {
    NotificationPermissions::Current().RequestUserPermission(PostNotificationsPermission);
    Platform::Engine::Engine::RequireCurrent().Log().Info(
        std::string("Requesting permission for local notifications: ") + (HasPermision() ? "True" : "False"));
}

void AndroidLocalNotificationService::RegisterChannel(const std::string& id, const std::string& name,
                                                      const std::string& description) {
    // The channel id given here is the one callers later pass to ScheduleNotificationIn as
    // channelId.
    Platform::Sdk::Notifications::NotificationChannel channel;
    channel.Id = id;
    channel.Name = name;
    channel.Description = description;
    channel.Importance = static_cast<Platform::Sdk::Notifications::ImportanceLevel>(ChannelImportance);
    NotificationCenter::Current().RegisterNotificationChannel(channel);
}

void AndroidLocalNotificationService::ScheduleNotificationIn(int id, const std::string& channelId,
                                                             const std::string& title, const std::string& text,
                                                             Platform::Runtime::TimeSpan timeUntilFire) {
    Platform::Sdk::Notifications::Notification notification;
    notification.Title = title;
    notification.Text = text;
    notification.SmallIcon = SmallIcon;
    notification.LargeIcon = LargeIcon;
    // The clock's ticks are wrapped again as a DateTime of kind Local, dropping the offset,
    // because the fire time is a local one. At 14:00 local time a delay of two hours gives 16:00
    // local.
    notification.FireTime =
        Platform::Runtime::DateTime(timeProvider->GetNow().Ticks(), Platform::Runtime::DateTimeKind::Local) +
        timeUntilFire;

    NotificationCenter& center = NotificationCenter::Current();
    // The status is read at the moment of the call, so repeating an id does not pile up
    // notifications: a second call for a waiting id 7 updates the first.
    switch (center.CheckScheduleStatus(id)) {
        case NotificationStatus::Unknown:
            center.SendNotificationWithExplicitID(notification, channelId, id);
            break;
        case NotificationStatus::Scheduled:
            center.UpdateScheduledNotification(id, notification, channelId);
            break;
        case NotificationStatus::Delivered:
            // The shown notification is cancelled before the new one goes out under the same id;
            // in the other order the cancel would hit the new one.
            center.CancelNotification(id);
            center.SendNotificationWithExplicitID(notification, channelId, id);
            break;
        // Any other status ends the call without an error or a log entry, so the caller cannot
        // tell that nothing was scheduled.
        default:
            break;
    }
}

void AndroidLocalNotificationService::CancelScheduledNotification(int id) {
    NotificationCenter::Current().CancelScheduledNotification(id);
}

void AndroidLocalNotificationService::CancelAllScheduledNotifications() {
    NotificationCenter::Current().CancelAllScheduledNotifications();
}

}  // namespace Halvex::LocalNotifications
