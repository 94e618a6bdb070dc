/*
 * Keeps a start-up run's services in maps from type to key to value and drives their shared life:
 * filling from assets, ticking, initialization and disposal. The Store and Find helpers work on
 * untyped objects, and the header's templates add the types around them. Initialization records
 * the objects it has finished, and disposal reads that record to decide what to skip. The tick
 * provider therefore has to be installed before the initialization pass that starts it, and
 * disposal has to run before Clear empties the maps.
 */
#include "core/bootstrapping/BootstrappingContainer.h"

#include <exception>
#include <string>

#include "core/bootstrapping/ContainerFactory.h"
#include "core/lifecycle/IEarlyInitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "core/ticks/CompositeTickable.h"
#include "core/ticks/TickProvider.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Bootstrapping {

using Platform::Runtime::ArgumentException;
using Platform::Runtime::ArgumentNullException;
using Platform::Runtime::FullNameOf;
using Platform::Runtime::InvalidCastException;
using Platform::Runtime::KeyNotFoundException;
using Platform::Runtime::Object;
using Platform::Runtime::TypeId;

namespace {

// Observable properties of the plain types are shared state handed around
// by value (flags, counters); whoever made them disposes them, never the
// container.
bool IsPrimitiveProperty(const Object& value) {
    using Platform::Reactive::ReactiveProperty;
    // The value type must match exactly: a property of double, for instance, passes none of these
    // casts and is disposed like other objects.
    return dynamic_cast<const ReactiveProperty<bool>*>(&value) != nullptr ||
           dynamic_cast<const ReactiveProperty<std::int32_t>*>(&value) != nullptr ||
           dynamic_cast<const ReactiveProperty<float>*>(&value) != nullptr ||
           dynamic_cast<const ReactiveProperty<std::string>*>(&value) != nullptr;
}

}  // namespace

BootstrappingContainer::BootstrappingContainer(std::span<const AssetPtr> assets) {
    for (std::size_t index = 0; index < assets.size(); ++index) {
        const AssetPtr& asset = assets[index];
        if (!asset) {
            throw ArgumentNullException("The reactive asset list has no asset at index " + std::to_string(index));
        }
        // Reset before the default is read below, so the pre-bound value is the one the asset
        // holds after its reset.
        asset->ResetValue();
        const TypeId type = asset->GetValueType();
        const std::string& id = asset->Id;
        // A lambda, so the message is built only on failure; both duplicate checks below share it.
        auto duplicate = [&] {
            return ArgumentException("An item with the same key has already been added. Key: " + id + " (asset '" +
                                     asset->Name() + "' of " + type.FullName() + ")");
        };
        if (asset->HasDefaultValue()) {
            // A pre-binding writes no asset and hands no container over.
            Keyed& keyed = bindings.GetOrAdd(type, [] { return Keyed(); });
            if (!keyed.TryAdd(id, asset->GetValue()).second) throw duplicate();
        }
        KeyedAssets& registered = reactiveAssets.GetOrAdd(type, [] { return KeyedAssets(); });
        // Catches duplicates the check above can't see: if the first of two assets with the same
        // type and Id has a default and the second has none, the second never reaches the bindings
        // and fails here.
        if (!registered.TryAdd(id, asset).second) throw duplicate();
        // The asset serves as its own live view. The result is ignored because the check just
        // above has already ruled out a second asset for this pair.
        reactiveProperties.GetOrAdd(type, [] { return Keyed(); }).TryAdd(id, asset);
    }
    Bind<Ticks::CompositeTickable>(std::make_shared<Ticks::CompositeTickable>());
}

// Only releases references: it raises no OnDispose and disposes no bound object, so
// DisposeBoundObjects must be called explicitly.
BootstrappingContainer::~BootstrappingContainer() = default;

// TryAdd would silently keep an existing value, so the caller must check the pair first, as Bind
// does.
void BootstrappingContainer::Store(TypeId type, std::string_view key, ObjectPtr value) {
    bindings.GetOrAdd(type, [] { return Keyed(); }).TryAdd(std::string(key), std::move(value));
}

// Null means the pair is unbound, while a pointer to an empty ObjectPtr means null was bound; Bind
// and HasValue rely on the difference. The pointer leads into the map's storage, so don't keep it
// across a later insertion.
const BootstrappingContainer::ObjectPtr* BootstrappingContainer::FindBinding(TypeId type, std::string_view key) const {
    const Keyed* keyed = bindings.Find(type);
    return keyed == nullptr ? nullptr : keyed->Find(key);
}

const BootstrappingContainer::AssetPtr* BootstrappingContainer::FindRegisteredAsset(TypeId type,
                                                                                    std::string_view key) const {
    const KeyedAssets* keyed = reactiveAssets.Find(type);
    return keyed == nullptr ? nullptr : keyed->Find(key);
}

Object* BootstrappingContainer::FindAsset(TypeId type, std::string_view key) const {
    const AssetPtr* asset = FindRegisteredAsset(type, key);
    return asset == nullptr ? nullptr : asset->get();
}

// For a registered pair this starts out as the same object FindAsset returns. After Clear the
// views are gone but the registry stays, so Bind needs both lookups.
Object* BootstrappingContainer::FindView(TypeId type, std::string_view key) const {
    const Keyed* keyed = reactiveProperties.Find(type);
    const ObjectPtr* view = keyed == nullptr ? nullptr : keyed->Find(key);
    return view == nullptr ? nullptr : view->get();
}

