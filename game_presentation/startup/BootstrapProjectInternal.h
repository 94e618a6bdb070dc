#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/bootstrapping/BootstrapRunner.h"
#include "core/bootstrapping/Bootstrapper.h"
#include "core/preferences/PreferencesController.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "game/save_records/GameSaveData.h"
#include "game_presentation/scenes/BootstrapProjectScenes.h"
#include "game_presentation/startup/BootstrapFirebase.h"
#include "integrations/facebook/BootstrapFacebookSDK.h"
#include "integrations/performance_tuner/BootstrapAndroidPerformanceTuner.h"
#include "integrations/singular/BootstrapSingularInternal.h"
#include "inventory/items/IStackableInventoryItem.h"
#include "platform/engine/audio/AudioMixer.h"
#include "services/ad_mediation/BootstrapMaxSdk.h"
#include "services/ad_mediation/MaxSdkSettings.h"
#include "services/terms_of_service/BootstrapAcceptTermsOfService.h"

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::Cragwight::Bootstrapping {

// The game's entry step and composition root: it creates every service and
// model of a run in one fixed order, binds each in the run's container and
// awaits the sub-steps that need the player or an SDK: the scene catalogue
// (after the session provider), the terms of service (after the whole game
// model), the back-end dependency check together with the ad SDK (after the
// terms; the attribution, social and performance-telemetry SDK steps start
// with them and are awaited in the same wait). Everything between two awaits
// happens in one frame. The order is
// listed in docs/ARCHITECTURE.md ("The composition root").
//
// Authored inline in the BootstrapProject asset:
//   {"kind": "BootstrapProject", "Value": {"kind": "BootstrapProjectInternal",
//    "CanNeverTimeout": true, "audioSourceTemplate": "AudioSource",
//    "audioMixer": {"ref": ...}, "preferencesController": {"ref": ...},
//    "maxSdkSettings": {"ref": ...}, "bootstrapSingular": {"ref": ...}}}
// The audio source template is a scene template registered by name with the
// engine; the runner that runs the step tells it about itself.
//
// The step holds no state between runs but the save it loaded and the
// back-end step, both replaced at the start of each run.
class BootstrapProjectInternal final : public Halvex::Bootstrapping::Bootstrapper {
public:
    static constexpr const char* UserIdKey = "SDKUserId";
    static constexpr const char* AcceptTermsSceneName = "s_AcceptTerms";

    BootstrapProjectInternal();

    // The scene step only: it decides whether a nested step holds the
    // runner's timeout.
    std::vector<std::shared_ptr<Halvex::Bootstrapping::IBootstrapper>> GetNestedBootstrappers() const override {
        return {bootstrapScenes};
    }

    // Base settings first, then the editor-set fields above.
    void Read(Platform::Assets::FieldReader& reader) override;

    void SetRunner(std::weak_ptr<Halvex::Bootstrapping::BootstrapRunner> value) { runner = std::move(value); }
    // The save the current run loaded (null before the first run).
    const std::shared_ptr<Saving::GameSaveData>& SaveData() const { return saveData; }

protected:
    Platform::Tasks::Task<void> RunInternal(Platform::Tasks::CancellationToken cancellationToken) override;

private:
    void InstallIndependentObjects();
    void InstallProcessingPipelines();
    void InstallInventory();
    void InstallLevelUpgrades();
    void InstallDailyLoginRewards();
    void InstallIncomeGenerators();
    void InstallGameModel();
    void InstallAnalytics();
    void InstallAds();
    void InstallSaveControllers();
    // Exists with the installers' shape; this start-up does not call it.
    void InstallIdleIncome();

    // --- Fields in declaration order ---
    std::shared_ptr<BootstrapProjectScenes> bootstrapScenes;
    std::shared_ptr<MaxSDKAdapters::BootstrapMaxSdk> bootstrapMaxSdk;
    std::shared_ptr<Halvex::Bootstrapping::BootstrapAcceptTermsOfService> bootstrapAcceptTermsOfService;
    std::shared_ptr<BootstrapFirebase> bootstrapFirebase;
    std::string audioSourceTemplate;
    std::shared_ptr<Platform::Engine::AudioMixer> audioMixer;
    std::shared_ptr<Preferences::PreferencesController> preferencesController;
    std::weak_ptr<Halvex::Bootstrapping::BootstrapRunner> runner;
    // The scene camera's slot; authored, never read.
    std::shared_ptr<ReactiveAssets::ReadOnlyReactiveAsset<>> camera;
    std::shared_ptr<Saving::GameSaveData> saveData;
    // Where the ad SDK's key comes from (a build setting).
    std::shared_ptr<MaxSDKAdapters::MaxSdkSettings> maxSdkSettings;
    // The outside SDKs that start with the ad SDK: attribution (authored;
    // none without it), social, performance telemetry.
    std::shared_ptr<SDKs::Singular::BootstrapSingular> bootstrapSingular;
    std::shared_ptr<SDKs::Facebook::BootstrapFacebookSDK> bootstrapFacebookSDK;
    std::shared_ptr<AndroidPerformanceTuner::BootstrapAndroidPerformanceTuner> bootstrapAndroidPerformanceTuner;
};

}  // namespace Halvex::Cragwight::Bootstrapping
