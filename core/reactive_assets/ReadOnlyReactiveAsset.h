#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/reactive_assets/Boxing.h"
#include "platform/assets/Asset.h"
#include "platform/reactive/IObservable.h"
#include "platform/reactive/IObserver.h"
#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeName.h"

// Reactive assets:
// Assets. `ReadOnlyReactiveAsset<>` (that is, `ReadOnlyReactiveAsset<void>`)
// is the untyped asset the container handles; `ReadOnlyReactiveAsset<V>` is a
// read-only observable property of `Held<V>`; `ReactiveAsset<V>` owns the
// property and is writable. Concrete assets are empty subclasses registered as
// asset-database kinds under their class names (`RegisterReactiveAssetKinds`,
// `RegisterTickAssetKinds`); a data file authors `Id`, `IsAddedToBootstrapping`,
// `DefaultValue` (when the field reader can read `Held<V>`; colours and vectors
// as `{"r":..,"g":..,"b":..,"a":..}` and `{"x":..,"y":..}` with every field
// required) and `UseDefaultValue`. The database's load notification (`OnLoaded`) resets the
// value. A reset replaces the property without completing it, so earlier
// subscribers are orphaned; the replaced property stays alive until its own
// publication ends, so a subscriber may reset the asset while it is told.
//
// `Subscribe<TOut>` and `IsValueAssignableTo<TOut>` accept a base class or
// interface of a reference content. The two types meet only through a virtual
// call (the asset knows its content, the caller the target), so the asset
// throws a null pointer of its content class and the caller's handler of
// `TOut*` decides: exception matching is the language's one portable run-time
// upcast test. It runs at subscribe and validation time only, never per value;
// the exact content type takes a direct path without it.
//
// The particle-system asset of the library waits for that engine type.

namespace Platform::Assets {
class FieldReader;
}

namespace Halvex::ReactiveAssets {

// `ReadOnlyReactiveAsset<>` is the untyped asset through which the container
// handles assets of every value type; `ReadOnlyReactiveAsset<V>` is the typed
// one, a read-only observable property of V's held values (see Boxing).
template <class V = void>
class ReadOnlyReactiveAsset;

// An editor-authored asset with a string Id that owns one observable value.
// The asset database creates it from its data file, reads its fields and then
// tells it it was loaded, which resets its value.
template <>
class ReadOnlyReactiveAsset<void> : public Platform::Assets::Asset {
public:
    // The key under which the container registers the asset and binds its
    // value; "" is the unkeyed binding. Assets of different value types may
    // share an Id.
    std::string Id;
    // Editor bookkeeping; nothing reads it at run time.
    bool IsAddedToBootstrapping = false;

    // The current value as an untyped object (value types boxed, an absent
    // reference as null). NullReferenceException before the first reset.
    virtual Platform::Runtime::ObjectPtr GetValue() const = 0;

    // The current value as a TOut (Boxing<TOut>::Unbox rules): for a
    // reference TOut an absent value is absent and a value that is not a TOut
    // throws InvalidCastException; a value TOut must be exactly the content
    // (InvalidCastException), and an absent value throws
    // NullReferenceException.
    template <class TOut>
    Held<TOut> GetValue() const;

    // Whether the asset holds an observable value (false before the first
    // reset).
    virtual bool HasValue() const = 0;

    // Subscribes an observer of TOut: TOut must be the content type or, for
    // a reference content, a base class or interface of it; anything else
    // throws InvalidCastException. The observer receives the current value
    // inside the call. An absent observer is passed on (and refused by the
    // property with ArgumentNullException).
    template <class TOut>
    Platform::Reactive::DisposablePtr Subscribe(std::shared_ptr<Platform::Reactive::IObserver<Held<TOut>>> observer);

    // The content type V.
    virtual Platform::Runtime::TypeId GetValueType() const = 0;

    // Whether a value of the content type can be used as a TOut: TOut is the
    // content type, or a reference content derives from TOut.
    template <class TOut>
    bool IsValueAssignableTo() const;

    // Replaces the observable value with a fresh one.
    virtual void ResetValue() = 0;

    // Whether the container pre-binds the asset's value when it is built.
    virtual bool HasDefaultValue() const = 0;

