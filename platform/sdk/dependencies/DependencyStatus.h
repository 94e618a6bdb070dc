/*
 * Names the possible results of a dependency check and turns each into its text.
 */
#pragma once

namespace Platform::Sdk::Dependencies {

// What the back-end SDK's check of its device dependencies found.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableUpdating,
    UnavailableOther,
};

constexpr const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value that matches no enumerator, such as one cast from 9. With no default
    // case, compilers can warn when a new enumerator is not handled.
    return "UnavailableOther";
}

}  // namespace Platform::Sdk::Dependencies
