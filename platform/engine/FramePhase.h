#pragma once

#include <cstdint>

namespace Platform::Engine {

// The fixed points of one frame at which deferred work runs, in frame order.
// Work that waits for a phase from inside that same phase (or later in the
// frame) runs at that phase of the next frame.
enum class FramePhase : std::uint8_t {
    Update,              // component updates, the per-frame stream, waits in game time, per-frame polls
    LateUpdate,          // after every update of the frame
    PostLateUpdate,      // after every late update: the presenter action queues release here
    LastPostLateUpdate,  // the very end of the frame, before pending destroys and rendering
};

inline constexpr int FramePhaseCount = 4;

constexpr const char* ToString(FramePhase phase) {
    switch (phase) {
        case FramePhase::Update:
            return "Update";
        case FramePhase::LateUpdate:
            return "LateUpdate";
        case FramePhase::PostLateUpdate:
            return "PostLateUpdate";
        case FramePhase::LastPostLateUpdate:
            return "LastPostLateUpdate";
    }
    return "?";
}

}  // namespace Platform::Engine
