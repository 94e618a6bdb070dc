#pragma once

#include "core/factories/IFactory.h"
#include "platform/assets/Asset.h"

namespace Halvex::Factories {

// A factory authored as a data asset; the same shapes as the container
// factories (a result and up to four arguments). Both operations are the
// subclass's.
template <class... Types>
requires(sizeof...(Types) >= 1 && sizeof...(Types) <= 5) class FactoryAsset : public Platform::Assets::Asset,
                                                                              public IFactory<Types...> {
};

}  // namespace Halvex::Factories
