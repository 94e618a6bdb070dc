#pragma once

namespace Halvex::Cragwight {

// Container binding keys.
struct InjectionIds {
    InjectionIds() = delete;

    // The installation id (a string) from the meta save record.
    static constexpr const char* SDKUserId = "SDKUserId";
    // The cloud user id (a string).
    static constexpr const char* FirebaseUserId = "FirebaseUserId";
    // The player base as attack target, and its health controller.
    static constexpr const char* PlayerBaseAttackTarget = "PlayerBaseAttackTarget";
    static constexpr const char* PlayerBaseHealth = "PlayerBaseHealth";
    // The turret bullet origins by slot index.
    static constexpr const char* AllTurretBulletOrigins = "AllTurretBulletOrigins";
};

}  // namespace Halvex::Cragwight
