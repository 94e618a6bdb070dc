/*
 * Steps a private engine by hand and checks which tickables get a frame, with what delta time, and
 * when. FrameRecorder keeps the deltas it receives, so a test can read back what the provider
 * passed through its composites. The fixture captures the engine's log, which is how the failure
 * tests see errors that do not reach the test body as exceptions. Later tests approach a composite
 * from the scene side: an asset holds it, and a component adds and removes its object's tickables
 * as it is enabled and disabled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ticks/AddComponentsToCompositeTickable.h"
#include "core/ticks/CompositeTickableReactiveAsset.h"
#include "core/ticks/TickProvider.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Ticks::Testing {

using Platform::Engine::CaptureLogSink;
using Platform::Engine::Engine;
using Platform::Engine::EngineSettings;
using Platform::Engine::LogLevel;
using ::testing::ElementsAre;

class FrameRecorder : public ITickable {
public:
    void Tick(float deltaTimeInSeconds) override {
        deltas.push_back(deltaTimeInSeconds);
        // The delta is stored before the throw, so a failing tick still counts in deltas. The flag
        // is cleared first, which makes the next tick succeed.
        if (failOnce) {
            failOnce = false;
            throw std::runtime_error("member failed");
        }
    }
    std::vector<float> deltas;
    bool failOnce = false;
};

struct EngineFixture : ::testing::Test {
    Engine engine{EngineSettings{.LogToStandardError = false}};
    // This initializer uses engine, so log has to stay declared after it: members are initialized
    // in declaration order.
    std::shared_ptr<CaptureLogSink> log = [this] {
        auto sink = std::make_shared<CaptureLogSink>();
        engine.Log().AddSink(sink);
        return sink;
    }();
};

using TickProviderTest = EngineFixture;

TEST_F(TickProviderTest, TicksItsMembersOncePerFrameWithTheMultipliedScaledFrameTimeOnceInitialized) {
    auto bound = std::make_shared<CompositeTickable>();
    auto recorder = std::make_shared<FrameRecorder>();
    bound->Add(recorder);
    auto multiplier = std::make_shared<Platform::Reactive::ReactiveProperty<float>>(1.0f);
    std::vector<CompositeTickable::Member> members{bound};
    TickProvider provider(multiplier, members);

    engine.Step(0.25f);  // not initialized yet
    provider.Initialize();
    engine.Step(0.25f);
    multiplier->SetValue(2.0f);  // read every frame
    engine.Step(0.25f);
    engine.Time().SetTimeScale(0.0f);
    engine.Step(0.25f);
    // Three entries for four frames, because the one before Initialize left nothing: 0.25 * 1,
    // then 0.25 * 2, then 0 under the zero time scale. A frozen game still ticks its members, with
    // a delta of zero.
    EXPECT_THAT(recorder->deltas, ElementsAre(0.25f, 0.5f, 0.0f));

    provider.Dispose();
    engine.Time().SetTimeScale(1.0f);
    engine.Step(0.25f);
    // The count stays at three, so the frame after Dispose no longer reached the recorder.
    EXPECT_EQ(recorder->deltas.size(), 3u);
}

TEST_F(TickProviderTest, AFailingMemberIsLoggedAsAnExceptionAndTickingGoesOnNextFrame) {
    auto bound = std::make_shared<CompositeTickable>();
    auto failing = std::make_shared<FrameRecorder>();
    auto after = std::make_shared<FrameRecorder>();
    failing->failOnce = true;
    bound->Add(failing);
    bound->Add(after);
    TickProvider provider(std::vector<CompositeTickable::Member>{bound});
    provider.Initialize();

    engine.Step(0.1f);
    ASSERT_EQ(log->Count(LogLevel::Exception), 1u);
    EXPECT_THAT(log->Entries().back().Message, ::testing::HasSubstr("member failed"));
    EXPECT_FALSE(log->Entries().back().Unhandled);
    // Members tick in the order they were added, and the throw from the first one ends the
    // composite's tick, so the member behind it misses this frame altogether.
    EXPECT_TRUE(after->deltas.empty());

    auto joined = std::make_shared<FrameRecorder>();
    provider.Add(joined);  // the composites still count as ticking: waits for the next tick
    engine.Step(0.1f);
    engine.Step(0.1f);
    // The failing member saw all three frames, as it records before throwing. The one behind it
    // lost the first frame, and the joined one lost the second while its addition was pending.
    EXPECT_EQ(failing->deltas.size(), 3u);
    EXPECT_EQ(after->deltas.size(), 2u);
    EXPECT_EQ(joined->deltas.size(), 1u);
    EXPECT_EQ(log->Count(LogLevel::Exception), 1u);
}

TEST_F(TickProviderTest, AddAndRemoveWorkOnItsOwnComposite) {
    auto a = std::make_shared<FrameRecorder>();
    auto b = std::make_shared<FrameRecorder>();
    TickProvider provider;
    EXPECT_EQ(provider.TimeMultiplier().Value(), 1.0f);
    std::vector<CompositeTickable::Member> both{a, b};
    provider.Add(both);
    EXPECT_EQ(provider.Composite().Count(), 2u);
    provider.Remove(a.get());
    EXPECT_EQ(provider.Composite().Count(), 1u);
    // One of the two is already gone by now, so this also shows that removing an absent member is
    // harmless.
    provider.Remove(both);
    EXPECT_EQ(provider.Composite().Count(), 0u);
}

TEST_F(TickProviderTest, AProviderDestroyedWithoutDisposeLeavesNoHandlerBehind) {
    auto recorder = std::make_shared<FrameRecorder>();
    {
        // The inner scope destroys the provider while the recorder lives on outside it. A handler
        // left in the engine would tick the recorder again in the later step and raise its count
        // to two.
        TickProvider provider(std::vector<CompositeTickable::Member>{recorder});
        provider.Initialize();
        engine.Step(0.1f);
    }
    engine.Step(0.1f);
    EXPECT_EQ(recorder->deltas.size(), 1u);
}

// A scene component that is ticked.
class TickingComponent : public Platform::Engine::Component, public ITickable {
public:
    void Tick(float) override { ++ticks; }
    int ticks = 0;
};
class PlainComponent : public Platform::Engine::Component {};

class AddComponentsTest : public EngineFixture {
protected:
    AddComponentsTest() {
        asset->ResetValue();
        asset->SetValue(composite);
    }
    std::shared_ptr<CompositeTickableReactiveAsset> asset = std::make_shared<CompositeTickableReactiveAsset>();
    std::shared_ptr<CompositeTickable> composite = std::make_shared<CompositeTickable>();
};

TEST_F(AddComponentsTest, EnabledComponentsAreMembersOfTheAssetsCompositeAndLeaveWhenDisabled) {
    auto& object = engine.CreateGameObject("ticked");
    // The object stays inactive during the setup, so the adder's enable hook cannot run before its
    // asset and component list are filled in.
    object.SetActive(false);
    auto& first = object.AddComponent<TickingComponent>();
    auto& second = object.AddComponent<TickingComponent>();
    auto& adder = object.AddComponent<AddComponentsToCompositeTickable>();
    adder.tickables = asset;
    adder.Reset();  // every ITickable component of the object
    ASSERT_EQ(adder.components.size(), 2u);

    object.SetActive(true);
    EXPECT_EQ(composite->Count(), 2u);
    composite->Tick(0.1f);
    EXPECT_EQ(first.ticks, 1);
    EXPECT_EQ(second.ticks, 1);

    adder.SetEnabled(false);
    EXPECT_EQ(composite->Count(), 0u);
}

TEST_F(AddComponentsTest, AnEntryThatIsNotATickableFailsAtThatEntryAndIsNamedByValidation) {
    auto& object = engine.CreateGameObject("mixed");
    object.SetActive(false);
    auto& ticking = object.AddComponent<TickingComponent>();
    auto& plain = object.AddComponent<PlainComponent>();
    auto& adder = object.AddComponent<AddComponentsToCompositeTickable>();
    adder.tickables = asset;
    // The order matters here: the valid entry comes before the plain one, so it is already added
    // when enabling fails. That is why the composite ends with one member. Validation names the
    // plain component but reports nothing for the null entry.
    adder.components = {&ticking, &plain, nullptr};

    adder.OnValidate();
    EXPECT_THAT(log->Messages(LogLevel::Error), ElementsAre("PlainComponent does not implement ITickable"));

    object.SetActive(true);  // the enable hook's error is the engine's to log
    EXPECT_EQ(composite->Count(), 1u);
    ASSERT_EQ(log->Count(LogLevel::Exception), 1u);
    EXPECT_THAT(log->Entries().back().Message, ::testing::HasSubstr("Halvex::Ticks::ITickable"));
}

TEST(CompositeTickableReactiveAsset, IsAnAssetKindOfTheDatabase) {
    Platform::Assets::AssetDatabase database;
    RegisterTickAssetKinds(database.Kinds());
    database.LoadFromString("reactive/Tickables", R"({"kind": "CompositeTickableReactiveAsset", "Id": ""})");
    auto asset = database.Get<CompositeTickableReactiveAsset>("reactive/Tickables");
    // Having a value and having a composite are different things: a freshly loaded asset reports a
    // value, yet that value is a null pointer.
    EXPECT_TRUE(asset->HasValue());
    EXPECT_EQ(asset->Value(), nullptr);
    EXPECT_EQ(asset->GetValueType().FullName(), "Halvex::Ticks::CompositeTickable");
}

}  // namespace Halvex::Ticks::Testing
