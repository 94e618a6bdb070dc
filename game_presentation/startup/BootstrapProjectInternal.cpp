/*
 * Builds the game's object graph at start-up. One coroutine runs nested steps and, between them,
 * calls Install methods that bind objects for later ones to fetch by type and id. The loaded save
 * is the shared state: its values seed the controllers, and the save-data controllers receive the
 * same parts of it. The order of calls matters, because many fetches ask for something an earlier
 * call bound. Where two objects need each other, the one made first takes a read-only live view of
 * the other's binding instead of the object itself.
 */
#include "game_presentation/startup/BootstrapProjectInternal.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "core/pooled_presenters/IPooledReactiveAssetReferenceComponentsManager.h"
#include "core/pooled_presenters/PooledReactiveAssetReferenceComponentsManager.h"
#include "core/saving/IDeserializerFromPath.h"
#include "core/saving/ISaveDataController.h"
#include "core/saving/ISerializerToPath.h"
#include "core/saving/PackedSerializer.h"
#include "core/signals/SignalBus.h"
#include "core/ticks/CompositeTickable.h"
#include "core/time/TimeProvider.h"
#include "game/ads/IncomeBuffAdPlacement.h"
#include "game/ads/InstantIncomeTimedAdPlacement.h"
#include "game/buildings/BuildingCollectionController.h"
#include "game/buildings/BuildingFactory.h"
#include "game/buildings/IdleCurrencyProducer.h"
#include "game/characters/CharacterFactory.h"
#include "game/characters/CharacterSpawner.h"
#include "game/day_time/DayTimeController.h"
#include "game/defence/attacks/AttackProjectileFactory.h"
#include "game/defence/attacks/AttackTargetSet.h"
#include "game/defence/enemies/EnemyFactory.h"
#include "game/defence/player/PlayerBase.h"
#include "game/idle_income/IdleIncomeConfig.h"
#include "game/idle_income/IdleIncomeController.h"
#include "game/idle_income/IdleIncomePerSecond.h"
#include "game/idle_income/IdleIncomeSaveDataController.h"
#include "game/ids/AdIds.h"
#include "game/ids/CharacterIds.h"
#include "game/ids/IncomeGeneratorIds.h"
#include "game/ids/InjectionIds.h"
#include "game/ids/ItemIds.h"
#include "game/ids/ProcessingPipelineIds.h"
#include "game/ids/SceneIds.h"
#include "game/income/IncomeGenerator.h"
#include "game/levels/StartingInventoryConfig.h"
#include "game/levels/controller/LevelController.h"
#include "game/mine/CollectibleGemFactory.h"
#include "game/mine/CrystalBeetleController.h"
#include "game/mine/CrystalBeetleSpawnController.h"
#include "game/mine/MineController.h"
#include "game/mine/MinePathfinder.h"
#include "game/mine/RockFactory.h"
#include "game/mine/RockMineMarkerController.h"
#include "game/saving/GameSaveDataController.h"
#include "game/saving/InventorySaveDataController.h"
#include "game/saving/LevelSaveDataController.h"
#include "game/saving/LevelUpgradesSaveDataController.h"
#include "game/saving/MetaSaveDataController.h"
#include "game/turrets/TurretBulletOrigins.h"
#include "game/turrets/TurretCollectionController.h"
#include "game/turrets/TurretFactory.h"
#include "game/upgrades/ProcessingPipelineLevelUpgrade.h"
#include "integrations/singular/SingularAnalyticsService.h"
#include "integrations/singular/SingularController.h"
#include "inventory/collection/InventoryItemCollection.h"
#include "inventory/decorator/InventoryItemCollectionInsufficientAmountDecorator.h"
#include "inventory/items/StackableInventoryItem.h"
#include "inventory/presentation/InventoryItemPresentationConfig.h"
#include "inventory/presentation/InventoryItemPresentationProvider.h"
#include "inventory/rewards/RewardsPopUpController.h"
#include "platform/assets/FieldReader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/engine/ui/Transform.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/tasks/WhenAll.h"
#include "scenes_ui/flying_icons/FlyingIconsController.h"
#include "scenes_ui/flying_icons/FlyingIconsControllerReactiveAsset.h"
#include "scenes_ui/overlay_text/OverlayTextController.h"
#include "scenes_ui/scene_management/ISceneLoader.h"
#include "scenes_ui/screen_effects/ScreenEffect.h"
#include "scenes_ui/screen_effects/ScreenEffectReactiveAsset.h"
#include "scenes_ui/tooltips/TooltipController.h"
#include "services/ad_mediation/MaxAdProvider.h"
#include "services/ad_placements/TimedAdPlacementManager.h"
#include "services/ad_placements/TimedAdPlacementManagerConfig.h"
#include "services/ads/AdsWatchedCounter.h"
#include "services/ads/RewardedAd.h"
#include "services/ads/RewardedAdReactiveAsset.h"
#include "services/analytics/CompositeAnalyticsService.h"
#include "services/analytics/FirebaseAnalyticsService.h"
#include "services/daily_rewards/DailyLoginRewardsConfig.h"
#include "services/daily_rewards/DailyLoginRewardsController.h"
#include "services/daily_rewards/DailyLoginRewardsSaveDataController.h"
#include "services/sessions/SessionProvider.h"
#include "toolkit/action_queues/SequentialActionQueue.h"
#include "toolkit/audio/AudioController.h"
#include "toolkit/audio/AudioSourceFactory.h"
#include "toolkit/audio/SoundFXReactiveAsset.h"
#include "toolkit/big_numbers/PackedBigNumber.h"
#include "toolkit/haptics/HapticsEnabledController.h"
#include "toolkit/pipelines/ProcessingPipeline.h"

