#pragma once

#include <memory>

#include "core/reactive_assets/ReactiveAssetReference.h"
#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/collections/SlotOrderedDictionary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/scenes/ObjectTemplate.h"
#include "platform/engine/scenes/SceneSystem.h"

namespace Halvex::Cragwight {

// The presenter instance of each pooled model of a factory. A factory makes
// a presenter only when the start-up has bound a presenter template for the
// model's kind; the simulation itself never needs one, so headless runs and
// tests make models without any. The presenter is the template root's
// ReactiveAssetReferenceComponent of the model type, which receives the
// model once; showing and hiding switch the instance's root object.
template <class TModel>
class ModelPresenters {
public:
    // An instance of the template as the last child of `parent` (null: a new
    // root), given the model, recorded and returned.
    Platform::Engine::GameObject& Create(const Platform::Engine::ObjectTemplate& objectTemplate,
                                         const std::shared_ptr<TModel>& model,
                                         Platform::Engine::GameObject* parent = nullptr) {
        Platform::Engine::GameObject& instance =
            Platform::Engine::SceneSystem::Current().Instantiate(objectTemplate, parent);
        if (auto* presenter = instance.GetComponent<ReactiveAssets::ReactiveAssetReferenceComponent<TModel>>()) {
            if (const auto& reference = presenter->Model()) reference->Set(model);
        }
        presenters.Set(model.get(), Platform::Engine::Handle<Platform::Engine::GameObject>(instance));
        return instance;
    }

    // Shows or hides the model's presenter; nothing for a model without one
    // (or whose presenter was destroyed with its scene).
    void SetActive(const TModel* model, bool active) const {
        if (Platform::Engine::GameObject* instance = Find(model)) instance->SetActive(active);
    }

    Platform::Engine::GameObject* Find(const TModel* model) const {
        const auto* found = presenters.Find(model);
        return found == nullptr ? nullptr : found->Get();
    }

    std::size_t Count() const { return presenters.Count(); }

private:
    Platform::Collections::SlotOrderedDictionary<const TModel*, Platform::Engine::Handle<Platform::Engine::GameObject>>
        presenters;
};

}  // namespace Halvex::Cragwight
