#pragma once

namespace Platform::Engine {

// The authored state of an object that a scene or a template makes: whether
// it starts active. builder.CreateRoot("Hint", StartsActive::No).
enum class StartsActive : bool { No, Yes };

}  // namespace Platform::Engine
