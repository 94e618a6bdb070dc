/*
 * Keeps channels and notifications in memory and moves each notification from scheduled to
 * delivered. Sending stores an entry under its id, updating changes it while it is still
 * scheduled, and DeliverDue marks it delivered and raises the event. Time passes only through the
 * reading given to DeliverDue, so nothing is shown until that is called. A channel has to be
 * registered before a notification is sent on it.
 */
#include "platform/sdk/notifications/NotificationCenter.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace Platform::Sdk::Notifications {

const char* ToString(NotificationStatus status) {
    switch (status) {
        case NotificationStatus::Unavailable:
            return "Unavailable";
        case NotificationStatus::Unknown:
            return "Unknown";
        case NotificationStatus::Scheduled:
            return "Scheduled";
        case NotificationStatus::Delivered:
            return "Delivered";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

NotificationCenter& NotificationCenter::Of(Engine::Engine& engine) {
    return engine.FindOrAttach<NotificationCenter>();
}

NotificationCenter& NotificationCenter::Current() {
    return Of(Engine::Engine::RequireCurrent());
}

// Registering an id again replaces the whole channel, and the log shows the importance as its
// number, so High reads 4.
void NotificationCenter::RegisterNotificationChannel(const NotificationChannel& channel) {
    if (!available) return;
    channels[channel.Id] = channel;
    Log("Notification channel \"" + channel.Id + "\" registered with importance " +
        std::to_string(static_cast<int>(channel.Importance)));
}

const NotificationChannel* NotificationCenter::GetNotificationChannel(const std::string& id) const {
    const auto found = channels.find(id);
    return found == channels.end() ? nullptr : &found->second;
}

// The channel is checked before the entry is written, so a dropped notification leaves whatever
// the id held untouched.
void NotificationCenter::SendNotificationWithExplicitID(const Notification& notification, const std::string& channelId,
                                                        int id) {
    if (!available) return;
    if (!channels.contains(channelId)) {
        if (Engine::Engine* engine = Engine::Engine::Current()) {
            engine->Log().Warning("Notification " + std::to_string(id) + " dropped: no channel \"" + channelId + "\"");
        }
        return;
    }
    entries[id] = NotificationEntry{id, channelId, notification, NotificationStatus::Scheduled};
    Log("Notification " + std::to_string(id) + " scheduled on \"" + channelId + "\" for " +
        notification.FireTime.ToString());
}

// Status and id stay as they are; only channel and content change. An id already delivered is
// refused like an unknown one, so a shown notification cannot be rescheduled this way.
void NotificationCenter::UpdateScheduledNotification(int id, const Notification& notification,
                                                     const std::string& channelId) {
    if (!available) return;
    const auto found = entries.find(id);
    if (found == entries.end() || found->second.Status != NotificationStatus::Scheduled) {
        if (Engine::Engine* engine = Engine::Engine::Current()) {
            engine->Log().Warning("Notification " + std::to_string(id) + " is not scheduled; nothing to update");
        }
        return;
    }
    found->second.ChannelId = channelId;
    found->second.Content = notification;
    Log("Notification " + std::to_string(id) + " moved to " + notification.FireTime.ToString() + " on \"" + channelId +
        "\"");
}

NotificationStatus NotificationCenter::CheckScheduleStatus(int id) const {
    // Tested before the lookup, so even an id that is still held reads Unavailable while the
    // device has no notifications.
    if (!available) return NotificationStatus::Unavailable;
    const auto found = entries.find(id);
    return found == entries.end() ? NotificationStatus::Unknown : found->second.Status;
}

void NotificationCenter::CancelNotification(int id) {
    if (entries.erase(id) > 0) Log("Notification " + std::to_string(id) + " cancelled");
}

void NotificationCenter::CancelScheduledNotification(int id) {
    const auto found = entries.find(id);
    // A shown notification under this id stays; CancelDisplayedNotification is its counterpart for
    // those.
    if (found == entries.end() || found->second.Status != NotificationStatus::Scheduled) return;
    entries.erase(found);
    Log("Scheduled notification " + std::to_string(id) + " cancelled");
}

void NotificationCenter::CancelDisplayedNotification(int id) {
    const auto found = entries.find(id);
    if (found == entries.end() || found->second.Status != NotificationStatus::Delivered) return;
    entries.erase(found);
    Log("Shown notification " + std::to_string(id) + " removed");
}

// Shown entries stay, and the line is logged even when nothing was scheduled.
void NotificationCenter::CancelAllScheduledNotifications() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.Status == NotificationStatus::Scheduled; });
    Log("Every scheduled notification cancelled");
}

// Works in two passes: first every due entry is marked, then each is reported. A listener
// therefore finds the whole batch Delivered already, and one it schedules for a past time waits
// for the next call.
void NotificationCenter::DeliverDue(Runtime::DateTime now) {
    std::vector<NotificationEntry> due;
    for (auto& [id, entry] : entries) {
        // A fire time equal to now counts as due.
        if (entry.Status == NotificationStatus::Scheduled && entry.Content.FireTime <= now) {
            entry.Status = NotificationStatus::Delivered;
            // Copied after the status change, so listeners receive Delivered. The copy also lets a
            // listener cancel or send notifications without disturbing this loop or the reports
            // still to come.
            due.push_back(entry);
        }
    }
    // The map yields ids in ascending order and a stable sort keeps that order for equal times.
    // With id 3 at 10:05 and ids 5 and 7 at 10:00, the reports run 5, 7, 3.
    std::stable_sort(due.begin(), due.end(), [](const NotificationEntry& a, const NotificationEntry& b) {
        return a.Content.FireTime < b.Content.FireTime;
    });
    for (const NotificationEntry& entry : due) {
        Log("Notification " + std::to_string(entry.Id) + " shown");
        onNotificationReceived.Raise(entry);
    }
}

// The pointer leads into the map: it stays valid while other ids come and go, but not once this id
// is cancelled.
const NotificationEntry* NotificationCenter::Find(int id) const {
    const auto found = entries.find(id);
    return found == entries.end() ? nullptr : &found->second;
}

// Returns copies in id order, not in order of fire time.
std::vector<NotificationEntry> NotificationCenter::Scheduled() const {
    std::vector<NotificationEntry> result;
    for (const auto& [id, entry] : entries) {
        if (entry.Status == NotificationStatus::Scheduled) result.push_back(entry);
    }
    return result;
}

std::vector<NotificationEntry> NotificationCenter::Shown() const {
    std::vector<NotificationEntry> result;
    for (const auto& [id, entry] : entries) {
        if (entry.Status == NotificationStatus::Delivered) result.push_back(entry);
    }
    return result;
}

void NotificationCenter::Log(const std::string& line) const {
    // Without a current engine the line is lost, but the change it describes still stands.
    if (Engine::Engine* engine = Engine::Engine::Current()) engine->Log().Info(line);
}

}  // namespace Platform::Sdk::Notifications
