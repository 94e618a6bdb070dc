/*
 * Checks a container that stores values under a pair of declared type and string key, from binding
 * and lookup through initialization, ticking, disposal and clearing. Service objects write each
 * lifecycle call to a shared journal, which the tests compare with the expected order. Reactive
 * assets go in through the constructor, which resets and registers them; a later Bind of a
 * registered pair writes its value into the asset. The engine fixture supplies the captured log
 * and the frame steps that drive ticking.
 */
#include "core/bootstrapping/BootstrappingContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BootstrappingTestSupport.h"
#include "core/bootstrapping/ContainerFactory.h"
#include "core/ticks/CompositeTickable.h"
#include "core/ticks/TickProvider.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex::Bootstrapping::Testing {
namespace {

using Platform::Runtime::ArgumentException;
using Platform::Runtime::InvalidCastException;
using Platform::Runtime::KeyNotFoundException;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Turns the outcome of a call into text, so whole messages can be compared. A call that returns
// normally gives "(no error)", which makes a missing exception show up as a readable mismatch.
// Anything thrown that does not derive from std::exception passes through.
template <class Call>
std::string MessageOf(Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

// GoogleTest builds a new fixture object for each test, so every test starts with its own engine
// and an empty journal.
class ContainerTest : public ::testing::Test {
protected:
    EngineFixture fixture;
    // One list shared by the services of a test, so its entries give the order of calls across
    // objects and not just within one.
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();

    std::shared_ptr<Service> MakeService(std::string name) { return std::make_shared<Service>(journal, name); }
};

TEST_F(ContainerTest, ValuesAreFoundUnderTheDeclaredTypeOnly) {
    BootstrappingContainer container;
    auto service = MakeService("a");
    // The explicit template argument decides the type half of the pair. The object is a Service,
    // but it is filed under IService.
    container.Bind<IService>(service);
    container.Bind<int>(7, "Count");

    EXPECT_EQ(container.Get<IService>(), service);
    EXPECT_EQ(container.Get<int>("Count"), 7);
    EXPECT_TRUE(container.HasValue<IService>());
    // Lookup compares declared types and does not look at what the stored object really is, so the
    // concrete class finds nothing.
    EXPECT_FALSE(container.HasValue<Service>());
    // The int sits under "Count"; asking without a key is asking for a different pair.
    EXPECT_FALSE(container.HasValue<int>());
    // No key was passed, so the expected text stops right after "key ".
    EXPECT_EQ(MessageOf([&] { container.Get<Service>(); }),
              "No value found for type Halvex::Bootstrapping::Testing::Service and key ");
    EXPECT_THROW(container.Get<Service>(), KeyNotFoundException);
    EXPECT_EQ(MessageOf([&] { container.Get<int>("Other"); }), "No value found for type int and key Other");
}

TEST_F(ContainerTest, ABoundPairCannotBeBoundAgain) {
    BootstrappingContainer container;
    auto first = MakeService("first");
    container.Bind<IService>(first, "Main");

    EXPECT_EQ(MessageOf([&] { container.Bind<IService>(MakeService("second"), "Main"); }),
              "Key Main already bound to type Halvex::Bootstrapping::Testing::IService");
    // The refusal depends on the pair being taken, not on the value offered, so null is turned
    // down as well.
    EXPECT_THROW(container.Bind<IService>(nullptr, "Main"), ArgumentException);
    // A refused Bind leaves the earlier value in place.
    EXPECT_EQ(container.Get<IService>("Main"), first);
    // The same value under another key or another type is a new pair.
    container.Bind<IService>(first, "Spare");
    container.Bind<IOtherService>(first, "Main");
    // Three pairs are bound by this test and one by the constructor, which gives 4.
    EXPECT_EQ(container.BindingCount(), 4u);  // with the CompositeTickable

    // The listing: value types by their first binding, then their keys.
    std::vector<std::string> listing;
    for (const auto& entry : container.Bindings()) listing.push_back(entry.Type.Name() + " " + entry.Key);
    // The listing uses short type names, while the error messages above carry the full namespace.
    EXPECT_EQ(listing, (std::vector<std::string>{"CompositeTickable ", "IService Main", "IService Spare",
                                                 "IOtherService Main"}));
}

TEST_F(ContainerTest, AbsentValuesAreBoundListedButNotTyped) {
    BootstrappingContainer container;
    container.Bind<IService>(nullptr, "Empty");
    container.Bind<IService>(MakeService("a"), "A");

    // Null is a bound value like any other here: Get returns it instead of throwing as it does for
    // an unbound pair.
    EXPECT_EQ(container.Get<IService>("Empty"), nullptr);
    std::vector<std::shared_ptr<IService>> all = container.GetAll<IService>();
    // ASSERT rather than EXPECT, because the next lines index into the vector and must not run if
    // it is shorter.
    ASSERT_EQ(all.size(), 2u);
    // "Empty" was bound before "A", so the null comes first; the list follows binding order and
    // not the alphabet.
    EXPECT_EQ(all[0], nullptr);
    EXPECT_EQ(all[1]->Name(), "a");
    // This search looks at the object behind each pointer. Null has no object to look at, so only
    // one of the two bindings is found.
    EXPECT_EQ(container.GetAllOfType<IService>().size(), 1u);
    EXPECT_THAT(container.GetAll<IOtherService>(), IsEmpty());
}

TEST_F(ContainerTest, GetAllOfTypeFollowsBindingOrderOncePerPair) {
    BootstrappingContainer container;
    auto a = MakeService("a");
    auto b = MakeService("b");
    auto c = MakeService("c");
    container.Bind<IService>(a, "x");
    container.Bind<IOtherService>(b);
    container.Bind<IService>(c, "y");  // joins its type, which was first bound before IOtherService
    container.Bind<IOtherService>(a, "again");

    std::vector<std::string> names;
    for (const auto& service : container.GetAllOfType<IService>()) names.push_back(service->Name());
    // Pairs are walked grouped by declared type: IService gives a and c, then IOtherService gives
    // b and a. The declared type does not filter, since b is bound as IOtherService only and still
    // counts as an IService. The object a is listed twice because it was bound twice.
    EXPECT_THAT(names, ElementsAre("a", "c", "b", "a"));

    // Value types are found by their exact boxed type.
    container.Bind<int>(1, "one");
    container.Bind<float>(2.0f);
    EXPECT_THAT(container.GetAllOfType<int>(), ElementsAre(1));
}

TEST_F(ContainerTest, GetAllWithIdIsACopyInKeyOrder) {
    BootstrappingContainer container;
    // The extra parentheses keep the comma between the template arguments from being read as a
    // separator of macro arguments.
    EXPECT_EQ((container.GetAllWithId<std::string, int>().Size()), 0u);

    container.Bind<int>(10, "GlobalIncome");
    container.Bind<int>(20, "MinerSpeed");
    auto map = container.GetAllWithId<std::string, int>();
    // Bound after the map was taken. The map keeps its two entries and finds nothing under this
    // key, so callers holding one have to ask again to see new bindings.
    container.Bind<int>(30, "CollectorSpeed");

    ASSERT_EQ(map.Size(), 2u);
    EXPECT_EQ(*map.Find("GlobalIncome"), 10);
    EXPECT_EQ(*map.Find("MinerSpeed"), 20);
    EXPECT_EQ(map.Find("CollectorSpeed"), nullptr);
    EXPECT_EQ(map.begin()->first, "GlobalIncome");
    // Keys are strings, so asking for the map with int keys is a failed cast and not an empty
    // result.
    EXPECT_THROW((container.GetAllWithId<int, int>()), InvalidCastException);
}

TEST_F(ContainerTest, AssetsArePreBoundRegisteredAndWrittenByBinding) {
    auto withDefault = MakeAsset<IntAsset>("Lives");
    // With this flag set, the constructor binds the default value to the asset's pair, here int
    // and "Lives".
    withDefault->UseDefaultValue = true;
    withDefault->DefaultValue = 5;
    auto serviceAsset = MakeAsset<ServiceReactiveAsset>("");
    // The same id with another value type forms another pair, so this asset does not clash with
    // the int one.
    auto sameIdOtherType = MakeAsset<BoolAsset>("Lives");
    std::vector<BootstrappingContainer::AssetPtr> assets{withDefault, serviceAsset, sameIdOtherType};
    BootstrappingContainer container(assets);

    // Pre-bound before the CompositeTickable; only assets with a default.
    EXPECT_EQ(container.Get<int>("Lives"), 5);
    // The bool asset is registered but has no default, and registration alone does not count as a
    // bound value.
    EXPECT_FALSE(container.HasValue<bool>("Lives"));
    // The pre-bound default already holds the pair, so 6 is refused and the asset keeps its 5.
    EXPECT_EQ(MessageOf([&] { container.Bind<int>(6, "Lives"); }), "Key Lives already bound to type int");
    EXPECT_EQ(withDefault->Value(), 5);

    std::vector<std::string> seen;
    // Subscribing reports the current value at once, which is why "null" is seen before anything
    // is bound.
    auto subscription = serviceAsset->Subscribe(
        [&](const std::shared_ptr<IService>& service) { seen.push_back(service ? service->Name() : "null"); });
    container.Bind<IService>(MakeService("published"));
    EXPECT_THAT(seen, ElementsAre("null", "published"));

    EXPECT_EQ((container.GetReactiveAsset<ServiceReactiveAsset, IService>()), serviceAsset);
    // The pair is registered, but its asset is not an IntAsset, so the cast fails. An unregistered
    // pair gives the not-found message instead, as the next check shows.
    EXPECT_THROW((container.GetReactiveAsset<IntAsset, IService>()), InvalidCastException);
    EXPECT_EQ(MessageOf([&] { container.GetReactiveAsset<ServiceReactiveAsset, IOtherService>(); }),
              "No value found for type Halvex::Bootstrapping::Testing::IOtherService and key ");
    EXPECT_EQ((container.GetAllReactiveAssets<ReactiveAssets::ReadOnlyReactiveAsset<>, int>().size()), 1u);
    // Asset class and value type both have to match. The only int asset is an IntAsset, so the
    // result is empty, with no exception for the mismatch.
    EXPECT_THAT((container.GetAllReactiveAssets<BoolAsset, int>()), IsEmpty());
}

TEST_F(ContainerTest, BuildingResetsTheAssetsAndRefusesDuplicates) {
    auto asset = MakeAsset<IntAsset>("Score");
    asset->ResetValue();
    asset->SetValue(42);
    std::vector<BootstrappingContainer::AssetPtr> one{asset};
    BootstrappingContainer container(one);
    // Construction reset the asset: the 42 set beforehand is gone and the int is back at 0.
    EXPECT_EQ(asset->Value(), 0);

    auto twin = MakeAsset<IntAsset>("Score");
    std::vector<BootstrappingContainer::AssetPtr> twins{asset, twin};
    // Braces are needed here. With parentheses the statement would declare a variable named twins,
    // built without any assets, and nothing would throw.
    EXPECT_THROW(BootstrappingContainer{twins}, ArgumentException);
    twin->UseDefaultValue = true;  // fails at the pre-binding then
    EXPECT_THROW(BootstrappingContainer{twins}, ArgumentException);
    // A null entry in the asset list is refused with the same exception type as a duplicate.
    std::vector<BootstrappingContainer::AssetPtr> withHole{asset, nullptr};
    EXPECT_THROW(BootstrappingContainer{withHole}, ArgumentException);
}

TEST_F(ContainerTest, LiveViewsFollowLaterBindings) {
    auto asset = MakeAsset<ServiceReactiveAsset>("Registered");
    std::vector<BootstrappingContainer::AssetPtr> assets{asset};
    BootstrappingContainer container(assets);

    // A view can be taken before its pair is bound. It holds null until Bind supplies the value
    // and then notifies its subscribers.
    auto view = container.GetAsReadOnlyReactiveProperty<IService>("Later");
    EXPECT_EQ(view->Value(), nullptr);
    // Asking again for the same pair returns the same view object, so all its users share one
    // source.
    EXPECT_EQ(container.GetAsReadOnlyReactiveProperty<IService>("Later"), view);
    std::vector<std::string> seen;
    auto subscription = view->Subscribe(
        [&](const std::shared_ptr<IService>& service) { seen.push_back(service ? service->Name() : "null"); });
    container.Bind<IService>(MakeService("late"), "Later");
    EXPECT_THAT(seen, ElementsAre("null", "late"));

    // A registered asset's pair is served by the asset itself.
    auto assetView = container.GetAsReadOnlyReactiveProperty<IService>("Registered");
    // The view comes back as a property interface, so it is cast to the asset class before the two
    // addresses are compared.
    EXPECT_EQ(dynamic_cast<ServiceReactiveAsset*>(assetView.get()), asset.get());

    // A view asked for after the binding starts from the bound value.
    container.Bind<int>(3, "Bound");
    EXPECT_EQ(container.GetAsReadOnlyReactiveProperty<int>("Bound")->Value(), 3);
    auto intView = container.GetAsReadOnlyReactiveProperty<int>("Unbound");
    // An unbound int view reads 0, the same as one bound to zero. Code that has to tell them apart
    // needs HasValue.
    EXPECT_EQ(intView->Value(), 0);
    container.Bind<int>(9, "Unbound");
    EXPECT_EQ(intView->Value(), 9);
}

// Reads a value through the inherited Get, which works only once Bind has handed the factory its
// container.
class ProbeFactory : public ContainerFactory {
public:
    int CountFromContainer() const { return Get<int>("Count"); }
};

TEST_F(ContainerTest, BindingAFactoryHandsItTheContainer) {
    BootstrappingContainer container;
    auto factory = std::make_shared<ProbeFactory>();
    // Without a container the lookup fails as an invalid operation, which is distinct from a
    // missing key.
    EXPECT_THROW(factory->CountFromContainer(), Platform::Runtime::InvalidOperationException);
    container.Bind<ProbeFactory>(factory);
    // Bound after the factory and still found, since the factory looks the value up at the time of
    // the call.
    container.Bind<int>(4, "Count");
    EXPECT_EQ(factory->Container(), &container);
    EXPECT_EQ(factory->CountFromContainer(), 4);
}

TEST_F(ContainerTest, InitializationRunsEarlyFirstInBindingOrderOncePerPair) {
    BootstrappingContainer container;
    int raised = 0;
    auto registration = container.OnInitialize().Add([&] { ++raised; });
    auto twice = MakeService("twice");
    container.Bind<IService>(twice);
    container.Bind<IService>(std::make_shared<EarlyService>(journal), "early");
    container.Bind<IOtherService>(twice);
    container.Bind<IService>(MakeService("last"), "last");

    container.InitializeBoundObjects();

    EXPECT_EQ(raised, 1);
    // The early phase runs over the bound objects before the first Initialize, so "early" leads
    // although it was bound second. The second phase then walks IService in binding order (twice,
    // early, last) and after it IOtherService. "last" was bound after the IOtherService pair but
    // joins the earlier group. An object under two pairs is initialized twice and has to cope with
    // that.
    EXPECT_THAT(*journal, ElementsAre("EarlyInitialize early", "Initialize twice", "Initialize early",
                                      "Initialize last", "Initialize twice"));
}

// Fails in Initialize but counts its disposals, so a test can see whether an object that never
// finished initializing is left alone.
class ThrowingInitializable : public IInitializable, public Platform::Runtime::IDisposable {
public:
    void Initialize() override { throw std::runtime_error("cannot initialize"); }
    void Dispose() override { ++disposeCount; }
    int disposeCount = 0;
};

TEST_F(ContainerTest, DisposalSkipsTheUninitializedAndSurvivesErrors) {
    BootstrappingContainer container;
    auto first = MakeService("first");
    auto failing = std::make_shared<ThrowingInitializable>();
    auto never = MakeService("never");
    auto plain = std::make_shared<PlainDisposable>();
    container.Bind<IService>(first, "first");
    container.Bind<ThrowingInitializable>(failing);
    container.Bind<IOtherService>(never);  // a type first bound after the thrower
    container.Bind<PlainDisposable>(plain);

    // The exception reaches the caller and ends the run, so "never", whose type comes after the
    // thrower's, gets no Initialize.
    EXPECT_THROW(container.InitializeBoundObjects(), std::runtime_error);
    // Drops the "Initialize first" entry, leaving only what disposal writes.
    journal->clear();
    container.DisposeBoundObjects();

    // "first" got its Initialize; the thrower and "never" did not.
    EXPECT_THAT(*journal, ElementsAre("Dispose first"));
    EXPECT_EQ(failing->disposeCount, 0);
    // This object has no Initialize to miss, so it is disposed even though initialization broke
    // off.
    EXPECT_EQ(plain->disposeCount, 1);
}

TEST_F(ContainerTest, AThrowingDisposalIsLoggedAndTheNextIsStillDisposed) {
    BootstrappingContainer container;
    auto broken = MakeService("broken");
    broken->throwOnDispose = true;
    auto next = MakeService("next");
    container.Bind<IService>(broken, "broken");
    container.Bind<IService>(next, "next");
    container.Bind<IOtherService>(next);  // disposed once per pair
    int raised = 0;
    auto registration = container.OnDispose().Add([&] { ++raised; });
    // Needed before disposal: a Service is initializable, and disposal skips such objects until
    // they have been initialized.
    container.InitializeBoundObjects();
    journal->clear();

    container.DisposeBoundObjects();

    EXPECT_EQ(raised, 1);
    // "Dispose broken" is there because Service writes its entry before it throws. The throw did
    // not stop the walk, so next is disposed for both of its pairs.
    EXPECT_THAT(*journal, ElementsAre("Dispose broken", "Dispose next", "Dispose next"));
    // Stops the test here if nothing was logged, since back() on an empty vector is undefined.
    ASSERT_EQ(fixture.log->Count(Platform::Engine::LogLevel::Exception), 1u);
    const auto& entry = fixture.log->Entries().back();
    EXPECT_THAT(entry.Message, HasSubstr("Error disposing Halvex::Bootstrapping::Testing::Service"));
    EXPECT_THAT(entry.Message, HasSubstr("dispose of broken failed"));
    try {
        // The log entry keeps the exception as a std::exception_ptr, and rethrowing it is the way
        // to reach its type. The wrapper's own text names the class being disposed; the original
        // error hangs below it as the inner exception.
        std::rethrow_exception(entry.Error);
    } catch (const Platform::Runtime::Exception& e) {
        EXPECT_STREQ(e.what(), "Error disposing Halvex::Bootstrapping::Testing::Service");
        EXPECT_TRUE(e.InnerException());
    }
}

TEST_F(ContainerTest, PrimitivePropertiesAreNeverDisposed) {
    using Platform::Reactive::ReactiveProperty;
    BootstrappingContainer container;
    auto flag = std::make_shared<ReactiveProperty<bool>>(true);
    auto count = std::make_shared<ReactiveProperty<int>>(1);
    auto ratio = std::make_shared<ReactiveProperty<float>>(0.5f);
    auto text = std::make_shared<ReactiveProperty<std::string>>("x");
    // The contrast case: bool, int, float and string properties survive disposal, while a double
    // property does not. The exemption goes by value type and not by being a reactive property.
    auto precise = std::make_shared<ReactiveProperty<double>>(0.25);
    container.Bind<Platform::Reactive::IReactiveProperty<bool>>(flag);
    container.Bind<Platform::Reactive::IReactiveProperty<int>>(count);
    container.Bind<Platform::Reactive::IReactiveProperty<float>>(ratio);
    container.Bind<Platform::Reactive::IReactiveProperty<std::string>>(text);
    container.Bind<Platform::Reactive::IReactiveProperty<double>>(precise);

    // No initialization comes first, and the double property is disposed all the same.
    container.DisposeBoundObjects();

    EXPECT_FALSE(flag->IsDisposed());
    EXPECT_FALSE(count->IsDisposed());
    EXPECT_FALSE(ratio->IsDisposed());
    EXPECT_FALSE(text->IsDisposed());
    EXPECT_TRUE(precise->IsDisposed());
}

TEST_F(ContainerTest, TheTickProviderTicksEveryBoundTickableUntilDisposed) {
    BootstrappingContainer container;
    auto tickable = std::make_shared<CountingTickable>();
    container.Bind<Ticks::ITickable>(tickable);
    container.Bind<CountingTickable>(tickable, "again");

    // The provider is installed after the tickables are bound, and the call itself binds a
    // TickProvider that can be looked up by its type.
    container.InstallTickProvider();
    auto composite = container.Get<Ticks::CompositeTickable>();
    EXPECT_EQ(composite->Count(), 1u);  // not itself, and the tickable once
    EXPECT_FALSE(composite->Contains(composite.get()));
    auto provider = container.Get<Ticks::TickProvider>();
    EXPECT_TRUE(provider->Composite().Contains(composite.get()));

    fixture.Steps(1, 0.25f);
    EXPECT_EQ(tickable->ticks, 0);  // not before it is initialized
    container.InitializeBoundObjects();
    fixture.Steps(2, 0.25f);
    // Two steps give two ticks, not four: the composite holds the tickable once although it is
    // bound under two pairs.
    EXPECT_EQ(tickable->ticks, 2);
    EXPECT_FLOAT_EQ(tickable->lastDelta, 0.25f);

    container.DisposeBoundObjects();
    // Steps after disposal no longer reach the tickable, so the count stays at 2.
    fixture.Steps(2, 0.25f);
    EXPECT_EQ(tickable->ticks, 2);
    EXPECT_EQ(tickable->disposeCount, 2);  // a plain disposable, bound under two pairs
}

TEST_F(ContainerTest, ClearKeepsOnlyTheAssetRegistry) {
    auto asset = MakeAsset<IntAsset>("Score");
    std::vector<BootstrappingContainer::AssetPtr> assets{asset};
    BootstrappingContainer container(assets);
    // Possible only because the asset has no default; with one, the constructor would already have
    // taken this pair.
    container.Bind<int>(1, "Score");
    auto view = container.GetAsReadOnlyReactiveProperty<int>("View");

    container.Clear();

    // Clear also removes the CompositeTickable that the constructor bound, so a cleared container
    // is not the same as a new one.
    EXPECT_EQ(container.BindingCount(), 0u);
    EXPECT_FALSE(container.HasValue<Ticks::CompositeTickable>());
    EXPECT_EQ((container.GetReactiveAsset<IntAsset, int>("Score")), asset);
    // Cached views are dropped and a new one is made. The local variable keeps the old view alive,
    // so the two cannot share an address by chance.
    EXPECT_NE(container.GetAsReadOnlyReactiveProperty<int>("View"), view);
    container.Bind<int>(2, "Score");  // the pair is free again
    // The asset is still registered, so the new binding is written into it as before.
    EXPECT_EQ(asset->Value(), 2);
}

}  // namespace
}  // namespace Halvex::Bootstrapping::Testing
