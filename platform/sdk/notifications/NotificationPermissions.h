#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace Platform::Engine {
class Engine;
}

namespace Platform::Sdk::Notifications {

// The player's answer to a permission.
enum class PermissionStatus { NotRequested, Granted, Denied };

// The local stand-in for the device's run-time permissions. A request shows
// the device's dialog; the player's scripted answer (SetAnswer, Granted by
// default) arrives `AnswerFrames` frames later at the update phase (1 by
// default; 0 answers inside the request), so code that reads the permission
// right after asking still sees the old state. A permission nobody asked for
// reads NotRequested unless set.
//
// One per engine (Of / Current).
class NotificationPermissions {
public:
    static constexpr const char* PostNotifications = "android.permission.POST_NOTIFICATIONS";

    static NotificationPermissions& Of(Engine::Engine& engine);
    static NotificationPermissions& Current();

    bool HasUserAuthorizedPermission(const std::string& permission) const {
        return Status(permission) == PermissionStatus::Granted;
    }
    void RequestUserPermission(const std::string& permission);

    // --- The player's side, for tests and tools ---
    PermissionStatus Status(const std::string& permission) const;
    void SetStatus(const std::string& permission, PermissionStatus status) { statuses[permission] = status; }
    void SetAnswer(PermissionStatus answer) { this->answer = answer; }
    int AnswerFrames() const { return answerFrames; }
    void SetAnswerFrames(int frames) { answerFrames = frames < 0 ? 0 : frames; }
    std::size_t RequestCount() const { return requests; }

private:
    std::map<std::string, PermissionStatus> statuses;
    PermissionStatus answer = PermissionStatus::Granted;
    int answerFrames = 1;
    std::size_t requests = 0;
};

}  // namespace Platform::Sdk::Notifications