void BootstrappingContainer::HandContainerTo(const ObjectPtr& value) {
    // A null value or another class yields null here and is passed over. The factory receives a
    // raw pointer and must not use it once the container is destroyed.
    if (auto* factory = dynamic_cast<ContainerFactory*>(value.get())) factory->SetContainer(this);
}

void BootstrappingContainer::InitializeBoundObjects() {
    onInitialize.Raise();
    // Each loop walks its own snapshot. An object bound during this pass misses EarlyInitialize
    // but is found by the second query; one bound during the second pass gets neither call.
    for (const auto& early : GetAllOfType<IEarlyInitializable>()) {
        early->EarlyInitialize();
        // Recorded only after the call returns, so an object whose call throws counts as not
        // initialized and the disposal pass leaves it out.
        earlyInitialized.insert(early.get());
    }
    for (const auto& initializable : GetAllOfType<IInitializable>()) {
        initializable->Initialize();
        initialized.insert(initializable.get());
    }
}

void BootstrappingContainer::DisposeBoundObjects() {
    onDispose.Raise();
    // A snapshot: a disposal that binds or clears must not move the pass.
    for (const auto& disposable : GetAllOfType<Platform::Runtime::IDisposable>()) {
        if (IsPrimitiveProperty(*disposable)) continue;
        auto* initializable = dynamic_cast<const IInitializable*>(disposable.get());
        // An object with both interfaces must be in both records: if its early call succeeded but
        // Initialize threw, it is skipped here.
        if (initializable != nullptr && !initialized.contains(initializable)) continue;
        auto* early = dynamic_cast<const IEarlyInitializable*>(disposable.get());
        if (early != nullptr && !earlyInitialized.contains(early)) continue;
        try {
            disposable->Dispose();
        } catch (...) {
            // The current exception has to be captured inside this handler; it becomes the inner
            // error of the logged one.
            auto wrapped = std::make_exception_ptr(Platform::Runtime::Exception(
                "Error disposing " + FullNameOf(typeid(*disposable)), std::current_exception()));
            Platform::Engine::Engine::RequireCurrent().Log().Exception(wrapped);
        }
    }
}

// Call this once per container, after the tickables are bound and before Clear. Tickables bound
// later are not picked up, and a second call fails at the Bind below because the provider's pair
// is taken.
void BootstrappingContainer::InstallTickProvider() {
    // Bound by the constructor and never rebound, so it is always present.
    std::shared_ptr<Ticks::CompositeTickable> composite = Get<Ticks::CompositeTickable>();
    for (const auto& tickable : GetAllOfType<Ticks::ITickable>()) {
        // Compared by address, since the composite is itself among the bound tickables and would
        // otherwise become its own member.
        if (tickable.get() != composite.get()) composite->Add(tickable);
    }
    const Ticks::TickProvider::Member members[] = {std::move(composite)};
    Bind<Ticks::TickProvider>(std::make_shared<Ticks::TickProvider>(members));
}

// Disposes nothing. Live views already handed out survive with their holders, but later binds no
// longer write to them unless they are registered assets.
void BootstrappingContainer::Clear() {
    bindings.Clear();
    reactiveProperties.Clear();
    initialized.clear();
}

// Counts pairs, not distinct objects, and includes bound nulls: keys "x" and "y" under one type
// and "z" under another give 3, even if all three hold the same object.
std::size_t BootstrappingContainer::BindingCount() const {
    std::size_t count = 0;
    for (const auto& [type, keyed] : bindings) count += keyed.Size();
    return count;
}

std::vector<BootstrappingContainer::BindingEntry> BootstrappingContainer::Bindings() const {
    std::vector<BindingEntry> entries;
    entries.reserve(BindingCount());
    for (const auto& [type, keyed] : bindings) {
        for (const auto& [key, value] : keyed) entries.push_back({type, key});
    }
    return entries;
}

void BootstrappingContainer::ThrowAlreadyBound(TypeId type, std::string_view key) {
    throw ArgumentException("Key " + std::string(key) + " already bound to type " + type.FullName());
}

void BootstrappingContainer::ThrowNotFound(TypeId type, std::string_view key) {
    throw KeyNotFoundException("No value found for type " + type.FullName() + " and key " + std::string(key));
}

// Taking the asset by reference lets typeid name its run-time class, so the message shows what is
// really registered beside the type asked for.
void BootstrappingContainer::ThrowAssetCast(const Object& asset, TypeId wanted) {
    throw InvalidCastException("Unable to cast object of type '" + FullNameOf(typeid(asset)) + "' to type '" +
                               wanted.FullName() + "'.");
}

// Reached both from Bind, when the target is not writable as the value type, and from a request
// for a live view that is not readable as it.
void BootstrappingContainer::ThrowViewCast(const Object& view, TypeId valueType) {
    throw InvalidCastException("The observable of type '" + FullNameOf(typeid(view)) +
                               "' is not a property of the value type '" + valueType.FullName() + "'.");
}

void BootstrappingContainer::ThrowKeyNotConvertible(TypeId keyType) {
    throw InvalidCastException("Unable to cast a key of type 'std::string' to type '" + keyType.FullName() + "'.");
}

}  // namespace Halvex::Bootstrapping
