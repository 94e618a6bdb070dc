// The factory family is made of templates; this unit gives the library a
// body and checks that the shapes compile as declared.
#include <string>
#include <type_traits>

#include "core/factories/ContainerFactoryOf.h"
#include "core/factories/FactoryAsset.h"
#include "core/factories/IDespawnable.h"
#include "core/factories/IFactory.h"

namespace Halvex::Factories {
static_assert(std::is_abstract_v<IFactory<int>>);
static_assert(std::is_abstract_v<IFactory<int, int, int, int, int, int, int, int, std::string>>);
static_assert(std::is_abstract_v<Bootstrapping::ContainerFactoryOf<int, int, int, int, std::string>>);
static_assert(std::is_base_of_v<IFactory<int, std::string>, Bootstrapping::ContainerFactoryOf<int, std::string>>);
static_assert(std::is_base_of_v<Bootstrapping::ContainerFactory, Bootstrapping::ContainerFactoryOf<std::string>>);
}  // namespace Halvex::Factories