    // Reads "Id" and "IsAddedToBootstrapping".
    void Read(Platform::Assets::FieldReader& reader) override;
    // The load notification: every load resets the value.
    void OnLoaded() override { ResetValue(); }

protected:
    using PointerThrower = void (*)();
    // A function that throws a null pointer of the content class (reference
    // contents) or returns (value contents); feeds
    // IsThrownPointerConvertibleTo.
    virtual PointerThrower ContentPointerThrower() const = 0;
    // Subscribes an observer of untyped values: each value is passed as its
    // untyped form. Used for observers of a base class of the content.
    virtual Platform::Reactive::DisposablePtr SubscribeUntyped(
        std::shared_ptr<Platform::Reactive::IObserver<Platform::Runtime::ObjectPtr>> observer) = 0;
};

// The typed read-only asset: a read-only observable property of V.
template <class V>
class ReadOnlyReactiveAsset : public ReadOnlyReactiveAsset<void>,
                              public virtual Platform::Reactive::IReadOnlyReactiveProperty<Held<V>> {
public:
    using ValueType = Held<V>;

    // Both bases answer the same questions; these are the asset's.
    using ReadOnlyReactiveAsset<void>::GetValue;
    using ReadOnlyReactiveAsset<void>::Subscribe;
    using Platform::Reactive::IObservable<Held<V>>::Subscribe;
    bool HasValue() const override = 0;

    // The current value. NullReferenceException before the first reset.
    Held<V> Value() const override = 0;

    Platform::Runtime::ObjectPtr GetValue() const override { return Boxing<V>::Box(Value()); }
    Platform::Runtime::TypeId GetValueType() const override { return Boxing<V>::Type(); }

protected:
    PointerThrower ContentPointerThrower() const override {
        if constexpr (Boxing<V>::IsClassType) {
            return &ThrowNullPointerOf<V>;
        } else {
            return &NoPointer;
        }
    }

    Platform::Reactive::DisposablePtr SubscribeUntyped(
        std::shared_ptr<Platform::Reactive::IObserver<Platform::Runtime::ObjectPtr>> observer) override {
        if (!observer) return this->Subscribe(std::shared_ptr<Platform::Reactive::IObserver<Held<V>>>());
        return this->Subscribe(std::make_shared<BoxingObserver>(std::move(observer)));
    }

private:
    static void NoPointer() {}

    class BoxingObserver final : public Platform::Reactive::IObserver<Held<V>> {
    public:
        explicit BoxingObserver(std::shared_ptr<Platform::Reactive::IObserver<Platform::Runtime::ObjectPtr>> target)
            : target(std::move(target)) {}
        void OnNext(const Held<V>& value) override { target->OnNext(Boxing<V>::Box(value)); }
        void OnError(std::exception_ptr error) override { target->OnError(std::move(error)); }
        void OnCompleted() override { target->OnCompleted(); }

    private:
        std::shared_ptr<Platform::Reactive::IObserver<Platform::Runtime::ObjectPtr>> target;
    };
};

// --- Untyped operations that need the typed asset ---

template <class TOut>
Held<TOut> ReadOnlyReactiveAsset<void>::GetValue() const {
    // Same content type: the value itself, without a round trip through a box.
    if (auto* typed = dynamic_cast<const ReadOnlyReactiveAsset<TOut>*>(this)) return typed->Value();
    return Boxing<TOut>::Unbox(GetValue());
}

template <class TOut>
bool ReadOnlyReactiveAsset<void>::IsValueAssignableTo() const {
    if (GetValueType() == Boxing<TOut>::Type()) return true;
    if constexpr (Boxing<TOut>::IsClassType) {
        return IsThrownPointerConvertibleTo<TOut>(ContentPointerThrower());
    } else {
        return false;
    }
}

namespace detail {
// An observer of untyped values delivering each as a TOut to its target.
template <class TOut>
class UnboxingObserver final : public Platform::Reactive::IObserver<Platform::Runtime::ObjectPtr> {
public:
    explicit UnboxingObserver(std::shared_ptr<Platform::Reactive::IObserver<Held<TOut>>> target)
        : target(std::move(target)) {}
    void OnNext(const Platform::Runtime::ObjectPtr& value) override { target->OnNext(Boxing<TOut>::Unbox(value)); }
    void OnError(std::exception_ptr error) override { target->OnError(std::move(error)); }
    void OnCompleted() override { target->OnCompleted(); }

private:
    std::shared_ptr<Platform::Reactive::IObserver<Held<TOut>>> target;
};
}  // namespace detail

template <class TOut>
Platform::Reactive::DisposablePtr ReadOnlyReactiveAsset<void>::Subscribe(
    std::shared_ptr<Platform::Reactive::IObserver<Held<TOut>>> observer) {
    if (auto* typed = dynamic_cast<ReadOnlyReactiveAsset<TOut>*>(this)) {
        return static_cast<Platform::Reactive::IObservable<Held<TOut>>&>(*typed).Subscribe(std::move(observer));
    }
    if (!IsValueAssignableTo<TOut>()) {
        throw Platform::Runtime::InvalidCastException("Unable to cast an observer of type '" +
                                                      Boxing<TOut>::Type().FullName() + "' to an observer of type '" +
                                                      GetValueType().FullName() + "'.");
    }
    if (!observer) return SubscribeUntyped(nullptr);
    return SubscribeUntyped(std::make_shared<detail::UnboxingObserver<TOut>>(std::move(observer)));
}

}  // namespace Halvex::ReactiveAssets
