#pragma once

#include <tuple>

#include "platform/reactive/Disposable.h"
#include "platform/runtime/Object.h"

// Factories:
// Factories (`halvex_core_factories`). `Halvex::Factories::IFactory<TArg...,
// TResult>` (1 to 9 type arguments, the last the result) with `Create(args)`
// and `Create(args, DisposablePtr& disposable)`; `IDespawnable<T>`
// (`OnDespawn()` event); `FactoryAsset<...>` (an asset, 1 to 5). The container
// forms are `Halvex::Bootstrapping::ContainerFactoryOf<TArg..., TResult>` (1 to
// 5): C++ cannot give the non-generic `ContainerFactory` class and a class
// template one name. Their plain `Create` calls the handle form and drops the
// handle; a subclass writes `using ContainerFactoryOf::Create;` to keep both
// visible on itself.

namespace Halvex::Factories {

namespace detail {

// The two operations of a factory of Result from Args.
template <class Result, class... Args>
class FactoryShape : public virtual Platform::Runtime::Object {
public:
    using ResultType = Result;

    virtual Result Create(Args... args) = 0;
    // Also hands back the handle that gives the object back (despawns it)
    // when disposed.
    virtual Result Create(Args... args, Platform::Reactive::DisposablePtr& disposable) = 0;
};

// Splits a list of type arguments into the arguments and the last one, the
// result.
template <class Arguments, class... Rest>
struct SplitLast;
template <class... Args, class Last>
struct SplitLast<std::tuple<Args...>, Last> {
    using Shape = FactoryShape<Last, Args...>;
    template <template <class, class, class...> class Form, class Face>
    using Apply = Form<Face, Last, Args...>;
};
template <class... Args, class Next, class... Rest>
struct SplitLast<std::tuple<Args...>, Next, Rest...> : SplitLast<std::tuple<Args..., Next>, Rest...> {};

template <class... Types>
using ShapeOf = typename SplitLast<std::tuple<>, Types...>::Shape;

}  // namespace detail

// A factory: the last type argument is what it makes (TResult), the ones
// before it what it takes. IFactory<TResult> takes nothing, IFactory<TArg,
// TResult> one argument, up to eight arguments.
//
//     class RockFactory : public ContainerFactoryOf<std::shared_ptr<RockConfig>, std::shared_ptr<IRock>> { ... };
//     std::shared_ptr<IRock> rock = factory.Create(config, handle);   // handle->Dispose() despawns it
template <class... Types>
requires(sizeof...(Types) >= 1 && sizeof...(Types) <= 9) class IFactory : public detail::ShapeOf<Types...> {
public:
    using detail::ShapeOf<Types...>::Create;
};

}  // namespace Halvex::Factories
