#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "core/pooled_presenters/IPooledReactiveAssetReferenceComponentsManager.h"
#include "core/pooled_presenters/PresenterTemplate.h"
#include "core/reactive_assets/Boxing.h"
#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "core/reactive_assets/ReadOnlyReactiveAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/engine/ui/Transform.h"
#include "platform/runtime/Exceptions.h"

// Pooled presenter lists:
// Pooled presenter lists. The template is a `PresenterTemplate`: the
// `ObjectTemplate` and the local pose of its root, which the list gives every
// instance it takes. The engine appends an object that changes parent and has
// no sibling-index setter yet, so `SiblingOrder` reorders by moving objects
// through a holder of the same activity (no hook runs); it is the one place to
// change once the engine offers `SetSiblingIndex`.

namespace Halvex::ReactiveAssets {

// A variable number of child presenters, one per model of T, taken from the
// shared pool service and given back to it; instances are never destroyed.
//
// Its first use fixes its mode for good: fill mode (Fill shows a whole model
// sequence, instance i showing model i, reused in place by position) or add
// mode (Add and Remove one model at a time).
//
// The pool key is `overrideKey`, or the name of the scene that holds
// `parent` followed by the template's name; lists that share a key share
// their idle instances, and the size limit counts them all.
template <class T>
class PooledReactiveAssetReferenceComponents {
public:
    using Presenter = ReactiveAssetReferenceComponent<T>;
    using Model = Held<T>;
    enum class FillFailureReason { None = 0, MaxPoolSizeReached = 1 };

    // --- Editor-set fields ---
    std::shared_ptr<ReadOnlyReactiveAsset<IPooledReactiveAssetReferenceComponentsManager>> manager;
    PresenterTemplate presenterTemplate;
    Platform::Engine::Handle<Platform::Engine::Transform> parent;
    bool limitPoolSize = false;
    std::int32_t maxPoolSize = 0;
    std::string overrideKey;

    PooledReactiveAssetReferenceComponents() = default;
    PooledReactiveAssetReferenceComponents(
        std::shared_ptr<ReadOnlyReactiveAsset<IPooledReactiveAssetReferenceComponentsManager>> manager,
        PresenterTemplate presenterTemplate, Platform::Engine::Handle<Platform::Engine::Transform> parent,
        bool limitPoolSize, std::int32_t maxPoolSize, std::string overrideKey)
        : manager(std::move(manager)),
          presenterTemplate(std::move(presenterTemplate)),
          parent(std::move(parent)),
          limitPoolSize(limitPoolSize),
          maxPoolSize(maxPoolSize),
          overrideKey(std::move(overrideKey)) {}

    // Shows the models in order, reusing instances by position and giving
    // the surplus back. Beyond the size limit the models before it stay
    // shown and the call throws InvalidOperationException "Max pool size
    // reached.", unless UpUntilMaxPoolSize::Yes.
    enum class UpUntilMaxPoolSize : bool { No, Yes };
    template <std::ranges::input_range Models>
    void Fill(const Models& models, UpUntilMaxPoolSize upUntilMaxPoolSize = UpUntilMaxPoolSize::No) {
        switch (TryFill(models)) {
            case FillFailureReason::None:
                return;
            case FillFailureReason::MaxPoolSizeReached:
                if (upUntilMaxPoolSize == UpUntilMaxPoolSize::Yes) return;
                throw Platform::Runtime::InvalidOperationException("Max pool size reached.");
        }
        throw Platform::Runtime::ArgumentOutOfRangeException("Unknown fill failure reason");
    }
    void Fill(std::initializer_list<Model> models, UpUntilMaxPoolSize upUntilMaxPoolSize = UpUntilMaxPoolSize::No) {
        Fill(std::vector<Model>(models), upUntilMaxPoolSize);
    }

    // Fills with the pairs' models, then gives the i-th instance the i-th
    // pair's sibling index. A failed fill sets no index.
    void Fill(const std::vector<std::pair<int, Model>>& modelsWithSiblingIndex) {
        std::vector<Model> models;
        models.reserve(modelsWithSiblingIndex.size());
        for (const auto& pair : modelsWithSiblingIndex) models.push_back(pair.second);
        Fill(models);
        for (std::size_t i = 0; i < modelsWithSiblingIndex.size(); ++i) {
            (*filledActiveComponents)[i]->GetGameObject().SetSiblingIndex(
                static_cast<std::size_t>(std::max(0, modelsWithSiblingIndex[i].first)));
        }
    }

    // Orders the filled instances' objects among their siblings by the key,
    // stably; the list keeps its own order.
    void OrderBy(const std::function<int(Presenter&)>& orderBy) {
        if (!filledActiveComponents) return;
        std::vector<std::pair<int, Presenter*>> keyed;
        keyed.reserve(filledActiveComponents->size());
        for (auto& instance : *filledActiveComponents) keyed.emplace_back(orderBy(*instance), instance.Get());
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) {
            keyed[i].second->GetGameObject().SetSiblingIndex(i);
        }
    }

    // Adds an instance showing the model and returns it. Throws
    // InvalidOperationException in fill mode ("Cannot add while there are
    // filled components.") and beyond the size limit ("Max pool size
    // reached."), and ArgumentException for a model already added; in each
    // case before any instance is taken.
    Presenter& Add(const Model& model) {
        if (filledActiveComponents)
            throw Platform::Runtime::InvalidOperationException("Cannot add while there are filled components.");
        if (!addedActiveComponents) addedActiveComponents.emplace();
        const std::string key = GetKey();
        IPooledReactiveAssetReferenceComponentsManager& pool = Manager();
        if (limitPoolSize && static_cast<std::int64_t>(pool.GetPoolSize(key)) +
                                     static_cast<std::int64_t>(addedActiveComponents->size()) >=
                                 maxPoolSize) {
            throw Platform::Runtime::InvalidOperationException("Max pool size reached.");
        }
        if (FindAdded(model) != addedActiveComponents->end())
            throw Platform::Runtime::ArgumentException("An item with the same key has already been added.");
        Presenter& instance = pool.template GetFromPool<T>(key, *RequireTemplate(), *parent);
        instance.Model()->Set(model);
        ApplyTemplatePose(instance);
        instance.GetGameObject().SetActive(true);
        addedActiveComponents->emplace_back(model, Platform::Engine::Handle<Presenter>(instance));
        return instance;
    }

