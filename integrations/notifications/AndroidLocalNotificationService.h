#pragma once

#include <memory>
#include <string>

#include "core/time/ITimeProvider.h"
#include "integrations/notifications/ILocalNotificationService.h"
#include "platform/reactive/Disposable.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::LocalNotifications {

// The device's local notifications (the current engine's
// Platform::Sdk::Notifications::NotificationCenter and its permissions).
// A notification that arrives while the game runs is taken off the device at
// once.
class AndroidLocalNotificationService final : public ILocalNotificationService,
                                              public virtual Platform::Runtime::IDisposable {
public:
    static constexpr const char* PostNotificationsPermission = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* SmallIcon = "small_icon";
    static constexpr const char* LargeIcon = "large_icon";
    // The platform's default importance.
    static constexpr int ChannelImportance = 3;

    // Fire times from the machine's clock, through the clock service.
    AndroidLocalNotificationService();
    // Fire times from `timeProvider`'s local now.
    explicit AndroidLocalNotificationService(std::shared_ptr<const TimeProviders::ITimeProvider> timeProvider);
    ~AndroidLocalNotificationService() override;

    bool HasPermision() const override;
    // Logs the answer as it stands right after asking, before the player
    // has answered.
    void RequestPermission() override;
    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description) override;
    // Fires at the local now plus `timeUntilFire`: sent when the id is
    // unknown, updated when scheduled, re-sent when already shown; nothing
    // when notifications are unavailable.
    void ScheduleNotificationIn(int id, const std::string& channelId, const std::string& title, const std::string& text,
                                Platform::Runtime::TimeSpan timeUntilFire) override;
    void CancelScheduledNotification(int id) override;
    void CancelAllScheduledNotifications() override;

    // Stops listening for arriving notifications.
    void Dispose() override;

private:
    std::shared_ptr<const TimeProviders::ITimeProvider> timeProvider;
    Platform::Reactive::DisposablePtr receivedSubscription;
};

}  // namespace Halvex::LocalNotifications
