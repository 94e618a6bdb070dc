/*
 * Fulfils the notification interface with empty bodies, so callers can register, schedule and
 * cancel without checking the platform first; it keeps no state.
 */
#pragma once

#include "integrations/notifications/ILocalNotificationService.h"

namespace Halvex::LocalNotifications {

// For platforms without local notifications: does nothing and always has
// permission.
class LocalNotificationServiceStub final : public ILocalNotificationService {
public:
    // True, so a caller that asks only when permission is lacking has no reason to ask.
    bool HasPermision() const override { return true; }
    void RegisterChannel(const std::string&, const std::string&, const std::string&) override {}
    void RequestPermission() override {}
    void ScheduleNotificationIn(int, const std::string&, const std::string&, const std::string&,
                                Platform::Runtime::TimeSpan) override {}
    void CancelScheduledNotification(int) override {}
    void CancelAllScheduledNotifications() override {}
};

}  // namespace Halvex::LocalNotifications