    // Gives the model's instance back. KeyNotFoundException for a model not
    // added; nothing changes then.
    void Remove(const Model& model) {
        const std::string key = GetKey();
        if (!addedActiveComponents) ThrowMissing();
        auto found = FindAdded(model);
        if (found == addedActiveComponents->end()) ThrowMissing();
        Presenter& instance = *found->second;
        instance.GetGameObject().SetActive(false);
        Manager().template ReturnToPool<T>(key, instance);
        addedActiveComponents->erase(found);
    }

    // Gives every instance back; the mode stays.
    void Clear() {
        const std::string key = GetKey();
        if (filledActiveComponents) {
            for (auto& instance : *filledActiveComponents) GiveBack(key, *instance);
            filledActiveComponents->clear();
        }
        if (addedActiveComponents) {
            for (auto& entry : *addedActiveComponents) GiveBack(key, *entry.second);
            addedActiveComponents->clear();
        }
    }

    std::string GetKey() const {
        if (!overrideKey.empty()) return overrideKey;
        Platform::Engine::GameObject& holder = parent->GetGameObject();
        return Platform::Engine::SceneSystem::Of(holder.GetEngine()).SceneOf(holder).Name() + presenterTemplate.Name();
    }

    // Fill-mode instances in model order; absent until the first fill.
    const std::optional<std::vector<Platform::Engine::Handle<Presenter>>>& FilledActiveComponents() const {
        return filledActiveComponents;
    }
    // Add-mode instances with their models, in the order added; absent
    // until the first add.
    const std::optional<std::vector<std::pair<Model, Platform::Engine::Handle<Presenter>>>>& AddedActiveComponents()
        const {
        return addedActiveComponents;
    }

private:
    template <std::ranges::input_range Models>
    FillFailureReason TryFill(const Models& models) {
        if (addedActiveComponents)
            throw Platform::Runtime::InvalidOperationException(
                "Cannot fill while there are manually added components.");
        if (!filledActiveComponents) filledActiveComponents.emplace();
        std::vector<Platform::Engine::Handle<Presenter>>& filled = *filledActiveComponents;
        const std::string key = GetKey();
        std::size_t index = 0;
        for (const auto& model : models) {
            if (index >= filled.size()) {
                IPooledReactiveAssetReferenceComponentsManager& pool = Manager();
                if (limitPoolSize &&
                    static_cast<std::int64_t>(pool.GetPoolSize(key)) + static_cast<std::int64_t>(filled.size()) >=
                        maxPoolSize) {
                    return FillFailureReason::MaxPoolSizeReached;
                }
                Presenter& instance = pool.template GetFromPool<T>(key, *RequireTemplate(), *parent);
                ApplyTemplatePose(instance);
                instance.GetGameObject().SetActive(true);
                filled.emplace_back(instance);
            }
            filled[index]->Model()->Set(model);
            ++index;
        }
        for (std::size_t surplus = index; surplus < filled.size(); ++surplus) GiveBack(key, *filled[surplus]);
        filled.erase(filled.begin() + static_cast<std::ptrdiff_t>(std::min(index, filled.size())), filled.end());
        return FillFailureReason::None;
    }

    IPooledReactiveAssetReferenceComponentsManager& Manager() const {
        if (!manager) throw Platform::Runtime::NullReferenceException("The pooled list has no manager asset");
        std::shared_ptr<IPooledReactiveAssetReferenceComponentsManager> current = manager->Value();
        if (!current) throw Platform::Runtime::NullReferenceException("No pooled presenter manager is bound");
        // Bound for the whole run in the container, which outlives the call.
        return *current;
    }

    const std::shared_ptr<const Platform::Engine::ObjectTemplate>& RequireTemplate() const {
        if (!presenterTemplate.objectTemplate)
            throw Platform::Runtime::NullReferenceException("The pooled list has no template");
        return presenterTemplate.objectTemplate;
    }

    void ApplyTemplatePose(Presenter& instance) const {
        if (auto* transform = instance.template GetComponent<Platform::Engine::Transform>()) {
            transform->SetLocalPosition(presenterTemplate.localPosition);
            transform->SetLocalEulerAngles(presenterTemplate.localEulerAngles);
            transform->SetLocalScale(presenterTemplate.localScale);
        }
    }

    void GiveBack(const std::string& key, Presenter& instance) {
        instance.GetGameObject().SetActive(false);
        Manager().template ReturnToPool<T>(key, instance);
    }

    auto FindAdded(const Model& model) {
        return std::find_if(addedActiveComponents->begin(), addedActiveComponents->end(),
                            [&model](const auto& entry) { return entry.first == model; });
    }

    [[noreturn]] static void ThrowMissing() {
        throw Platform::Runtime::KeyNotFoundException("The given key was not present in the dictionary.");
    }

    std::optional<std::vector<Platform::Engine::Handle<Presenter>>> filledActiveComponents;
    std::optional<std::vector<std::pair<Model, Platform::Engine::Handle<Presenter>>>> addedActiveComponents;
};

}  // namespace Halvex::ReactiveAssets
