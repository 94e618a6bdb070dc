/*
 * Holds three turret ids as compile-time text, in a struct that serves purely as a scope.
 */
#pragma once

namespace Halvex::Cragwight {

// Turret config ids.
struct TurretIds {
    TurretIds() = delete;

    static constexpr const char* MachineGun = "MachineGun";
    static constexpr const char* Sniper = "Sniper";
    static constexpr const char* FlameThrower = "FlameThrower";
};

}  // namespace Halvex::Cragwight
