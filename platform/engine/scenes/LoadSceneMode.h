#pragma once

namespace Platform::Engine {

// How a scene load treats the scenes already loaded.
enum class LoadSceneMode {
    Single,    // every loaded scene is unloaded first; the new scene becomes the active one
    Additive,  // the new scene joins the loaded ones
};

}  // namespace Platform::Engine
