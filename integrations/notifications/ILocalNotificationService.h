#pragma once

#include <string>

#include "platform/runtime/Object.h"
#include "platform/runtime/TimeSpan.h"

namespace Halvex::LocalNotifications {

// Messages the device shows at a chosen moment, also while the game is not
// running. A caller schedules one under an id of its choice, schedules again
// under the same id to move it, and cancels it by id.
class ILocalNotificationService : public virtual Platform::Runtime::Object {
public:
    // Whether the player allowed notifications (the name is spelled so).
    virtual bool HasPermision() const = 0;
    virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description) = 0;
    virtual void RequestPermission() = 0;
    virtual void ScheduleNotificationIn(int id, const std::string& channelId, const std::string& title,
                                        const std::string& text, Platform::Runtime::TimeSpan timeUntilFire) = 0;
    virtual void CancelScheduledNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
};

}  // namespace Halvex::LocalNotifications
