/*
 * Supplies buildings, reusing a pooled object before making a new one. Create picks the click
 * action by id and passes it to OnSpawned with the config and a callback, through which the
 * disposed building comes back to the pool.
 */
#include "game/buildings/BuildingFactory.h"

#include <utility>

#include "game/ids/BuildingIds.h"
#include "game/ids/SceneIds.h"
#include "scenes_ui/scene_management/ISceneLoader.h"
#include "toolkit/pipelines/IProcessingPipeline.h"

namespace Halvex::Cragwight::Buildings {

BuildingPtr BuildingFactory::Create(std::string id, Platform::Reactive::DisposablePtr& handle) {
    std::shared_ptr<Building> building;
    if (!pool.empty()) {
        building = std::move(pool.back());
        pool.pop_back();
    } else {
        // The pipelines are fetched only for a new object; a reused one keeps those it was made
        // with.
        building =
            std::make_shared<Building>(GetAllWithId<std::string, ProcessingPipelines::IProcessingPipeline<float>>());
    }

    IBuilding::ClickAction onClick;
    if (id == BuildingIds::CharacterProduction) {
        auto loader = Get<SceneManagement::ISceneLoader>(SceneIds::PopUps::CharacterProductionPopUp);
        onClick = [loader] { SceneManagement::SceneLoaderExtensions::Load(*loader); };
    } else {
        static const IBuilding::ClickAction nothing = [] {};
        onClick = nothing;
    }

    // Every spawn replaces config, click and callback, so nothing of an earlier id remains. The
    // callback holds a bare this, so the factory must outlive its standing buildings.
    building->OnSpawned(Get<BuildingConfig>(id), std::move(onClick),
                        [this](const BuildingPtr& returned) { ReturnToPool(returned); });
    handle = building;
    return building;
}

void BuildingFactory::ReturnToPool(const BuildingPtr& building) {
    pool.push_back(std::static_pointer_cast<Building>(building));
}

}  // namespace Halvex::Cragwight::Buildings
