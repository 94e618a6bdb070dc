/*
 * Keeps a status per permission name and answers requests with a scripted reply, at once or some
 * frames later.
 */
#include "platform/sdk/notifications/NotificationPermissions.h"

#include "platform/engine/Engine.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace Platform::Sdk::Notifications {

namespace {

// Name and answer are held by value across the wait, so a SetAnswer made meanwhile affects later
// requests only.
Tasks::Task<void> AnswerLater(NotificationPermissions& permissions, std::string permission, PermissionStatus answer,
                              int frames) {
    Tasks::Task<void> later = Tasks::DelayFrame(frames);
    co_await later;
    permissions.SetStatus(permission, answer);
}

}  // namespace

NotificationPermissions& NotificationPermissions::Of(Engine::Engine& engine) {
    return engine.FindOrAttach<NotificationPermissions>();
}

NotificationPermissions& NotificationPermissions::Current() {
    return Of(Engine::Engine::RequireCurrent());
}

PermissionStatus NotificationPermissions::Status(const std::string& permission) const {
    const auto found = statuses.find(permission);
    return found == statuses.end() ? PermissionStatus::NotRequested : found->second;
}

void NotificationPermissions::RequestUserPermission(const std::string& permission) {
    // Counted before the granted test, so asking again for a granted permission still raises the
    // count.
    ++requests;
    // A permission already granted is not asked again.
    if (Status(permission) == PermissionStatus::Granted) return;
    if (answerFrames == 0) {
        SetStatus(permission, answer);
        return;
    }
    // Nobody awaits this task. Until it ends the status is unchanged, so a second request starts
    // an answer of its own.
    AnswerLater(*this, permission, answer, answerFrames).Forget();
}

}  // namespace Platform::Sdk::Notifications
