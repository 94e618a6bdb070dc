/*
 * Checks that a factory written only in its three-argument form, with a despawn handle, also
 * serves the plain two-argument Create, and that it can look up bound values only once a container
 * is set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/bootstrapping/BootstrappingContainer.h"
#include "core/factories/ContainerFactoryOf.h"
#include "core/factories/FactoryAsset.h"
#include "core/factories/IFactory.h"
#include "platform/reactive/Disposable.h"
#include "platform/runtime/Object.h"

namespace {

using Halvex::Bootstrapping::BootstrappingContainer;
using Halvex::Bootstrapping::ContainerFactoryOf;
using Halvex::Factories::IFactory;
using Platform::Reactive::DisposablePtr;

class Label : public Platform::Runtime::Object {
public:
    explicit Label(std::string text) : text(std::move(text)) {}
    std::string text;
};

// Makes "<prefix from the container>:<name> x<count>" and a handle that
// counts despawns.
class LabelFactory final : public ContainerFactoryOf<std::string, int, std::shared_ptr<Label>> {
public:
    using ContainerFactoryOf::Create;
    // This override would hide the inherited two-argument Create, so the using line above brings
    // it back for calls made on a LabelFactory. The handle holds a bare pointer to the factory, so
    // Dispose must come while the factory lives.
    std::shared_ptr<Label> Create(std::string name, int count, DisposablePtr& disposable) override {
        disposable = Platform::Reactive::Disposable::Create([this] { ++despawned; });
        return std::make_shared<Label>(Get<std::string>("Prefix") + ":" + name + " x" + std::to_string(count));
    }
    int despawned = 0;
};

TEST(ContainerFactoryOf, ThePlainCreateUsesTheContainerAndDropsTheHandle) {
    BootstrappingContainer container;
    container.Bind<std::string>("gem", "Prefix");
    auto factory = std::make_shared<LabelFactory>();
    factory->SetContainer(&container);

    // Calls through the interface still reach the override, which joins prefix, name and count
    // into "gem:ruby x3". Its handle is dropped, not disposed, so despawned stays 0.
    IFactory<std::string, int, std::shared_ptr<Label>>& shape = *factory;
    EXPECT_EQ(shape.Create("ruby", 3)->text, "gem:ruby x3");
    EXPECT_EQ(factory->despawned, 0);

    DisposablePtr handle;
    EXPECT_EQ(factory->Create("opal", 1, handle)->text, "gem:opal x1");
    handle->Dispose();
    EXPECT_EQ(factory->despawned, 1);
}

TEST(ContainerFactoryOf, AnUnboundFactoryCannotLookUp) {
    LabelFactory factory;
    EXPECT_THROW(factory.Create("ruby", 3), Platform::Runtime::InvalidOperationException);
}

}  // namespace
