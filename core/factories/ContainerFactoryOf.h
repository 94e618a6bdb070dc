#pragma once

#include "core/bootstrapping/ContainerFactory.h"
#include "core/factories/IFactory.h"
#include "platform/reactive/Disposable.h"

namespace Halvex::Bootstrapping {

namespace detail {

template <class Face, class Result, class... Args>
class ContainerFactoryForm : public ContainerFactory, public Face {
public:
    using Face::Create;
    // The plain form drops the handle; a subclass implements only the other.
    Result Create(Args... args) final {
        Platform::Reactive::DisposablePtr disposable;
        return Create(args..., disposable);
    }
};

}  // namespace detail

// The base of the game's factories: an IFactory of the same type arguments
// (a result and up to four arguments) that takes its dependencies from the
// run's container through the lookups of ContainerFactory, into which it is
// bound. C++ cannot give a class and a class template one name, so the
// generic forms are ContainerFactoryOf<TArg..., TResult>.
template <class... Types>
requires(sizeof...(Types) >= 1 && sizeof...(Types) <= 5) class ContainerFactoryOf
    : public Factories::detail::SplitLast<std::tuple<>, Types...>::template Apply<detail::ContainerFactoryForm,
                                                                                  Factories::IFactory<Types...>> {
};

}  // namespace Halvex::Bootstrapping
