/*
 * Specifies the asset itself: a holder whose inner property is created by ResetValue and publishes
 * its value to subscribers. The first tests cover the life of that property, the order of
 * publication, and subscribers that write or reset in the middle of one. The next ones cover
 * reading and subscribing without a type or with a type argument, where value types must match
 * exactly and class types may be taken as their bases; Boxing is tested directly for the same
 * rules. The last fixture loads assets from JSON, where the load performs the reset that the other
 * tests do by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/reactive_assets/BasicReactiveAssets.h"
#include "core/reactive_assets/Boxing.h"
#include "core/reactive_assets/ReactiveAsset.h"
#include "core/reactive_assets/ReactiveAssetKinds.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadException.h"
#include "platform/reactive/Observer.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::ReactiveAssets::Testing {

using Platform::Runtime::Box;
using Platform::Runtime::InvalidCastException;
using Platform::Runtime::NullReferenceException;
using Platform::Runtime::Object;
using Platform::Runtime::ObjectPtr;
using ::testing::ElementsAre;

// Service implements this interface, which gives the tests a conversion that must work. IOther and
// Unrelated are the targets that must be refused.
class IService : public virtual Object {
public:
    virtual int Answer() const = 0;
};
class IOther : public virtual Object {};
class Service : public IService {
public:
    // The default answer serves tests that compare only the identity of the object.
    explicit Service(int answer = 42) : answer(answer) {}
    int Answer() const override { return answer; }

private:
    int answer;
};
class Unrelated : public virtual Object {};

class ServiceReactiveAsset final : public ReactiveAsset<Service> {};
// Its content type is the interface, so an observer of Service would need a downcast; the refusal
// test relies on that.
class ServiceInterfaceReactiveAsset final : public ReactiveAsset<IService> {};

template <class Asset>
std::shared_ptr<Asset> ResetAsset() {
    // The reset comes before the asset is handed out because until then it has no property, and
    // reads, writes and subscriptions throw.
    auto asset = std::make_shared<Asset>();
    asset->ResetValue();
    return asset;
}

// The asset is deliberately left without a reset. Writing and subscribing fail just as reading
// does, and an int asset throws instead of reading as zero. HasValue is the one query here that
// can be asked at this stage.
TEST(ReactiveAsset, BeforeItsFirstResetItHasNoValueAndEveryAccessFailsWithNullReference) {
    IntReactiveAsset asset;
    EXPECT_FALSE(asset.HasValue());
    EXPECT_THROW((void)asset.Value(), NullReferenceException);
    EXPECT_THROW((void)asset.GetValue(), NullReferenceException);
    EXPECT_THROW((void)asset.GetValue<int>(), NullReferenceException);
    EXPECT_THROW(asset.SetValue(1), NullReferenceException);
    EXPECT_THROW(asset.Subscribe([](int) {}), NullReferenceException);
}

// The reset gives 5, the write 9, and the second reset 5 again. With the flag off, DefaultValue
// still holds 5, but the reset now yields int's own zero and HasDefaultValue turns false.
TEST(ReactiveAsset, ResetWritesTheDefaultOnlyWhenUseDefaultValueIsSet) {
    IntReactiveAsset asset;
    asset.DefaultValue = 5;
    asset.UseDefaultValue = true;
    asset.ResetValue();
    EXPECT_EQ(asset.Value(), 5);
    EXPECT_TRUE(asset.HasDefaultValue());
    asset.SetValue(9);
    asset.ResetValue();
    EXPECT_EQ(asset.Value(), 5);

    asset.UseDefaultValue = false;
    asset.ResetValue();
    EXPECT_EQ(asset.Value(), 0);
    EXPECT_FALSE(asset.HasDefaultValue());
}

// The letter marks the subscriber and the digit the value, so one list shows both content and
// order. Each subscriber hears the current 0 on subscribing; the 3 then reaches a before b.
TEST(ReactiveAsset, PublishesTheCurrentValueOnSubscribeAndThenOnlyChangesInSubscriptionOrder) {
    auto asset = ResetAsset<IntReactiveAsset>();
    std::vector<std::string> seen;
    auto first = asset->Subscribe([&](int value) { seen.push_back("a" + std::to_string(value)); });
    EXPECT_THAT(seen, ElementsAre("a0"));  // inside the subscribe call
    auto second = asset->Subscribe([&](int value) { seen.push_back("b" + std::to_string(value)); });

    asset->SetValue(0);  // equal: nothing
    asset->SetValue(3);
    EXPECT_THAT(seen, ElementsAre("a0", "b0", "a3", "b3"));
    EXPECT_EQ(asset->Value(), 3);
}

// The listener hears 0 on subscribing. SetValue(1) reaches the writer first, which sets 2; that
// inner publication runs to its end, so the listener hears 2 before the outer one resumes and
// hands it 1. The last value heard is then older than the stored one, and a subscriber that needs
// the current value has to read the asset.
TEST(ReactiveAsset, ASubscriberWritingDuringAPublicationNestsAndTheOuterOneGoesOnWithTheOldValue) {
    auto asset = ResetAsset<IntReactiveAsset>();
    std::vector<int> second;
    auto writer = asset->Subscribe([&](int value) {
        if (value == 1) asset->SetValue(2);
    });
    auto listener = asset->Subscribe([&](int value) { second.push_back(value); });
    asset->SetValue(1);
    EXPECT_THAT(second, ElementsAre(0, 2, 1));
    EXPECT_EQ(asset->Value(), 2);
}

// A reset creates a new property and publishes nothing on the old one. The old subscriber
// therefore hears neither the return to 0 nor the 8, and stays at 7.
TEST(ReactiveAsset, AResetOrphansEarlierSubscribersWhichKeepTheirLastValue) {
    auto asset = ResetAsset<IntReactiveAsset>();
    // The asset never holds -1 here, so a subscriber that was not called at all would show up in
    // the checks.
    int before = -1;
    int after = -1;
    auto old = asset->Subscribe([&](int value) { before = value; });
    asset->SetValue(7);
    asset->ResetValue();
    auto fresh = asset->Subscribe([&](int value) { after = value; });
    asset->SetValue(8);
    EXPECT_EQ(before, 7);
    EXPECT_EQ(after, 8);
    old->Dispose();  // a subscription on a dropped property is still safe to end
}

// The reset drops a property that is still going through its subscribers, so that property has to
// live until its publication ends. The listener comes after the resetter and still receives the 1,
// while the asset already reads 0 from its new property.
TEST(ReactiveAsset, ASubscriberMayResetTheAssetDuringAPublication) {
    auto asset = ResetAsset<IntReactiveAsset>();
    std::vector<int> later;
    auto resetter = asset->Subscribe([&](int value) {
        if (value == 1) asset->ResetValue();
    });
    auto listener = asset->Subscribe([&](int value) { later.push_back(value); });
    asset->SetValue(1);
    // The publication of the dropped property finishes; the new one is quiet.
    EXPECT_THAT(later, ElementsAre(0, 1));
    EXPECT_EQ(asset->Value(), 0);
}

// Once reset, an asset of a class type has a value even though the pointer is null; HasValue does
// not test for null.
TEST(ReactiveAsset, AReferenceTypeAssetWithAnAbsentValueHasAValueOnceReset) {
    auto asset = ResetAsset<ServiceReactiveAsset>();
    EXPECT_TRUE(asset->HasValue());
    EXPECT_EQ(asset->Value(), nullptr);
    EXPECT_EQ(asset->GetValue(), nullptr);
    // The type comes from the declared content, so it is known while the value is null.
    EXPECT_EQ(asset->GetValueType(), Platform::Runtime::TypeId::Of<Service>());
}

// An int is no Object, so the untyped read wraps it in a Box<int>. A Service already is one, and
// the same instance comes back without a wrapper.
TEST(ReactiveAsset, UntypedGetValueBoxesValueTypesAndPassesObjectsThrough) {
    auto number = ResetAsset<IntReactiveAsset>();
    number->SetValue(4);
    ObjectPtr untyped = number->GetValue();
    auto* box = dynamic_cast<Box<int>*>(untyped.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Value, 4);

    auto service = ResetAsset<ServiceReactiveAsset>();
    auto value = std::make_shared<Service>();
    service->SetValue(value);
    // Both sides are compared as Object pointers, because a virtual base can lie at another
    // address than the Service that contains it.
    EXPECT_EQ(service->GetValue().get(), static_cast<Object*>(value.get()));
}

// The order of the steps matters: the asset holds null for the first checks, then a Service, then
// null again for the last one.
TEST(ReactiveAsset, GetValueWithATypeArgumentFollowsTheCastRules) {
    auto service = ResetAsset<ServiceReactiveAsset>();
    auto number = ResetAsset<IntReactiveAsset>();
    number->SetValue(6);

    // Reference targets: an absent value is absent; an interface of the
    // content works; an unrelated class does not.
    EXPECT_EQ(service->GetValue<IService>(), nullptr);
    // No exception even for an unrelated class, since there is no object to cast. The same call
    // throws below, once a Service is stored.
    EXPECT_EQ(service->GetValue<Unrelated>(), nullptr);
    auto value = std::make_shared<Service>(7);
    service->SetValue(value);
    EXPECT_EQ(service->GetValue<IService>()->Answer(), 7);
    EXPECT_EQ(service->GetValue<Object>().get(), static_cast<Object*>(value.get()));
    EXPECT_THROW((void)service->GetValue<Unrelated>(), InvalidCastException);

    // Value targets: exactly the boxed content, absent is a null reference.
    EXPECT_EQ(number->GetValue<int>(), 6);
    // There is no numeric conversion: the boxed int 6 cannot be read as a float.
    EXPECT_THROW((void)number->GetValue<float>(), InvalidCastException);
    EXPECT_THROW((void)number->GetValue<Service>(), InvalidCastException);
    // The same call fails in two ways. With a Service stored the type is wrong; with null stored
    // there is nothing to unbox, which is a null reference error.
    EXPECT_THROW((void)service->GetValue<int>(), InvalidCastException);
    service->SetValue(nullptr);
    EXPECT_THROW((void)service->GetValue<int>(), NullReferenceException);
}

// The first notification is the current null, counted in nulls. Services 1 and 2 follow, each
// converted to the interface pointer, and 3 is written after Dispose and not heard.
TEST(ReactiveAsset, SubscribeWithATypeArgumentAcceptsObserversOfTheContentOrOfItsBases) {
    auto service = ResetAsset<ServiceReactiveAsset>();
    std::vector<int> answers;
    int nulls = 0;
    // Both branches of the conditional must have type void, as push_back does, hence the cast
    // around the increment.
    auto observer = Platform::Reactive::MakeObserver<std::shared_ptr<IService>>(
        [&](const std::shared_ptr<IService>& value) { value ? answers.push_back(value->Answer()) : void(++nulls); });
    auto subscription = service->Subscribe<IService>(observer);
    service->SetValue(std::make_shared<Service>(1));
    service->SetValue(std::make_shared<Service>(2));
    subscription->Dispose();
    service->SetValue(std::make_shared<Service>(3));
    EXPECT_EQ(nulls, 1);
    EXPECT_THAT(answers, ElementsAre(1, 2));

    // The exact content type is accepted in this form too. Its one call is the current value
    // delivered on subscribing.
    int exact = 0;
    auto same = service->Subscribe<Service>(
        Platform::Reactive::MakeObserver<std::shared_ptr<Service>>([&](const std::shared_ptr<Service>&) { ++exact; }));
    EXPECT_EQ(exact, 1);
}

// The refusal depends on the types and not on the current value: the service asset holds null,
// which GetValue<Unrelated>() would accept, and the observer is still turned away.
TEST(ReactiveAsset, SubscribeWithATypeArgumentRefusesUnrelatedObservers) {
    auto service = ResetAsset<ServiceReactiveAsset>();
    auto number = ResetAsset<IntReactiveAsset>();
    auto unrelated = Platform::Reactive::MakeObserver<std::shared_ptr<Unrelated>>([](const auto&) {});
    auto floats = Platform::Reactive::MakeObserver<float>([](float) {});
    auto objects = Platform::Reactive::MakeObserver<ObjectPtr>([](const ObjectPtr&) {});
    auto derived = Platform::Reactive::MakeObserver<std::shared_ptr<Service>>([](const auto&) {});
    EXPECT_THROW(service->Subscribe<Unrelated>(unrelated), InvalidCastException);
    EXPECT_THROW(number->Subscribe<float>(floats), InvalidCastException);
    // Boxing is no conversion: an observer of objects cannot observe ints.
    EXPECT_THROW(number->Subscribe<Object>(objects), InvalidCastException);
    // An interface asset does not promise its values are of one class.
    auto interface = ResetAsset<ServiceInterfaceReactiveAsset>();
    EXPECT_THROW(interface->Subscribe<Service>(derived), InvalidCastException);
    // An absent observer is passed on and refused by the property.
    EXPECT_THROW(service->Subscribe<IService>(nullptr), Platform::Runtime::ArgumentNullException);
}

// The answer comes from the content type alone, so it works while the service asset holds null. An
// int is not assignable to Object, in line with boxing not counting as a conversion.
TEST(ReactiveAsset, ContentAssignabilityFollowsTheClassTree) {
    auto service = ResetAsset<ServiceReactiveAsset>();
    EXPECT_TRUE(service->IsValueAssignableTo<Service>());
    EXPECT_TRUE(service->IsValueAssignableTo<IService>());
    EXPECT_TRUE(service->IsValueAssignableTo<Object>());
    EXPECT_FALSE(service->IsValueAssignableTo<IOther>());
    EXPECT_FALSE(service->IsValueAssignableTo<int>());
    auto number = ResetAsset<IntReactiveAsset>();
    EXPECT_TRUE(number->IsValueAssignableTo<int>());
    EXPECT_FALSE(number->IsValueAssignableTo<float>());
    EXPECT_FALSE(number->IsValueAssignableTo<Object>());
}

TEST(Boxing, BoxesUnboxesAndTestsEachKindOfValue) {
    using Ints = Boxing<int>;
    using Services = Boxing<IService>;
    // Held keeps value types as they are, std::string included, and turns a class derived from
    // Object into a shared pointer. A change to that mapping stops the compilation here.
    static_assert(std::is_same_v<Held<int>, int>);
    static_assert(std::is_same_v<Held<IService>, std::shared_ptr<IService>>);
    static_assert(std::is_same_v<Held<std::string>, std::string>);

    ObjectPtr boxed = Ints::Box(3);
    EXPECT_TRUE(Ints::IsA(boxed));
    EXPECT_EQ(Ints::Unbox(boxed), 3);
    EXPECT_FALSE(Boxing<float>::IsA(boxed));
    // For a value type, null is not an instance and cannot be unboxed. The two exceptions keep the
    // cases apart: null reference for a missing box, invalid cast for a box of another type.
    EXPECT_FALSE(Ints::IsA(nullptr));
    EXPECT_THROW(Ints::Unbox(nullptr), NullReferenceException);
    EXPECT_THROW(Boxing<float>::Unbox(boxed), InvalidCastException);

    auto service = std::make_shared<Service>();
    // Boxing a class type passes the object itself on, so it can be tested against its real class
    // and not only against IService.
    ObjectPtr object = Services::Box(service);
    EXPECT_TRUE(Services::IsA(object));
    EXPECT_TRUE(Boxing<Service>::IsA(object));
    EXPECT_FALSE(Boxing<Unrelated>::IsA(object));
    EXPECT_FALSE(Services::IsA(nullptr));
    // Unlike int, a class type unboxes null to null without an error, although IsA has just said
    // that null is no instance.
    EXPECT_EQ(Services::Unbox(nullptr), nullptr);
    EXPECT_EQ(Services::Unbox(object).get(), static_cast<IService*>(service.get()));
    EXPECT_THROW(Services::Unbox(boxed), InvalidCastException);

    // Presence is about null and not about the default value, so 0 counts as present.
    EXPECT_TRUE(Ints::IsPresent(0));
    EXPECT_FALSE(Services::IsPresent(nullptr));
    EXPECT_EQ(Services::Type().FullName(), "Halvex::ReactiveAssets::Testing::IService");
}

class ReactiveAssetKinds : public ::testing::Test {
protected:
    // The kinds are registered before a load, because each JSON entry names its kind by a string
    // that the database must be able to find.
    ReactiveAssetKinds() { RegisterReactiveAssetKinds(database.Kinds()); }
    Platform::Assets::AssetDatabase database;
};

// No test code resets these assets; that their values can be read at all shows that the load did
// it, after the authored fields were filled in.
TEST_F(ReactiveAssetKinds, DataFilesAuthorTheFieldsAndTheLoadResetsTheValue) {
    database.LoadFromString("reactive/all.json", R"([
        {"kind": "IntReactiveAsset", "name": "Lives", "Id": "Lives", "DefaultValue": 5, "UseDefaultValue": true,
         "IsAddedToBootstrapping": true},
        {"kind": "FloatReactiveAsset", "name": "Speed", "DefaultValue": 2.5},
        {"kind": "StringReactiveAsset", "name": "Title", "Id": "Title", "DefaultValue": "Cragwight", "UseDefaultValue": true},
        {"kind": "BoolReactiveAsset", "name": "Flag", "UseDefaultValue": true, "DefaultValue": true},
        {"kind": "ObjectHashSetReactiveAsset", "name": "Set"}
    ])");
    auto lives = database.Get<IntReactiveAsset>("Lives");
    EXPECT_EQ(lives->Id, "Lives");
    EXPECT_TRUE(lives->IsAddedToBootstrapping);
    EXPECT_EQ(lives->Value(), 5);
    auto speed = database.Get<FloatReactiveAsset>("Speed");
    EXPECT_EQ(speed->Id, "");
    EXPECT_EQ(speed->Value(), 0.0f);  // a default that is not used
    EXPECT_EQ(database.Get<StringReactiveAsset>("Title")->Value(), "Cragwight");
    EXPECT_TRUE(database.Get<BoolReactiveAsset>("Flag")->Value());
    // The content is a class type, so the loaded asset has a value and that value is null.
    auto set = database.Get<ObjectHashSetReactiveAsset>("Set");
    EXPECT_TRUE(set->HasValue());
    EXPECT_EQ(set->Value(), nullptr);
}

// One entry carries three mistakes: a number as Id, a fraction for an int default and a misspelled
// field. One exception must name all three, so loading cannot stop at the first.
TEST_F(ReactiveAssetKinds, MistakesInAnAssetAreReportedWithFileAndField) {
    try {
        database.LoadFromString(
            "reactive/Lives.json",
            R"({"kind": "IntReactiveAsset", "Id": 3, "DefaultValue": 1.5, "UseDefaultValu": true})");
        FAIL() << "the load should fail";
    } catch (const Platform::Assets::AssetLoadException& error) {
        const std::string message = error.what();
        // Only the file and field prefix is compared, which leaves the rest of the message free to
        // change.
        EXPECT_THAT(message, ::testing::HasSubstr("reactive/Lives.json: Id:"));
        EXPECT_THAT(message, ::testing::HasSubstr("reactive/Lives.json: DefaultValue:"));
        EXPECT_THAT(message, ::testing::HasSubstr("UseDefaultValu"));
    }
    // A failed load leaves nothing behind in the database.
    EXPECT_EQ(database.Count(), 0u);
}

}  // namespace Halvex::ReactiveAssets::Testing
