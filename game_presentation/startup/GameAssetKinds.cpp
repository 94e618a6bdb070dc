/*
 * Fills a kind registry with the asset kinds of the engine layer, the shared modules and the game.
 * One function calls each module's own registration function, layer by layer from the platform up
 * to the game's presentation, and then registers the three start-up types itself. The registry is
 * passed through all the calls and collects the result; nothing is kept here. The registered names
 * are what authored assets give as their "kind".
 */
#include "game_presentation/startup/GameAssetKinds.h"

#include "core/component_assets/ComponentAssetKinds.h"
#include "core/pooled_presenters/PooledPresenterKinds.h"
#include "core/preferences/PreferencesController.h"
#include "core/reactive_assets/ReactiveAssetKinds.h"
#include "core/saving/SavingKinds.h"
#include "core/signals/SignalKinds.h"
#include "core/ticks/CompositeTickableReactiveAsset.h"
#include "game/ads/AdPlacementKinds.h"
#include "game/buildings/BuildingKinds.h"
#include "game/characters/CharacterKinds.h"
#include "game/day_time/DayTimeKinds.h"
#include "game/defence/enemies/EnemyKinds.h"
#include "game/defence/player/PlayerKinds.h"
#include "game/idle_income/IdleIncomeKinds.h"
#include "game/levels/LevelKinds.h"
#include "game/mine/configs/MineConfigKinds.h"
#include "game/turrets/TurretKinds.h"
#include "game/upgrades/LevelUpgradeKinds.h"
#include "game_presentation/palettes/ButtonColorPalette.h"
#include "game_presentation/reactive_assets/GameReactiveAssetKinds.h"
#include "game_presentation/startup/BootstrapProject.h"
#include "game_presentation/startup/ProjectBootstrapRunner.h"
#include "integrations/database/DatabaseKinds.h"
#include "integrations/facebook/BootstrapFacebookSDK.h"
#include "integrations/functions/FirebaseKinds.h"
#include "integrations/messages/MessagingKinds.h"
#include "integrations/performance_tuner/BootstrapAndroidPerformanceTuner.h"
#include "integrations/rate_app/RateAppKinds.h"
#include "integrations/remote_configs/RemoteConfigKinds.h"
#include "integrations/requests/RequestKinds.h"
#include "integrations/singular/BootstrapSingularInternal.h"
#include "inventory/collection/InventoryCollectionKinds.h"
#include "inventory/items/InventoryItemKinds.h"
#include "inventory/presentation/InventoryPresentationKinds.h"
#include "inventory/rewards/RewardsKinds.h"
#include "inventory/shop/insufficient_amount/InsufficientAmountKinds.h"
#include "inventory/shop/offers/ShopKinds.h"
#include "inventory/shop/out_of_currency/OutOfCurrencyKinds.h"
#include "platform/engine/animation/AnimationKinds.h"
#include "platform/engine/audio/AudioKinds.h"
#include "scenes_ui/flying_icons/FlyingIconsKinds.h"
#include "scenes_ui/onboarding/OnboardingKinds.h"
#include "scenes_ui/onboarding/pointers/OnboardingPointerKinds.h"
#include "scenes_ui/overlay_text/OverlayTextKinds.h"
#include "scenes_ui/scene_management/SceneManagementReactiveAssets.h"
#include "scenes_ui/screen_effects/ScreenEffectKinds.h"
#include "scenes_ui/selectables/SelectablesKinds.h"
#include "scenes_ui/tooltips/TooltipKinds.h"
#include "services/ad_mediation/AdMediationKinds.h"
#include "services/ad_placements/AdPlacementKinds.h"
#include "services/ads/AdsKinds.h"
#include "services/analytics/AnalyticsKinds.h"
#include "services/daily_rewards/DailyLoginRewardsKinds.h"
#include "services/sessions/SessionKinds.h"
#include "services/terms_of_service/TermsOfServiceKinds.h"
#include "toolkit/action_queues/ActionQueueReactiveAsset.h"
#include "toolkit/animations/serializable/SerializableAnimationKinds.h"
#include "toolkit/audio/SoundFXReactiveAsset.h"
#include "toolkit/cameras/CameraKinds.h"
#include "toolkit/commands/CommandKinds.h"
#include "toolkit/conditions/ConditionKinds.h"
#include "toolkit/haptics/HapticsEnabledController.h"
#include "toolkit/palettes/ColorPaletteKinds.h"

