#pragma once

namespace Platform::Engine {

// Whether a component search looks into objects that are inactive in the
// hierarchy: GetComponentInChildren<Button>(IncludeInactive::Yes).
enum class IncludeInactive : bool { No, Yes };

}  // namespace Platform::Engine
