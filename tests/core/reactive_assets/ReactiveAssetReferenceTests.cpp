/*
 * Pins down how a reference chooses between a bound asset and its own local value. With an asset,
 * reads and subscriptions go to the asset and writes are refused with a logged error; without one,
 * the reference stores and publishes the value itself. A subscription stays with the source it was
 * made on, even if the binding changes later. A mismatched asset can be bound, and shows up only
 * on use or in OnValidate. The last tests let a reference follow a stream until it is disposed,
 * replaced by another stream or the reference is destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/reactive_assets/BasicReactiveAssets.h"
#include "core/reactive_assets/ReactiveAssetReference.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::ReactiveAssets::Testing {

using Platform::Engine::CaptureLogSink;
using Platform::Engine::Engine;
using Platform::Engine::EngineSettings;
using Platform::Engine::LogLevel;
using Platform::Runtime::Object;
using ::testing::ElementsAre;

// Serves as the type of a reference while the asset holds Model, so the tests can bind across an
// interface and its implementation.
class IModel : public virtual Object {
public:
    virtual int Id() const = 0;
};
class Model final : public IModel {
public:
    explicit Model(int id) : id(id) {}
    int Id() const override { return id; }

private:
    int id;
};
class ModelReactiveAsset final : public ReactiveAsset<Model> {};

class ReactiveAssetReferenceTest : public ::testing::Test {
protected:
    // Both assets are reset first because one that was never reset throws on access. No test hands
    // the engine to a reference, yet the errors of references arrive in this sink.
    ReactiveAssetReferenceTest() {
        engine.Log().AddSink(log);
        number->ResetValue();
        model->ResetValue();
    }
    Engine engine{EngineSettings{.LogToStandardError = false}};
    std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
    std::shared_ptr<IntReactiveAsset> number = std::make_shared<IntReactiveAsset>();
    std::shared_ptr<ModelReactiveAsset> model = std::make_shared<ModelReactiveAsset>();
};

// The subscriber hears the default 3 during Subscribe, nothing for the equal write, then 4.
TEST_F(ReactiveAssetReferenceTest, WithoutAnAssetItReadsItsDefaultAndPublishesLocalWrites) {
    ReactiveAssetReference<int> reference(3);
    EXPECT_EQ(reference.Value(), 3);
    EXPECT_TRUE(reference.HasValue());
    std::vector<int> seen;
    auto subscription = reference.Subscribe([&](int value) { seen.push_back(value); });
    reference.Set(3);  // equal: nothing
    reference.Set(4);
    EXPECT_THAT(seen, ElementsAre(3, 4));
    EXPECT_EQ(reference.Value(), 4);
}

// HasValue does not mean non-null: a local reference of a class type reports a value even while
// that value is an empty pointer.
TEST_F(ReactiveAssetReferenceTest, ALocalReferenceOfAReferenceTypeHasAValueThatIsAbsent) {
    ReactiveAssetReference<IModel> reference;
    EXPECT_TRUE(reference.HasValue());
    EXPECT_EQ(reference.Value(), nullptr);
}

// The asset's 8 hides the local default 1. Set(5) changes neither the reference's reading nor the
// asset, and the subscriber does not hear it; only the write made on the asset itself arrives, as
// 9.
TEST_F(ReactiveAssetReferenceTest, WithAnAssetItReadsTheAssetAndRefusesWritesWithALoggedError) {
    number->SetValue(8);
    ReactiveAssetReference<int> reference(1);
    reference.SetAsset(number);
    std::vector<int> seen;
    auto subscription = reference.Subscribe([&](int value) { seen.push_back(value); });
    reference.Set(5);
    EXPECT_EQ(reference.Value(), 8);
    EXPECT_EQ(number->Value(), 8);
    number->SetValue(9);
    EXPECT_THAT(seen, ElementsAre(8, 9));
    // The text is compared in full, so a change to the namespaces or to the way type names are
    // printed breaks this check.
    EXPECT_THAT(log->Messages(LogLevel::Error),
                ElementsAre("Cannot set value of ReactiveAssetReference that is bound to asset "
                            "Halvex::ReactiveAssets::ReactiveAssetReference<int> "
                            "Halvex::ReactiveAssets::IntReactiveAsset"));
}

// Binding hides the local value without overwriting it: 2 at first, 6 after the unbound Set, 8
// while bound again, then 6 once more.
TEST_F(ReactiveAssetReferenceTest, ClearingTheAssetSwitchesToTheLocalValueAndOldSubscriptionsStay) {
    number->SetValue(8);
    ReactiveAssetReference<int> reference(2);
    reference.SetAsset(number);
    std::vector<int> onAsset;
    auto subscription = reference.Subscribe([&](int value) { onAsset.push_back(value); });
    reference.SetAsset(nullptr);
    EXPECT_EQ(reference.Value(), 2);
    reference.Set(6);
    EXPECT_EQ(reference.Value(), 6);
    reference.SetAsset(number);
    EXPECT_EQ(reference.Value(), 8);
    reference.SetAsset(nullptr);
    EXPECT_EQ(reference.Value(), 6);  // the local value was kept
    // The reference is unbound by now, but the subscription made while it was bound still listens
    // to the asset. It hears 8 and 10, and never the local 2 or 6.
    number->SetValue(10);
    EXPECT_THAT(onAsset, ElementsAre(8, 10));
}

// The asset publishes pointers to Model and the subscriber takes pointers to IModel, so each value
// is converted on the way. An id of 0 would reveal a null model.
TEST_F(ReactiveAssetReferenceTest, AnInterfaceReferenceTakesAnAssetOfAClassImplementingIt) {
    auto value = std::make_shared<Model>(7);
    model->SetValue(value);
    ReactiveAssetReference<IModel> reference(model);
    EXPECT_EQ(reference.Value()->Id(), 7);
    std::vector<int> ids;
    auto subscription = reference.Subscribe([&](const std::shared_ptr<IModel>& m) { ids.push_back(m ? m->Id() : 0); });
    model->SetValue(std::make_shared<Model>(8));
    EXPECT_THAT(ids, ElementsAre(7, 8));
    // Model implements IModel, so validation keeps the binding and logs nothing.
    reference.OnValidate();
    EXPECT_EQ(reference.Asset(), model);
    EXPECT_EQ(log->Count(LogLevel::Error), 0u);
}

// The constructor accepts the int asset. Reading and subscribing then throw, and the binding stays
// until OnValidate removes it.
TEST_F(ReactiveAssetReferenceTest, ValidationClearsAnAssetOfAnUnsuitableTypeNamingBothTypes) {
    ReactiveAssetReference<IModel> reference(number);
    EXPECT_THROW((void)reference.Value(), Platform::Runtime::InvalidCastException);
    EXPECT_THROW(reference.Subscribe([](const std::shared_ptr<IModel>&) {}), Platform::Runtime::InvalidCastException);
    reference.OnValidate();
    EXPECT_EQ(reference.Asset(), nullptr);
    EXPECT_THAT(log->Messages(LogLevel::Error),
                ElementsAre("ReactiveAssetReference Halvex::ReactiveAssets::ReactiveAssetReference<Halvex::"
                            "ReactiveAssets::Testing::IModel> is bound to asset "
                            "Halvex::ReactiveAssets::IntReactiveAsset of type int but is expected to be of type "
                            "Halvex::ReactiveAssets::Testing::IModel"));
    EXPECT_FALSE(reference.TryAutoAssign());
}

// This overload returns the subscription that does the writing. The 1 arrives; after Dispose the 2
// does not, and the reference keeps its last value.
TEST_F(ReactiveAssetReferenceTest, TheStreamFormOfSetStopsWritingOnceDisposed) {
    ReactiveAssetReference<int> reference;
    auto source = std::make_shared<Platform::Reactive::Subject<int>>();
    auto following = reference.Set(Platform::Reactive::ObservablePtr<int>(source));
    source->OnNext(1);
    EXPECT_EQ(reference.Value(), 1);
    following->Dispose();
    source->OnNext(2);
    EXPECT_EQ(reference.Value(), 1);
}

TEST_F(ReactiveAssetReferenceTest, TheStreamFormOfSetFollowsOneStreamAndEndsWithTheReference) {
    auto first = std::make_shared<Platform::Reactive::Subject<int>>();
    auto second = std::make_shared<Platform::Reactive::Subject<int>>();
    // Held by pointer so the test can destroy it while the streams and the returned subscriptions
    // live on.
    auto reference = std::make_unique<ReactiveAssetReference<int>>();
    auto followingFirst = reference->Set(Platform::Reactive::ObservablePtr<int>(first));
    first->OnNext(1);
    // A second stream replaces the first, so the 2 published next on the first is dropped and the
    // value stays 1 until the second sends 3.
    auto followingSecond = reference->Set(Platform::Reactive::ObservablePtr<int>(second));
    first->OnNext(2);
    EXPECT_EQ(reference->Value(), 1);
    second->OnNext(3);
    EXPECT_EQ(reference->Value(), 3);

    // The stream publishes after the reference is gone, and the caller's
    // subscriptions may still be disposed.
    reference.reset();
    second->OnNext(4);
    first->OnNext(5);
    // The first subscription was already replaced and the second lost its reference. There is no
    // value left to compare; the test passes if these calls return normally.
    followingFirst->Dispose();
    followingSecond->Dispose();
}

}  // namespace Halvex::ReactiveAssets::Testing