namespace Halvex::Cragwight::Bootstrapping {

namespace {

using Currencies = ItemIds::Currencies;
using IFloatPipeline = ProcessingPipelines::IProcessingPipeline<float>;
using IBigNumberPipeline = ProcessingPipelines::IProcessingPipeline<BigNumber>;
using Platform::Runtime::InvalidOperationException;
using Platform::Runtime::TimeSpan;

constexpr int AudioSourcePoolSize = 20;
constexpr TimeSpan MinimumTimeBetweenSessions{0, 10, 0};
constexpr const char* NotEnoughFormat = "Not enough {0}";

// A stack of the id with its saved amount, or the type's zero when the save
// has none.
template <class T, class Amounts>
std::shared_ptr<const Halvex::Inventory::IStackableInventoryItem<T>> CreateStackableItem(std::string id,
                                                                                         const Amounts& amounts) {
    // The lookup has to come before the id is moved into the new item; the other way round, Find
    // would search with a moved-from string.
    const T* found = amounts.Find(id);
    return Halvex::Inventory::StackableInventoryItem<T>::Make(std::move(id), found != nullptr ? *found : T{});
}

// A reactive bool that stays as it was made.
Platform::Reactive::ReadOnlyReactivePropertyPtr<bool> Fixed(bool value) {
    // The writable property leaves this function only under its read-only type, so a holder of the
    // result has no setter to call.
    return std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(value);
}

}  // namespace

// Only the steps that need no authored setting are made here, and they are reused if the step runs
// again. The ad SDK step waits for Read, and the back-end step is made anew in each run.
BootstrapProjectInternal::BootstrapProjectInternal()
    : bootstrapScenes(std::make_shared<BootstrapProjectScenes>()),
      bootstrapAcceptTermsOfService(
          std::make_shared<Halvex::Bootstrapping::BootstrapAcceptTermsOfService>(AcceptTermsSceneName)),
      bootstrapFacebookSDK(std::make_shared<SDKs::Facebook::BootstrapFacebookSDK>()),
      bootstrapAndroidPerformanceTuner(std::make_shared<AndroidPerformanceTuner::BootstrapAndroidPerformanceTuner>()) {}

// The strings are the field names of the authored asset, so renaming one here means renaming it in
// the data too. The ad settings have to be read before the ad SDK step is made at the end. Without
// them that step stays null, and RunInternal then refuses to start.
void BootstrapProjectInternal::Read(Platform::Assets::FieldReader& reader) {
    Bootstrapper::Read(reader);
    reader.Read("audioSourceTemplate", audioSourceTemplate);
    reader.Read("audioMixer", audioMixer);
    reader.Read("preferencesController", preferencesController);
    reader.Read("camera", camera);
    reader.Read("maxSdkSettings", maxSdkSettings);
    reader.Read("bootstrapSingular", bootstrapSingular);
    // The ad SDK's step takes its key when it is made; the key is a setting
    // of the build, so it is known once the settings are read.
    bootstrapMaxSdk =
        maxSdkSettings ? std::make_shared<MaxSDKAdapters::BootstrapMaxSdk>(UserIdKey, maxSdkSettings->sdkKey) : nullptr;
}

// The sequence is strict: each co_await holds back the Install calls below it until the nested
// step has ended, so they can use what that step bound. Nothing is caught here, so an exception
// from an Install method leaves the rest of the sequence undone while the earlier bindings stay
// made.
Platform::Tasks::Task<void> BootstrapProjectInternal::RunInternal(
    Platform::Tasks::CancellationToken cancellationToken) {
    // Both checks come before the engine is touched or anything is bound, so an incomplete asset
    // fails at once and leaves no half-built graph. The preference store is needed early, by the
    // haptics and audio controllers in InstallIndependentObjects.
    if (!bootstrapMaxSdk) throw InvalidOperationException("The start-up has no ad SDK settings (maxSdkSettings)");
    if (!preferencesController) throw InvalidOperationException("The start-up has no preference store");

    // 1. Frame rate and screen.
    Platform::Engine::Engine& engine = Platform::Engine::Engine::RequireCurrent();
    engine.Time().SetTargetFrameRate(60);
    engine.Time().SetScreenNeverSleeps(true);
    // 2. A new back-end step for this run.
    bootstrapFirebase = std::make_shared<BootstrapFirebase>(runner);
    // 3.
    InstallIndependentObjects();
    // The pipelines have to be bound before InstallLevelUpgrades gathers them all by id and before
    // the income generators fetch theirs. Loading the save just below depends in the same way on
    // the deserializer and the time provider from InstallIndependentObjects.
    InstallProcessingPipelines();
    // 4., 5. The save and the player id.
    saveData = std::make_shared<Saving::GameSaveData>(Saving::GameSaveDataController::Load(
        *Get<Halvex::Saving::IDeserializerFromPath>(), *Get<TimeProviders::ITimeProvider>()));
    Bind<Saving::GameSaveData>(*saveData);
    // A save without a player id still gets a binding under this key, with an empty string as its
    // value, so InstallAnalytics can fetch the id without a separate case. The ad SDK step was
    // given the same key in Read.
    Bind<std::string>(saveData->MetaSaveData->SDKUserId.value_or(std::string()), UserIdKey);
    // 6. Sessions.
    Bind<SessionManagement::ISessionProvider>(std::make_shared<SessionManagement::SessionProvider>(
        saveData->MetaSaveData->SessionCount, saveData->MetaSaveData->LastSessionTimestamp, MinimumTimeBetweenSessions,
        Get<TimeProviders::ITimeProvider>()));
    // 7. The scene catalogue: binds every scene and its loader, loads nothing.
    {
        // This has to finish before the Install calls that follow, because they fetch scene
        // loaders by id: InstallInventory the one for the rewards pop-up, InstallGameModel those
        // for the game over, building and turret pop-ups. The block ends the task's life as soon
        // as it has been awaited.
        Platform::Tasks::Task<void> scenes = Run(bootstrapScenes, cancellationToken);
        co_await scenes;
    }
    // 8. - 11.
    InstallInventory();
    // The upgrades take the inventory bound just above, together with the pipelines from step 3.
    InstallLevelUpgrades();
    InstallDailyLoginRewards();
    // Each generator fetches the level upgrade bound under its own id, so this call cannot move
    // above InstallLevelUpgrades.
    InstallIncomeGenerators();
    InstallGameModel();
    // 12. The player accepts the terms (once, ever).
    {
        // Awaiting this step alone, and not as part of the list below, is what keeps the SDK steps
        // from starting while the terms are still open. The game model is already built by then,
        // so it must not rely on analytics or ads being bound.
        Platform::Tasks::Task<void> terms = Run(bootstrapAcceptTermsOfService, cancellationToken);
        co_await terms;
    }
    // 13. The back end and the ad SDK, started in this order and awaited
    // together, with the attribution, social and telemetry SDKs.
    {
        // The order of this list is the order in which the steps are started, so a new SDK that
        // depends on another has to be placed after it. Being started earlier does not mean being
        // finished earlier, as the await covers the whole list.
        std::vector<StepPtr> sdks{bootstrapFirebase, bootstrapMaxSdk};
        // The attribution step is optional at two levels: the asset reference may be missing, or
        // it may be there without a step in it. In both cases it is left out of the list, and
        // InstallAnalytics copes with its absence.
        if (bootstrapSingular && bootstrapSingular->Value) sdks.push_back(bootstrapSingular->Value);
        sdks.push_back(bootstrapFacebookSDK);
        sdks.push_back(bootstrapAndroidPerformanceTuner);
        Platform::Tasks::Task<void> started = Run(sdks, cancellationToken);
        co_await started;
    }
    // 14., 15.
    InstallAnalytics();
    InstallAds();
    // This goes last because it fetches the ad counter that InstallAds binds and the level
    // controller from InstallGameModel, and then gathers the save-data controllers bound so far.
    // One that is bound after this call is not among those handed to the game's save controller.
    InstallSaveControllers();
}

// Nothing here reads the save or fetches a scene loader, which is why it can run ahead of both.
// Keep it that way when adding a binding: saveData has not been loaded for this run yet.
void BootstrapProjectInternal::InstallIndependentObjects() {
    Bind<Preferences::PreferencesController>(preferencesController);
    Bind<ActionQueues::IActionQueue>(std::make_shared<ActionQueues::SequentialActionQueue>());
    Bind<ReactiveAssets::IPooledReactiveAssetReferenceComponentsManager>(
        std::make_shared<ReactiveAssets::PooledReactiveAssetReferenceComponentsManager>());
    Bind<Signals::ISignalBus>(std::make_shared<Signals::SignalBus>());
    Bind<OverlayText::IOverlayTextController>(std::make_shared<OverlayText::OverlayTextController>());
    Bind<TimeProviders::ITimeProvider>(std::make_shared<TimeProviders::TimeProvider>(0.0f));
    Bind<Tooltips::ITooltipController>(std::make_shared<Tooltips::TooltipController>());
    Bind<Haptics::IHapticsEnabledController>(
        std::make_shared<Haptics::HapticsEnabledController>(preferencesController));

    // The template is looked up by its authored name. A wrong name stops the start-up here, with
    // the name in the message, instead of reaching the audio source factory as a null template.
    std::shared_ptr<const Platform::Engine::ObjectTemplate> audioSource =
        Platform::Engine::SceneSystem::Current().FindTemplate(audioSourceTemplate);
    if (!audioSource) {
        throw InvalidOperationException("The audio source template '" + audioSourceTemplate +
                                        "' is not registered with the engine");
    }
    auto audioSourceFactory =
        Bind<Audio::AudioSourceFactory>(std::make_shared<Audio::AudioSourceFactory>(audioSource, AudioSourcePoolSize));
    // The tick source is fetched and not made in this class, so it has to be bound before this
    // step runs.
    auto audioController = Bind<Audio::IAudioController>(std::make_shared<Audio::AudioController>(
        preferencesController, audioMixer, audioSourceFactory, Get<Ticks::CompositeTickable>()));

    BindAllReactiveAssets<Audio::SoundFXReactiveAsset, Audio::ISoundFX>(
        [&audioController](const std::shared_ptr<Audio::SoundFXReactiveAsset>& asset) {
            return asset->ToSoundFX(audioController);
        });
    // The asset is ignored on purpose: the effect takes no setting from it, and each call makes a
    // new object, so two effects share no state through this converter.
    BindAllReactiveAssets<ScreenEffects::ScreenEffectReactiveAsset, ScreenEffects::IScreenEffect>(
        [](const std::shared_ptr<ScreenEffects::ScreenEffectReactiveAsset>&) {
            return std::make_shared<ScreenEffects::ScreenEffect>();
        });

    // One serializer object is bound under both the reading and the writing interface, so the save
    // is written by the same class that loads it. Replacing only one of the two bindings could
    // leave saves that the other cannot read.
    auto serializer = std::make_shared<Halvex::Saving::PackedSerializer>();
    Bind<Halvex::Saving::IDeserializerFromPath>(serializer);
    Bind<Halvex::Saving::ISerializerToPath>(serializer);
}

// The pipelines are made with almost no stages; level upgrades, buildings and ad placements
// receive them later from the container. Two value types are in use, and a fetch has to name the
// right one: income amounts and frequencies are BigNumber, while character and currency production
// values are float.
void BootstrapProjectInternal::InstallProcessingPipelines() {
    // This one is made before the loop because each income pipeline captures it for its last
    // stage. For example, if a source's own stages turn 10 into 30 and the global pipeline doubles
    // its input, the payment comes out as 60. With no stages in the global pipeline the 30 is
    // passed through it as well.
    auto global = Bind<IBigNumberPipeline>(std::make_shared<ProcessingPipelines::ProcessingPipeline<BigNumber>>(),
                                           ProcessingPipelineIds::GlobalIncome);
    for (const std::string id : IncomeGeneratorIds::All) {
        auto income = Bind<IBigNumberPipeline>(std::make_shared<ProcessingPipelines::ProcessingPipeline<BigNumber>>(),
                                               ProcessingPipelineIds::GetIncomeFromIncomeSourceId(id));
        // Whatever multiplies the global income multiplies every payment,
        // after every other stage. The container disposes the stage on a
        // restart; the default key admits one income source.
        Bind<Platform::Runtime::IDisposable>(income->AddProcessor([global](BigNumber x) { return global->Process(x); },
                                                                  global->OnUpdated(),
                                                                  std::numeric_limits<int>::max()));
        // The frequency pipeline gets no global stage, so a global income bonus changes how much a
        // payment is worth and not how often it is made.
        Bind<IBigNumberPipeline>(std::make_shared<ProcessingPipelines::ProcessingPipeline<BigNumber>>(),
                                 ProcessingPipelineIds::GetIncomeFrequencyFromIncomeSourceId(id));
    }
    // These are bound as float pipelines under their ids, and InstallGameModel later gathers them
    // together with the currency ones below. The stage added to the capacity turns an input of 0
    // into 2, which is exactly the roster given to the character spawner there: one miner and one
    // collector. A larger starting roster needs a larger number in that stage.
    for (const char* id :
         {ProcessingPipelineIds::MinerSpeed, ProcessingPipelineIds::CollectorSpeed,
          ProcessingPipelineIds::CharacterProducedPerSecond, ProcessingPipelineIds::CharacterProductionCapacity}) {
        Bind<IFloatPipeline>(std::make_shared<ProcessingPipelines::ProcessingPipeline<float>>(), id);
    }
    // The starting roster fits before any building adds capacity. The
    // pipeline keeps the stage for the run.
    (void)Get<IFloatPipeline>(ProcessingPipelineIds::CharacterProductionCapacity)
        ->AddProcessor([](float x) { return x + 2.0f; }, Platform::Reactive::Empty<Platform::Runtime::Unit>(), 0);
    // Soft and hard currency are left out, so no production pipeline is bound for them here. A
    // further currency that is to be produced per second has to be added to this list as well as
    // to the inventory.
    for (const char* currency : {Currencies::Gold, Currencies::Gems, Currencies::Fuel, Currencies::Currency4,
                                 Currencies::Currency5, Currencies::Currency6}) {
        Bind<IFloatPipeline>(std::make_shared<ProcessingPipelines::ProcessingPipeline<float>>(),
                             ProcessingPipelineIds::GetCurrencyProductionPerSecond(currency));
    }
}

// Stacks are made from the saved amounts, put into one collection and bound behind a decorator.
// The rewards pop-up and the save-data controller follow, and the starting grant comes last, when
// the inventory is complete.
void BootstrapProjectInternal::InstallInventory() {
    using namespace Halvex::Inventory;
    auto presentation = Bind<IInventoryItemPresentationProvider>(
        std::make_shared<InventoryItemPresentationProvider>(GetAll<InventoryItemPresentationConfig>()));

    const Cragwight::Inventory::InventorySaveData& saved = *saveData->InventorySaveData;
    // The save holds these amounts in packed form, while CreateStackableItem looks for a T, so
    // they are unpacked into a map of BigNumber first. The integer amounts need no such step and
    // are passed as they are.
    Platform::Collections::SlotOrderedDictionary<std::string, BigNumber> bigNumberAmounts;
    for (const auto& [id, packed] : saved.BigNumberStackableItemAmounts)
        bigNumberAmounts.Set(id, BigNumbers::ToBigNumber(packed));

    // Soft currency is the one stack held as a BigNumber; the others below are 32-bit integers.
    // The type also decides which saved map is searched, so changing the type of a currency would
    // make its existing amount go unfound and the stack start at zero.
    std::vector<InventoryItemPtr> items{CreateStackableItem<BigNumber>(Currencies::SoftCurrency, bigNumberAmounts)};
    // The collection is built from these listed ids and not from the save. An amount saved under
    // an id that is not listed gets no stack.
    for (const char* id : {Currencies::HardCurrency, Currencies::Gold, Currencies::Gems, Currencies::Fuel,
                           Currencies::Currency4, Currencies::Currency5, Currencies::Currency6}) {
        items.push_back(CreateStackableItem<std::int32_t>(id, saved.IntStackableItemAmounts));
    }
    auto collection = std::make_shared<InventoryItemCollection>(std::move(items));
    // Only the decorated collection is bound, so whatever fetches the inventory goes through the
    // decorator, which has the overlay text and the item presentation for its message. The plain
    // collection is reachable only from inside it.
    auto inventory =
        Bind<IInventoryItemCollection>(std::make_shared<InventoryItemCollectionInsufficientAmountDecorator>(
            collection, Get<OverlayText::IOverlayTextController>(), presentation, NotEnoughFormat));

    BindAllReactiveAssets<FlyingIcons::FlyingIconsControllerReactiveAsset, FlyingIcons::IFlyingIconsController>(
        [](const std::shared_ptr<FlyingIcons::FlyingIconsControllerReactiveAsset>&) {
            return std::make_shared<FlyingIcons::FlyingIconsController>();
        });
    Bind<IRewardsPopUpController>(
        std::make_shared<RewardsPopUpController>(Get<SceneManagement::ISceneLoader>(SceneIds::PopUps::RewardsPopUp)));
    Bind<Cragwight::Inventory::InventorySaveDataController>(
        std::make_shared<Cragwight::Inventory::InventorySaveDataController>(saveData->InventorySaveData, inventory));

    // A first launch starts with the starting inventory (the level
    // controller grants it again when it resets the level).
    if (saveData->MetaSaveData->SessionCount == 0) {
        // The items are added to the stacks built above, not set, so the check on the session
        // count is what keeps the grant from repeating. With a saved count of 0 it is made; with a
        // count of 1 or more it is skipped.
        inventory->Add(Get<Cragwight::Inventory::StartingInventoryConfig>()->StartingInventory.Items(), std::nullopt);
    }
}

// There is one upgrade for each config, bound under the config's id so that the income generators
// can find theirs. The map of pipelines is gathered once and given to each upgrade; it includes
// the global income pipeline as well as those of the single sources.
void BootstrapProjectInternal::InstallLevelUpgrades() {
    const auto pipelines = GetAllWithId<std::string, IBigNumberPipeline>();
    const auto inventory = Get<Halvex::Inventory::IInventoryItemCollection>();
    const auto& savedLevels = saveData->LevelUpgradesSaveData->LevelsPerId;
    // The configs drive the loop, not the save. A config without a saved level starts at 0, and a
    // saved level whose config is gone produces no upgrade.
    for (const auto& [id, config] : GetAllWithId<std::string, LevelUpgrades::ProcessingPipelineLevelUpgradeConfig>()) {
        const std::int32_t* saved = savedLevels.Find(id);
        Bind<LevelUpgrades::ILevelUpgrade>(std::make_shared<LevelUpgrades::ProcessingPipelineLevelUpgrade>(
                                               id, saved != nullptr ? *saved : 0, config, inventory, pipelines),
                                           id);
    }
    // This has to stay below the loop, since it collects the upgrades the loop has bound.
    Bind<LevelUpgrades::LevelUpgradesSaveDataController>(
        std::make_shared<LevelUpgrades::LevelUpgradesSaveDataController>(saveData->LevelUpgradesSaveData,
                                                                         GetAllOfType<LevelUpgrades::ILevelUpgrade>()));
}

void BootstrapProjectInternal::InstallDailyLoginRewards() {
    const auto& saved = *saveData->DailyLoginRewardsSaveData;
    // The controller resumes from the saved claim date and reward index. The save-data controller
    // below gets that controller and the same part of the save, which is the pairing used for the
    // other saved parts too.
    auto controller = Bind<DailyLoginRewards::IDailyLoginRewardsController>(
        std::make_shared<DailyLoginRewards::DailyLoginRewardsController>(
            *Get<DailyLoginRewards::DailyLoginRewardsConfig>(), Get<TimeProviders::ITimeProvider>(),
            Get<Halvex::Inventory::IInventoryItemCollection>(), saved.LastClaimedDate, saved.CurrentRewardIndex,
            Get<Halvex::Inventory::IRewardsPopUpController>()));
    Bind<DailyLoginRewards::DailyLoginRewardsSaveDataController>(
        std::make_shared<DailyLoginRewards::DailyLoginRewardsSaveDataController>(controller,
                                                                                 saveData->DailyLoginRewardsSaveData));
}

void BootstrapProjectInternal::InstallIncomeGenerators() {
    const auto inventory = Get<Halvex::Inventory::IInventoryItemCollection>();
    // One id ties together the generator, its level upgrade and its two pipelines. The pipelines
    // are made from this same list, but the upgrades come from the configs, so a new income id
    // also needs an upgrade config bound under exactly that id.
    for (const std::string id : IncomeGeneratorIds::All) {
        Bind<IncomeGenerators::IIncomeGenerator>(
            std::make_shared<IncomeGenerators::IncomeGenerator>(
                id, Get<LevelUpgrades::ILevelUpgrade>(id),
                Get<IBigNumberPipeline>(ProcessingPipelineIds::GetIncomeFromIncomeSourceId(id)),
                Get<IBigNumberPipeline>(ProcessingPipelineIds::GetIncomeFrequencyFromIncomeSourceId(id)), inventory),
            id);
    }
}

// The objects are made in order of dependency, and three loops are broken by live views. Day time
// sees the level controller, the level controller sees the base's health, and the beetle's spawn
// loop sees the mine, each before the object in question has been bound. Until then such a view
// has no object to offer, so a constructor that receives one must not count on its value.
void BootstrapProjectInternal::InstallGameModel() {
    using Platform::Engine::Transform;
    const auto inventory = Get<Halvex::Inventory::IInventoryItemCollection>();
    const auto actionQueue = Get<ActionQueues::IActionQueue>();

    // 1., 2. The shared attack targets and the turret muzzles.
    auto attackTargets = Bind<Attacks::AttackTargetSet>(std::make_shared<Attacks::AttackTargetSet>());
    // The turret factory fetches this object by its id below, and the turret collection controller
    // gets it directly at the end of the method, so both work with the same origins.
    auto turretBulletOrigins = Bind<Turrets::TurretBulletOrigins>(std::make_shared<Turrets::TurretBulletOrigins>(),
                                                                  InjectionIds::AllTurretBulletOrigins);
    // 3. The factories.
    auto characterFactory = Bind<Characters::ICharacterFactory>(std::make_shared<Characters::CharacterFactory>());
    auto rockFactory = Bind<Mine::MineController::RockFactory>(std::make_shared<Mine::RockFactory>());
    auto gemFactory = Bind<Mine::MineController::GemFactory>(std::make_shared<Mine::CollectibleGemFactory>());
    auto buildingFactory = Bind<Buildings::IBuildingFactory>(std::make_shared<Buildings::BuildingFactory>());
    auto enemyFactory =
        Bind<Levels::LevelController::EnemyFactory>(std::make_shared<Enemies::EnemyFactory>(attackTargets));
    auto projectileFactory =
        Bind<Attacks::AttackController::ProjectileFactory>(std::make_shared<Attacks::AttackProjectileFactory>());
    auto turretFactory = Bind<Turrets::ITurretFactory>(std::make_shared<Turrets::TurretFactory>(
        attackTargets, Get<Turrets::TurretBulletOrigins>(InjectionIds::AllTurretBulletOrigins)));
    // 4. The worker configs under their ids.
    Bind<Characters::CharacterConfig>(Get<Characters::MinerCharacterConfig>(), CharacterIds::Miner);
    // The two configs are already bound under their own types. Binding them again as the base type
    // with an id lets the character spawner gather them in one map, and the ids have to be the
    // ones its roster uses.
    Bind<Characters::CharacterConfig>(Get<Characters::CollectorCharacterConfig>(), CharacterIds::Collector);
    // 5. Day and night; the level controller, bound next, reaches it through
    // the live view.
    auto dayTime = Bind<DayTime::IDayTimeController>(std::make_shared<DayTime::DayTimeController>(
        Get<DayTime::DayTimeConfig>(), GetAsReadOnlyReactiveProperty<Levels::ILevelController>()));
    // 6. The level controller.
    std::vector<Halvex::Inventory::InventoryItemPtr> startingInventory;
    // The items are collected into a list of their own, which is then moved into the level
    // controller. The vector is not to be used after that.
    for (const auto& item : Get<Cragwight::Inventory::StartingInventoryConfig>()->StartingInventory) {
        startingInventory.push_back(item);
    }
    // The base's health can only be passed as a live view, because the base is made further down
    // and itself takes this controller. The starting level comes from the save.
    auto levelController = std::make_shared<Levels::LevelController>(
        Get<Levels::LevelCollectionConfig>(), dayTime, enemyFactory, inventory,
        GetAsReadOnlyReactiveProperty<Health::IHealthController>(InjectionIds::PlayerBaseHealth),
        Get<SceneManagement::ISceneLoader>(SceneIds::PopUps::GameOverPopUp), std::move(startingInventory),
        saveData->LevelSaveData->Level);
    Bind<Levels::ILevelController>(levelController);
    // 7. The base's muzzles, published by the scene.
    std::vector<Attacks::AttackController::BulletOrigin> origins{
        GetAsReadOnlyReactiveProperty<Transform>("PlayerBaseBulletOriginLeft"),
        GetAsReadOnlyReactiveProperty<Transform>("PlayerBaseBulletOriginRight")};
    // 8. The player base and its health.
    auto playerBase = Player::PlayerBase::Create(Get<Player::PlayerBaseConfig>(), levelController, attackTargets,
                                                 projectileFactory, std::move(origins));
    // The base is bound under an id as an attack target, which keeps it apart from any other
    // target bound with the same type.
    Bind<Attacks::IAttackTarget>(playerBase, InjectionIds::PlayerBaseAttackTarget);
    // This binding is what gives the level controller's view of the base's health its object.
    Bind<Health::IHealthController>(playerBase->HealthController(), InjectionIds::PlayerBaseHealth);
    // 9., 10. The beetle and its spawn loop.
    auto beetle = Bind<Mine::ICrystalBeetleController>(
        std::make_shared<Mine::CrystalBeetleController>(Get<Mine::CrystalBeetleConfig>(), levelController));
    // The mine is passed as a live view since it is made just below and needs the beetle, so
    // neither order would allow both to be passed directly.
    Bind<Mine::CrystalBeetleSpawnController>(std::make_shared<Mine::CrystalBeetleSpawnController>(
        Get<Mine::CrystalBeetleConfig>(), beetle, GetAsReadOnlyReactiveProperty<Mine::IMineController>(),
        levelController));
    // 11. - 13. The mine, the path finder, rock marking.
    auto mine = Bind<Mine::IMineController>(std::make_shared<Mine::MineController>(
        rockFactory, Get<Mine::RockConfig>(), gemFactory, levelController, beetle, actionQueue));
    Bind<Mine::IMinePathfinder>(std::make_shared<Mine::MinePathfinder>(mine));
    Bind<Mine::IRockMineMarkerController>(std::make_shared<Mine::RockMineMarkerController>(mine, levelController));
    // 14., 15. The buildings and the currency producer.
    Bind<Buildings::IBuildingCollectionController>(std::make_shared<Buildings::BuildingCollectionController>(
        GetAllWithId<std::string, Buildings::BuildingConfig>(), inventory, buildingFactory,
        Get<SceneManagement::ISceneLoader>(SceneIds::PopUps::BuildingPopUp), levelController));
    // Gathered once for the currency producer and the character spawner. It holds the character
    // and the currency pipelines in one map, so both pick what they need by id.
    const auto floatPipelines = GetAllWithId<std::string, IFloatPipeline>();
    Bind<Buildings::IIdleCurrencyProducer>(
        std::make_shared<Buildings::IdleCurrencyProducer>(floatPipelines, inventory));
    // 16. The character spawner with the roster of a new run.
    Bind<Characters::ICharacterSpawner>(std::make_shared<Characters::CharacterSpawner>(
        floatPipelines, GetAllWithId<std::string, Characters::CharacterConfig>(), inventory, characterFactory,
        levelController, actionQueue,
        Characters::CharacterSpawner::Roster{{CharacterIds::Miner, 1}, {CharacterIds::Collector, 1}}));
    // 17. The turrets.
    Bind<Turrets::ITurretCollectionController>(std::make_shared<Turrets::TurretCollectionController>(
        GetAllWithId<std::string, Turrets::TurretConfig>(), inventory, turretFactory,
        Get<SceneManagement::ISceneLoader>(SceneIds::PopUps::TurretPopUp), levelController, turretBulletOrigins));
}

// The services are joined into one composite, and only that is bound, so callers do not need to
// know how many back-ends there are. Another back-end is added to the list before the composite is
// made, as the list is moved into it.
void BootstrapProjectInternal::InstallAnalytics() {
    std::vector<std::shared_ptr<Analytics::IAnalyticsService>> services{
        std::make_shared<Analytics::FirebaseAnalyticsService>()};
    // The attribution SDK, when it started, is a back-end too.
    if (HasValue<SDKs::Singular::SingularController>()) {
        services.push_back(
            std::make_shared<SDKs::Singular::SingularAnalyticsService>(Get<SDKs::Singular::SingularController>()));
    }
    auto analytics =
        Bind<Analytics::IAnalyticsService>(std::make_shared<Analytics::CompositeAnalyticsService>(std::move(services)));
    // The same id goes to the analytics services and to the crash reporter, so that the records of
    // both carry the same player. RunInternal gets here only after the terms step and the SDK
    // steps have ended.
    const std::string userId = Get<std::string>(UserIdKey);
    analytics->SetEnabled(userId);
    auto& crashReporter = Platform::Sdk::CrashReporter::Of(Platform::Engine::Engine::RequireCurrent());
    crashReporter.SetUserId(userId);
    crashReporter.SetCrashlyticsCollectionEnabled(true);
}

// The order inside is provider, rewarded ads, placements, and then the objects that gather those.
// Each stage fetches what the one before it has bound.
void BootstrapProjectInternal::InstallAds() {
    auto provider = Bind<MaxSDKAdapters::MaxAdProvider>(std::make_shared<MaxSDKAdapters::MaxAdProvider>());
    Bind<Ads::IRewardedAdProvider>(provider);
    // The converter fetches the provider from the container through the captured step, so the
    // interface binding just above has to exist first.
    BindAllReactiveAssets<Ads::RewardedAdReactiveAsset, Ads::IRewardedAd>(
        [this](const std::shared_ptr<Ads::RewardedAdReactiveAsset>& asset) {
            return std::make_shared<Ads::RewardedAd>(asset->adIdAndroid, asset->Name(), nullptr, nullptr,
                                                     Get<Ads::IRewardedAdProvider>());
        });
    // Bound before the placements are gathered below, as the manager is given only the list built
    // there. A new timed placement belongs above that line too.
    Bind<TimedAdPlacements::ITimedAdPlacement>(
        std::make_shared<AdPlacements::InstantIncomeTimedAdPlacement>(
            Get<Ads::IRewardedAd>(AdIds::InstantIncome), Get<Halvex::Inventory::IInventoryItemCollection>(),
            Get<Halvex::Inventory::IRewardsPopUpController>()),
        AdIds::InstantIncome);
    // Offered placements count down only while no ad is on screen.
    std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<bool>> watching = provider->IsWatchingAd();
    // This is the inverse of the watching flag: while an ad is shown, watching is true and this is
    // false, so the countdown rests. The second argument gives the property its value from the
    // start, before the flag has changed for the first time.
    auto tickActiveTime = Platform::Reactive::ToReadOnlyReactiveProperty(
        Platform::Reactive::Select(watching, [](bool isWatching) { return !isWatching; }), !watching->Value());
    std::vector<std::shared_ptr<TimedAdPlacements::ITimedAdPlacement>> placements =
        GetAll<TimedAdPlacements::ITimedAdPlacement>();
    // The fixed true cannot change, so of the two flags passed here only tickActiveTime varies
    // during the run.
    Bind<TimedAdPlacements::ITimedAdPlacementManager>(std::make_shared<TimedAdPlacements::TimedAdPlacementManager>(
        Get<TimedAdPlacements::TimedAdPlacementManagerConfig>(), std::move(placements), Fixed(true), tickActiveTime));
    // The buff works on the global income pipeline, which is the last stage of each source's
    // income pipeline. A doubling there therefore doubles the payments of all the sources, without
    // the placement knowing any of them.
    Bind<AdPlacements::IIncomeBuffAdPlacement>(std::make_shared<AdPlacements::IncomeBuffAdPlacement>(
        Get<Ads::IRewardedAd>(AdIds::IncomeBuff), Get<AdPlacements::IncomeBuffAdPlacementConfig>(),
        Get<IBigNumberPipeline>(ProcessingPipelineIds::GlobalIncome)));
    // Counting continues from the saved total: with 7 saved and 2 more ads watched, the total is
    // 9. It takes the rewarded ads bound above, so it has to follow them.
    Bind<Ads::AdsWatchedCounter>(std::make_shared<Ads::AdsWatchedCounter>(saveData->MetaSaveData->TotalAdsWatchedCount,
                                                                          GetAll<Ads::IRewardedAd>()));
}

// Level and meta get their controllers here because they depend on objects made late in the
// start-up. The game's save controller comes after them so that it can gather both. It is handed
// the locked runner, which is null if the runner no longer exists.
void BootstrapProjectInternal::InstallSaveControllers() {
    Bind<Cragwight::Inventory::LevelSaveDataController>(std::make_shared<Cragwight::Inventory::LevelSaveDataController>(
        saveData->LevelSaveData, Get<Levels::ILevelController>()));
    // The ad count is taken from the counter and not from the save, since the counter is what
    // holds the current total once InstallAds has run.
    Bind<Saving::MetaSaveDataController>(std::make_shared<Saving::MetaSaveDataController>(
        saveData->MetaSaveData, Get<Ads::AdsWatchedCounter>()->AdsWatchedCount(),
        Get<SessionManagement::ISessionProvider>()));
    // The controllers bound by now: inventory, level upgrades, daily
    // rewards, level and meta.
    Bind<Saving::GameSaveDataController>(std::make_shared<Saving::GameSaveDataController>(
        Get<Halvex::Saving::ISerializerToPath>(), *saveData, GetAllOfType<Halvex::Saving::ISaveDataController>(),
        Get<TimeProviders::ITimeProvider>(), nullptr, runner.lock()));
}

// This relies on the loaded save, the income generators, the session provider, the pop-up's scene
// loader and the rewarded ad for doubling, so it can run only after the Install methods that bind
// them. As an example of the sum, generators earning 5 and 7 per second give 12.
void BootstrapProjectInternal::InstallIdleIncome() {
    // The sum of every generator's income per second, in binding order.
    auto incomePerSecond = Bind<IdleIncome::IdleIncomePerSecond>(
        std::make_shared<IdleIncome::IdleIncomePerSecond>(GetAllOfType<IncomeGenerators::IIncomeGenerator>()));
    // The controller resumes from the saved time of the last claim, and the time provider it gets
    // is the one the sessions use, so both measure against the same clock.
    auto controller = Bind<IdleIncome::IIdleIncomeController>(std::make_shared<IdleIncome::IdleIncomeController>(
        Get<TimeProviders::ITimeProvider>(), Get<SessionManagement::ISessionProvider>(),
        Get<SceneManagement::ISceneLoader>(SceneIds::PopUps::IdlePopUp), Get<IdleIncome::IdleIncomeConfig>(),
        Get<Halvex::Inventory::IInventoryItemCollection>(), saveData->IdleIncomeSaveData->LastClaimedTime,
        Get<Ads::IRewardedAd>(AdIds::DoubleIdleIncome), incomePerSecond->Value()));
    Bind<IdleIncome::IdleIncomeSaveDataController>(
        std::make_shared<IdleIncome::IdleIncomeSaveDataController>(controller, saveData->IdleIncomeSaveData));
}

}  // namespace Halvex::Cragwight::Bootstrapping
