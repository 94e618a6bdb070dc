#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/component_assets/ComponentSettingAssets.h"
#include "core/reactive_assets/BasicReactiveAssets.h"
#include "platform/engine/ui/Transform.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using Halvex::ReactiveAssets::SetReactiveTransformAsset;
using Halvex::ReactiveAssets::TransformReactiveAsset;
using Platform::Engine::GameObject;
using Platform::Engine::Handle;
using Platform::Engine::Transform;
using Mode = SetReactiveTransformAsset::Mode;

struct Fixture : Platform::Engine::Testing::EngineFixture {
    std::shared_ptr<TransformReactiveAsset> asset = [] {
        auto created = std::make_shared<TransformReactiveAsset>();
        created->ResetValue();
        return created;
    }();

    // An object that publishes its transform; built inactive and then given
    // its state, as a scene loads.
    SetReactiveTransformAsset& Candidate(const char* name, Mode mode, bool onlyFillIfEmpty, bool active = true) {
        GameObject& object = engine.CreateGameObject(name);
        object.SetActive(false);
        object.AddComponent<Transform>();
        auto& setter = object.AddComponent<SetReactiveTransformAsset>();
        setter.reactiveAsset = asset;
        setter.Reset();
        setter.mode = mode;
        setter.onlyFillIfEmpty = onlyFillIfEmpty;
        object.SetActive(active);
        return setter;
    }
    Transform* Held() const { return asset->Value().Get(); }
    static Transform* Own(SetReactiveTransformAsset& setter) { return setter.component.Get(); }
};

TEST(ComponentSettingAssets, EnabledModePublishesWhileEnabled) {
    Fixture f;
    auto& a = f.Candidate("A", Mode::Enabled, false);
    EXPECT_EQ(f.Held(), Fixture::Own(a));
    a.SetEnabled(false);
    EXPECT_EQ(f.Held(), nullptr);
    a.SetEnabled(true);
    EXPECT_EQ(f.Held(), Fixture::Own(a));
}

TEST(ComponentSettingAssets, CandidatesThatOnlyFillAnEmptyAssetTakeTurns) {
    Fixture f;
    auto& a = f.Candidate("A", Mode::Enabled, true);
    auto& b = f.Candidate("B", Mode::Enabled, true);
    auto& c = f.Candidate("C", Mode::Enabled, true);
    EXPECT_EQ(f.Held(), Fixture::Own(a));
    std::vector<Transform*> published;
    auto watch = f.asset->Subscribe([&](const Handle<Transform>& value) { published.push_back(value.Get()); });
    a.SetEnabled(false);  // B, the first to wait, takes over within the call
    EXPECT_EQ(f.Held(), Fixture::Own(b));
    b.SetEnabled(false);
    EXPECT_EQ(f.Held(), Fixture::Own(c));
    // B's refill is a nested publication that reaches the later subscriber
    // first; the outer one then goes on with its older, absent value.
    EXPECT_EQ(published,
              (std::vector<Transform*>{Fixture::Own(a), Fixture::Own(b), nullptr, Fixture::Own(c), nullptr}));
    a.SetEnabled(true);  // the asset is taken: A only waits
    EXPECT_EQ(f.Held(), Fixture::Own(c));
    watch->Dispose();
}

TEST(ComponentSettingAssets, WithoutOnlyFillTheLastWinsAndNobodyRefills) {
    Fixture f;
    auto& a = f.Candidate("A", Mode::Enabled, false);
    auto& b = f.Candidate("B", Mode::Enabled, false);
    EXPECT_EQ(f.Held(), Fixture::Own(b));
    a.SetEnabled(false);  // holds B: left alone
    EXPECT_EQ(f.Held(), Fixture::Own(b));
    a.SetEnabled(true);
    a.SetEnabled(false);
    EXPECT_EQ(f.Held(), nullptr);  // A had won; its withdrawal empties the asset
    b.SetEnabled(false);
    EXPECT_EQ(f.Held(), nullptr);
}

TEST(ComponentSettingAssets, AliveModePublishesOnceAndWithdrawsOnlyWhenDestroyed) {
    Fixture f;
    auto& a = f.Candidate("A", Mode::Alive, false, false);
    EXPECT_EQ(f.Held(), nullptr);  // not created until first active
    a.SetEnabled(false);
    a.GetGameObject().SetActive(true);
    EXPECT_EQ(f.Held(), Fixture::Own(a));  // created, whatever its enabled state
    a.GetGameObject().SetActive(false);
    EXPECT_EQ(f.Held(), Fixture::Own(a));
    f.engine.DestroyImmediate(a.GetGameObject());
    EXPECT_EQ(f.asset->Value(), nullptr);
}

TEST(ComponentSettingAssets, ADestroyedPublishedComponentReadsAsAbsentAndAResetOrphansTheSetter) {
    Fixture f;
    auto& a = f.Candidate("A", Mode::Enabled, true);
    GameObject& transformOwner = a.GetGameObject();
    f.asset->ResetValue();  // back to absent; A's subscription stays on the old value
    EXPECT_EQ(f.Held(), nullptr);
    auto& b = f.Candidate("B", Mode::Enabled, false);
    a.SetEnabled(false);  // finds B and leaves it
    EXPECT_EQ(f.Held(), Fixture::Own(b));

    auto& c = f.Candidate("C", Mode::Alive, false);
    EXPECT_EQ(f.Held(), Fixture::Own(c));
    f.engine.DestroyImmediate(*c.GetComponent<Transform>());  // the transform alone, without a withdrawal
    EXPECT_FALSE(f.asset->Value());
    (void)transformOwner;
}

TEST(ComponentSettingAssets, ASetterWithoutAnAssetFailsInItsHooks) {
    Fixture f;
    GameObject& object = f.engine.CreateGameObject("Orphan");
    object.SetActive(false);
    object.AddComponent<SetReactiveTransformAsset>();
    object.SetActive(true);
    EXPECT_FALSE(f.log->Entries().empty());  // logged as unhandled by the engine
}

}  // namespace