namespace Halvex::Cragwight::Bootstrapping {

// The caller owns the registry and gets it back filled. A module with new asset kinds needs its
// call added here, since this function lists the modules by hand and finds none by itself.
void RegisterGameAssetKinds(Platform::Assets::KindRegistry& kinds, const std::filesystem::path& assetRoot) {
    // Platform.
    Platform::Engine::RegisterAnimationKinds(kinds);
    // The asset root goes to two calls only, this one and the inventory presentation kinds below;
    // the others need just the registry.
    Platform::Engine::RegisterAudioKinds(kinds, assetRoot);
    // Core.
    ReactiveAssets::RegisterReactiveAssetKinds(kinds);
    // The component asset and pooled presenter kinds have headers in folders of their own but
    // share the ReactiveAssets namespace.
    ReactiveAssets::RegisterComponentAssetKinds(kinds);
    ReactiveAssets::RegisterPooledPresenterKinds(kinds);
    Preferences::RegisterPreferencesKinds(kinds);
    Halvex::Saving::RegisterSavingKinds(kinds);
    Signals::RegisterSignalKinds(kinds);
    Ticks::RegisterTickAssetKinds(kinds);
    // Toolkit.
    ActionQueues::RegisterActionQueueAssetKinds(kinds);
    Audio::RegisterAudioAssetKinds(kinds);
    ScriptableCommands::RegisterScriptableCommandKinds(kinds);
    ScriptableConditions::RegisterScriptableConditionKinds(kinds);
    Haptics::RegisterHapticsAssetKinds(kinds);
    // Written with Halvex:: in front because plain names are looked up from the innermost
    // namespace outwards. The shorter ColorPalettes further down, for the button palette, is
    // searched for in the game's namespaces first.
    Halvex::ColorPalettes::RegisterColorPaletteKinds(kinds);
    Animations::RegisterSerializableAnimationKinds(kinds);
    Cameras::RegisterCameraKinds(kinds);
    // Services.
    MaxSDKAdapters::RegisterAdMediationKinds(kinds);
    // These are the timed placements from services/ad_placements. The game's own placement kinds
    // are registered separately near the end, from a header of the same file name in game/ads.
    TimedAdPlacements::RegisterAdPlacementKinds(kinds);
    Ads::RegisterAdsKinds(kinds);
    Analytics::RegisterAnalyticsKinds(kinds);
    SessionManagement::RegisterSessionKinds(kinds);
    AcceptTermsOfService::RegisterTermsOfServiceKinds(kinds);
    // Scenes and UI.
    SceneManagement::RegisterSceneManagementAssetKinds(kinds);
    FlyingIcons::RegisterFlyingIconsKinds(kinds);
    OverlayText::RegisterOverlayTextKinds(kinds);
    ScreenEffects::RegisterScreenEffectKinds(kinds);
    Tooltips::RegisterTooltipKinds(kinds);
    Selectables::Presentation::RegisterSelectablesKinds(kinds);
    Onboarding::RegisterOnboardingKinds(kinds);
    Onboarding::RegisterOnboardingPointerKinds(kinds);
    // Integrations.
    Database::RegisterDatabaseKinds(kinds);
    ServerClientMessaging::RegisterMessagingKinds(kinds);
    Requests::RegisterRequestKinds(kinds);
    FirebaseHelpers::RegisterFirebaseKinds(kinds);
    RemoteConfigs::RegisterRemoteConfigKinds(kinds);
    RateApp::RegisterRateAppKinds(kinds);
    // The next three calls come from the headers of the SDK steps that the entry step holds as
    // fields, so each step's header brings its own registration.
    SDKs::Singular::RegisterSingularKinds(kinds);
    SDKs::Facebook::RegisterFacebookKinds(kinds);
    AndroidPerformanceTuner::RegisterPerformanceTunerKinds(kinds);
    // Inventory and engagement.
    Halvex::Inventory::RegisterInventoryItemKinds(kinds);
    Halvex::Inventory::RegisterInventoryCollectionKinds(kinds);
    // The second and last call that takes the asset root.
    Halvex::Inventory::RegisterInventoryPresentationKinds(kinds, assetRoot);
    Halvex::Inventory::RegisterRewardsKinds(kinds);
    DailyLoginRewards::RegisterDailyLoginRewardsKinds(kinds);
    // The shop.
    Shop::RegisterShopKinds(kinds);
    // This and the next call belong to the shop by folder, yet their functions live in the
    // Inventory namespace, unlike RegisterShopKinds.
    Halvex::Inventory::RegisterInsufficientAmountKinds(kinds);
    Halvex::Inventory::RegisterOutOfCurrencyKinds(kinds);
    // The game.
    Enemies::RegisterEnemyKinds(kinds);
    Mine::RegisterMineConfigKinds(kinds);
    Levels::RegisterLevelKinds(kinds);
    DayTime::RegisterDayTimeKinds(kinds);
    Player::RegisterPlayerKinds(kinds);
    Buildings::RegisterBuildingKinds(kinds);
    Turrets::RegisterTurretKinds(kinds);
    Characters::RegisterCharacterKinds(kinds);
    LevelUpgrades::RegisterLevelUpgradeKinds(kinds);
    IdleIncome::RegisterIdleIncomeKinds(kinds);
    // The game's counterpart to the timed placements registered with the services; the two
    // namespaces differ, so both calls are needed.
    AdPlacements::RegisterGameAdPlacementKinds(kinds);
    // The game's presentation and start-up.
    RegisterGameReactiveAssetKinds(kinds);
    ColorPalettes::RegisterButtonColorPaletteKinds(kinds);
    // The text is the name that content uses, and nothing ties it to the class at compile time.
    // The class can be renamed freely, but a changed text no longer matches assets that carry the
    // old one.
    kinds.Register<BootstrapProjectInternal>("BootstrapProjectInternal");
    // The entry asset names two kinds, one for itself and one for the step in its Value, so this
    // registration and the one before it are needed together.
    kinds.Register<BootstrapProject>("BootstrapProject");
    kinds.Register<ProjectBootstrapRunner>("ProjectBootstrapRunner");
}

}  // namespace Halvex::Cragwight::Bootstrapping
