/*
 * Checks reactive assets that hold engine values. Colours and vectors are plain values loaded from
 * JSON by field name, while transforms and rects are held through handles, since their objects can
 * be destroyed from outside. The tests read the same content typed, as a base class, boxed and by
 * subscription, and check what reads as absent once the object is destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/reactive_assets/BasicReactiveAssets.h"
#include "core/reactive_assets/ReactiveAssetKinds.h"
#include "core/reactive_assets/ReactiveAssetReferenceComponent.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/Observer.h"

namespace Halvex::ReactiveAssets::Testing {

using Platform::Engine::Color;
using Platform::Engine::Engine;
using Platform::Engine::EngineSettings;
using Platform::Engine::Handle;
using Platform::Engine::RectTransform;
using Platform::Engine::Transform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

TEST(EngineValueAssets, ColoursAndVectorsAreAuthoredByTheirFieldsAndStartFromZero) {
    Platform::Assets::AssetDatabase database;
    RegisterReactiveAssetKinds(database.Kinds());
    database.LoadFromString("reactive/values.json", R"([
        {"kind": "ColorReactiveAsset", "name": "Tint", "UseDefaultValue": true,
         "DefaultValue": {"r": 1, "g": 0.5, "b": 0, "a": 0.25}},
        {"kind": "ColorReactiveAsset", "name": "Unset"},
        {"kind": "Vector2ReactiveAsset", "name": "Anchor", "UseDefaultValue": true, "DefaultValue": {"x": 2, "y": 3}},
        {"kind": "Vector3ReactiveAsset", "name": "Spawn", "UseDefaultValue": true,
         "DefaultValue": {"x": 1, "y": 2, "z": 3}}
    ])");
    EXPECT_EQ(database.Get<ColorReactiveAsset>("Tint")->Value(), Color(1, 0.5f, 0, 0.25f));
    // No default is authored here, so the colour starts clear.
    EXPECT_EQ(database.Get<ColorReactiveAsset>("Unset")->Value(), Color::Clear());
    EXPECT_EQ(database.Get<Vector2ReactiveAsset>("Anchor")->Value(), Vector2(2, 3));
    EXPECT_EQ(database.Get<Vector3ReactiveAsset>("Spawn")->Value(), Vector3(1, 2, 3));

    // A vector must name all its fields: y is missing here, so loading fails instead of filling in
    // 0.
    EXPECT_THROW(database.LoadFromString("reactive/partial.json",
                                         R"({"kind": "Vector2ReactiveAsset", "DefaultValue": {"x": 1}})"),
                 Platform::Assets::AssetLoadException);
}

class EngineObjectAssets : public ::testing::Test {
protected:
    // Resets both assets so that the tests start with no object held.
    EngineObjectAssets() {
        transforms->ResetValue();
        rects->ResetValue();
    }
    Engine engine{EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<TransformReactiveAsset> transforms = std::make_shared<TransformReactiveAsset>();
    std::shared_ptr<LayoutRectReactiveAsset> rects = std::make_shared<LayoutRectReactiveAsset>();
};

TEST_F(EngineObjectAssets, HoldHandlesThatReadAsAbsentOnceTheObjectIsDestroyed) {
    auto& object = engine.CreateGameObject("panel");
    auto& rect = object.AddComponent<RectTransform>();
    rects->SetValue(&rect);
    EXPECT_EQ(rects->Value().Get(), &rect);
    EXPECT_EQ(rects->GetValue<Transform>().Get(), &rect);  // up the class tree
    EXPECT_TRUE(Boxing<Transform>::IsA(rects->GetValue()));
    // The asset holds nothing yet, so the narrower read gives an absent handle and no error. Once
    // it holds a plain Transform, the same read is a failed downcast and throws.
    EXPECT_FALSE(transforms->GetValue<RectTransform>());  // absent stays absent
    auto& plain = engine.CreateGameObject("plain").AddComponent<Transform>();
    transforms->SetValue(&plain);
    EXPECT_THROW((void)transforms->GetValue<RectTransform>(), Platform::Runtime::InvalidCastException);

    std::vector<Transform*> seen;
    // Subscribing as the base type works like the typed read, and the current value is delivered
    // at once, so one entry exists without a further SetValue.
    auto subscription = rects->Subscribe<Transform>(Platform::Reactive::MakeObserver<Handle<Transform>>(
        [&](const Handle<Transform>& value) { seen.push_back(value.Get()); }));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], &rect);

    // Boxed before the destruction, to show that an old box also stops counting as a
    // RectTransform. A fresh GetValue gives null instead of a box around a dead handle.
    auto untyped = rects->GetValue();
    engine.DestroyImmediate(object);
    EXPECT_FALSE(rects->Value());
    EXPECT_FALSE(Boxing<RectTransform>::IsA(untyped));
    EXPECT_FALSE(Boxing<RectTransform>::Unbox(untyped));
    EXPECT_EQ(rects->GetValue(), nullptr);
    EXPECT_FALSE(Boxing<RectTransform>::IsPresent(rects->Value()));
}

TEST_F(EngineObjectAssets, TheirContentConvertsUpTheClassTreeOnly) {
    // Decided by type alone, as no object is held here: a RectTransform is a Transform and a
    // Component, but a Transform need not be a RectTransform.
    EXPECT_TRUE(rects->IsValueAssignableTo<Transform>());
    EXPECT_TRUE(rects->IsValueAssignableTo<Platform::Engine::Component>());
    EXPECT_FALSE(transforms->IsValueAssignableTo<RectTransform>());
    EXPECT_EQ(rects->GetValueType().FullName(), "Platform::Engine::RectTransform");
}

}  // namespace Halvex::ReactiveAssets::Testing
