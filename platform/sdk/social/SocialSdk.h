#pragma once

#include <functional>

namespace Platform::Engine {
class Engine;
}

// Social SDK stand-in:
// `Platform::Sdk::Social::SocialSdk::Of(engine)` stands for the social
// network's SDK: whether it is initialised, initialisation with a completion
// callback (called on the main thread a settable number of frames later, at
// the update phase; 0 calls it inside Init) and the app activation. Tests
// choose whether an initialisation succeeds.
namespace Platform::Sdk::Social {

class SocialSdk {
public:
    static SocialSdk& Of(Engine::Engine& engine);
    static SocialSdk& Current();

    bool IsInitialized() const { return initialized; }
    void Init(std::function<void()> onInitComplete);
    void ActivateApp() { ++activations; }

    int InitCount() const { return initCount; }
    int Activations() const { return activations; }

    // --- Scripting ---
    // Whether the next initialisations succeed (true by default).
    void SetInitSucceeds(bool value) { initSucceeds = value; }
    void SetFrames(int value) { frames = value; }
    void SetInitialized(bool value) { initialized = value; }

private:
    bool initialized = false;
    bool initSucceeds = true;
    int frames = 1;
    int initCount = 0;
    int activations = 0;
};

}  // namespace Platform::Sdk::Social
