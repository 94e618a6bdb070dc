#pragma once

#include <string>

#include "platform/runtime/DateTime.h"

namespace Platform::Sdk::Notifications {

// The states of one notification id.
enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

const char* ToString(NotificationStatus status);

enum class ImportanceLevel { None = 0, Low = 2, Default = 3, High = 4 };

// A channel the player can silence on its own.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    ImportanceLevel Importance = ImportanceLevel::Default;
    std::string Description;
    bool CanBypassDnd = false;
    bool CanShowBadge = true;
    bool EnableLights = false;
    bool EnableVibration = true;
};

// What the device shows, and when (a local clock reading).
struct Notification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    Runtime::DateTime FireTime;
};

// A notification under its id, as the device holds it.
struct NotificationEntry {
    int Id = 0;
    std::string ChannelId;
    Notification Content;
    NotificationStatus Status = NotificationStatus::Unknown;
};

}  // namespace Platform::Sdk::Notifications
