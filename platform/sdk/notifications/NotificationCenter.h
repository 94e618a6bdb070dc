#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/reactive/Event.h"
#include "platform/runtime/DateTime.h"
#include "platform/sdk/notifications/Notification.h"

namespace Platform::Engine {
class Engine;
}

namespace Platform::Sdk::Notifications {

// The local stand-in for the device's notification centre. The desktop
// shows no notifications: the centre keeps its channels and every
// notification by id, scheduled or shown, and writes each change to the
// engine's log as an information line (ids, channels and times; never the
// texts). DeliverDue plays the device's clock: every scheduled notification
// whose time has come is shown (Delivered) and reported to
// OnNotificationReceived, as when it arrives while the game runs.
//
// SetAvailable(false) stands for a device without notifications: every id
// then reads Unavailable and nothing is kept.
//
// One per engine (Of / Current).
class NotificationCenter {
public:
    static NotificationCenter& Of(Engine::Engine& engine);
    static NotificationCenter& Current();

    void RegisterNotificationChannel(const NotificationChannel& channel);
    // Null for an unknown id.
    const NotificationChannel* GetNotificationChannel(const std::string& id) const;

    // Schedules under the id, replacing what the id held. A channel that was
    // never registered drops the notification with a warning.
    void SendNotificationWithExplicitID(const Notification& notification, const std::string& channelId, int id);
    // Replaces a scheduled notification; an id that is not scheduled is a
    // warning and changes nothing.
    void UpdateScheduledNotification(int id, const Notification& notification, const std::string& channelId);
    NotificationStatus CheckScheduleStatus(int id) const;

    // Removes the id whether scheduled or shown.
    void CancelNotification(int id);
    void CancelScheduledNotification(int id);
    void CancelDisplayedNotification(int id);
    void CancelAllScheduledNotifications();

    Reactive::Event<const NotificationEntry&>& OnNotificationReceived() { return onNotificationReceived; }

    // --- The device's side, for tests and tools ---
    // Shows what is due at the local clock reading `now`, in time order (ids
    // break ties), and reports each.
    void DeliverDue(Runtime::DateTime now);
    void SetAvailable(bool value) { available = value; }
    // Null for an id the centre does not hold.
    const NotificationEntry* Find(int id) const;
    std::vector<NotificationEntry> Scheduled() const;
    std::vector<NotificationEntry> Shown() const;

private:
    void Log(const std::string& line) const;

    std::map<std::string, NotificationChannel> channels;
    std::map<int, NotificationEntry> entries;
    Reactive::Event<const NotificationEntry&> onNotificationReceived;
    bool available = true;
};

}  // namespace Platform::Sdk::Notifications
