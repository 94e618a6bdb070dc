/*
 * Checks lists of presenters whose instances come from pools shared through one manager. A list
 * takes instances for its models and gives them back to the pool of its key, by default the scene
 * name of its parent followed by the template name. It works in one of two modes, Fill for a whole
 * set of models or Add and Remove for single ones, and refuses one while the other is in use. The
 * tests follow an instance by its address, its presented models and the count of template builds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pooled_presenters/PooledReactiveAssetReferenceComponents.h"
#include "core/pooled_presenters/PooledReactiveAssetReferenceComponentsManager.h"
#include "platform/engine/scenes/SceneSystem.h"
#include "platform/engine/ui/Transform.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace {

using Halvex::ReactiveAssets::PooledReactiveAssetReferenceComponents;
using Halvex::ReactiveAssets::PooledReactiveAssetReferenceComponentsManager;
using Halvex::ReactiveAssets::PooledReactiveAssetReferenceComponentsManagerReactiveAsset;
using Halvex::ReactiveAssets::PresenterTemplate;
using Platform::Engine::GameObject;
using Platform::Engine::Transform;
using Platform::Engine::Vector3;

// A child presenter that notes every model it presents.
class ItemPresenter final : public Halvex::ReactiveAssets::ReactiveAssetReferenceComponent<std::string> {
public:
    std::vector<std::string> presented;

protected:
    // An empty model is not noted, so the recorded lists hold only real texts.
    void OnModelChanged(const std::string& model) override {
        if (!model.empty()) presented.push_back(model);
    }
};

using ItemList = PooledReactiveAssetReferenceComponents<std::string>;

// How a test list is made: with a size limit or none, under a key of its own
// or the scene's.
struct ListOptions {
    std::optional<int> maxPoolSize = {};
    std::string key = {};
};

// Member order matters here: the template initializer uses scenes, and the managerAsset
// initializer reads manager, so both must be declared earlier. The tests create the fixture as a
// local and not through TEST_F.
struct PoolFixture : Platform::Engine::Testing::EngineFixture {
    Platform::Engine::SceneSystem& scenes = Platform::Engine::SceneSystem::Of(engine);
    int built = 0;
    std::shared_ptr<const Platform::Engine::ObjectTemplate> itemTemplate = scenes.RegisterTemplate(
        "Item",
        [this](GameObject& root) {
            // Runs once per instance built, so an unchanged count proves reuse.
            ++built;
            root.AddComponent<Transform>();
            root.AddComponent<ItemPresenter>();
        },
        Platform::Engine::StartsActive::No);
    std::shared_ptr<PooledReactiveAssetReferenceComponentsManager> manager =
        std::make_shared<PooledReactiveAssetReferenceComponentsManager>();
    std::shared_ptr<PooledReactiveAssetReferenceComponentsManagerReactiveAsset> managerAsset = [this] {
        auto asset = std::make_shared<PooledReactiveAssetReferenceComponentsManagerReactiveAsset>();
        asset->ResetValue();
        asset->SetValue(manager);
        return asset;
    }();

    // Both scenes hold the same root names, so default keys can differ only by scene. The loads
    // are asynchronous; the step gives them a frame to finish before Parent looks for roots.
    PoolFixture() {
        for (const char* scene : {"s_PopUp", "s_Other"}) {
            scenes.RegisterScene(scene, [](Platform::Engine::SceneBuilder& builder) {
                for (const char* name : {"Grid", "OtherGrid"}) {
                    builder.CreateRoot(name).AddComponent<Transform>();
                }
            });
            scenes.LoadSceneAsync(scene, Platform::Engine::LoadSceneMode::Additive);
        }
        engine.Step(0.02f);
    }

    Transform& Parent(const char* scene, const char* name) {
        for (GameObject* root : scenes.GetSceneByName(scene).GetRootGameObjects()) {
            if (root->Name() == name) return *root->GetComponent<Transform>();
        }
        throw std::logic_error("no such parent");
    }

    ItemList MakeList(Transform& parent, ListOptions options = {}) {
        PresenterTemplate presenter{itemTemplate, Vector3{0, 5, 0}, {}, Vector3::One()};
        // The limit goes in as a flag and a number; without a limit the flag is false and the 0 is
        // only a filler.
        return ItemList(managerAsset, presenter, parent, options.maxPoolSize.has_value(),
                        options.maxPoolSize.value_or(0), std::move(options.key));
    }

    // For filled lists only, with the index in range. The cast holds because the template puts an
    // ItemPresenter on each instance.
    static ItemPresenter& At(const ItemList& list, std::size_t index) {
        return static_cast<ItemPresenter&>(*(*list.FilledActiveComponents())[index]);
    }
};

TEST(PooledPresenterLists, ARefillReusesInPlaceAndReturnsTheSurplusUnderItsKeysHolder) {
    PoolFixture f;
    ItemList list = f.MakeList(f.Parent("s_PopUp", "Grid"));
    list.Fill({"a", "b", "c"});
    ItemPresenter& first = PoolFixture::At(list, 0);
    GameObject& second = PoolFixture::At(list, 1).GetGameObject();
    // The first instance stays in place and gets the new model, while those of b and c go to the
    // pool, hence a pool size of 2.
    list.Fill({"d"});

    ASSERT_EQ(list.FilledActiveComponents()->size(), 1u);
    EXPECT_EQ(&PoolFixture::At(list, 0), &first);
    EXPECT_EQ(first.presented, (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(f.manager->GetPoolSize("s_PopUpItem"), 2);
    EXPECT_FALSE(second.ActiveSelf());
    ASSERT_NE(second.Parent(), nullptr);
    EXPECT_EQ(second.Parent()->Name(), "s_PopUpItem");
    EXPECT_EQ(second.Parent()->Parent()->Name(), "PooledAssetReferenceComponents");
    EXPECT_EQ(f.scenes.SceneOf(second).Name(), "DontDestroyOnLoad");

    // The last instance goes back too, making 3. The list still counts as filled although it holds
    // nothing, so Add is refused.
    list.Fill(std::vector<std::string>{});
    EXPECT_TRUE(list.FilledActiveComponents()->empty());
    EXPECT_EQ(f.manager->GetPoolSize("s_PopUpItem"), 3);
    try {
        list.Add("x");
        FAIL() << "added to a filled list";
    } catch (const Platform::Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Cannot add while there are filled components.");
    }
}

TEST(PooledPresenterLists, InstancesComeBackFromThePoolWithTheTemplatesPose) {
    PoolFixture f;
    ItemList list = f.MakeList(f.Parent("s_PopUp", "Grid"));
    list.Fill({"a", "b"});
    // Moves the instance that will be returned last. It is therefore at index 0 after the next
    // Fill, where the position check shows that the template's pose was put back.
    PoolFixture::At(list, 1).GetComponent<Transform>()->SetLocalPosition({40, 40, 0});  // a layout moved it
    list.Clear();
    list.Fill({"c", "d"});
    EXPECT_EQ(f.built, 2);  // reused, not made anew
    // The last returned comes back first, and it first presents its old model.
    EXPECT_EQ(PoolFixture::At(list, 0).presented, (std::vector<std::string>{"b", "b", "c"}));
    EXPECT_EQ(PoolFixture::At(list, 0).GetComponent<Transform>()->LocalPosition(), (Vector3{0, 5, 0}));
    EXPECT_EQ(PoolFixture::At(list, 0).GetGameObject().Parent()->Name(), "Grid");
}

TEST(PooledPresenterLists, TheSizeLimitCountsIdleInstancesOfTheKeyAndTheList) {
    PoolFixture f;
    ItemList limited = f.MakeList(f.Parent("s_PopUp", "Grid"), {.maxPoolSize = 3});
    try {
        // The fourth model hits the limit, and the three already placed stay active.
        limited.Fill({"1", "2", "3", "4", "5"});
        FAIL() << "filled beyond the limit";
    } catch (const Platform::Runtime::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Max pool size reached.");
    }
    ASSERT_EQ(limited.FilledActiveComponents()->size(), 3u);
    EXPECT_EQ(PoolFixture::At(limited, 2).presented, std::vector<std::string>{"3"});
    limited.Fill({"1", "2", "3", "4", "5"}, ItemList::UpUntilMaxPoolSize::Yes);  // up to the limit: no error
    limited.Clear();

    // Five idle instances under the key: a fresh list with a limit of 5 takes none.
    ItemList filler = f.MakeList(f.Parent("s_PopUp", "OtherGrid"));
    // Takes the 3 idle instances left by the limited list and builds 2 more, so 5 are idle after
    // Clear.
    filler.Fill({"1", "2", "3", "4", "5"});
    filler.Clear();
    ASSERT_EQ(f.manager->GetPoolSize("s_PopUpItem"), 5);
    ItemList fresh = f.MakeList(f.Parent("s_PopUp", "Grid"), {.maxPoolSize = 5});
    // None active plus 5 idle already meets the limit, even though an idle one could be reused.
    // With the flag the fill stops at once with nothing; without it the same fill throws.
    fresh.Fill({"x"}, ItemList::UpUntilMaxPoolSize::Yes);
    EXPECT_TRUE(fresh.FilledActiveComponents()->empty());
    EXPECT_THROW(fresh.Fill({"x"}), Platform::Runtime::InvalidOperationException);
}

TEST(PooledPresenterLists, KeysFollowTheParentsSceneUnlessOverridden) {
    PoolFixture f;
    EXPECT_EQ(f.MakeList(f.Parent("s_PopUp", "Grid")).GetKey(), "s_PopUpItem");
    EXPECT_EQ(f.MakeList(f.Parent("s_PopUp", "OtherGrid")).GetKey(), "s_PopUpItem");
    EXPECT_EQ(f.MakeList(f.Parent("s_Other", "Grid")).GetKey(), "s_OtherItem");
    EXPECT_EQ(f.MakeList(f.Parent("s_Other", "Grid"), {.key = "Shared"}).GetKey(), "Shared");
    EXPECT_EQ(f.manager->GetPoolSize("never used"), 0);

    // An explicit key replaces the scene's, so lists in different scenes draw on one pool: the
    // instance returned by the first turns up in the second, and one build is enough.
    ItemList one = f.MakeList(f.Parent("s_PopUp", "Grid"), {.key = "Shared"});
    ItemList other = f.MakeList(f.Parent("s_Other", "Grid"), {.key = "Shared"});
    one.Fill({"a"});
    GameObject& instance = PoolFixture::At(one, 0).GetGameObject();
    one.Clear();
    other.Fill({"b"});
    EXPECT_EQ(&PoolFixture::At(other, 0).GetGameObject(), &instance);
    EXPECT_EQ(f.built, 1);
}

TEST(PooledPresenterLists, AddModeTakesAndGivesBackOneModelAtATime) {
    PoolFixture f;
    ItemList list = f.MakeList(f.Parent("s_PopUp", "Grid"), {.maxPoolSize = 2});
    auto& a = static_cast<ItemPresenter&>(list.Add("a"));
    EXPECT_EQ(a.presented, std::vector<std::string>{"a"});  // the model is set before it wakes
    EXPECT_TRUE(a.GetGameObject().ActiveSelf());
    EXPECT_THROW(list.Add("a"), Platform::Runtime::ArgumentException);
    list.Add("b");
    EXPECT_THROW(list.Add("c"), Platform::Runtime::InvalidOperationException);  // the limit
    EXPECT_EQ(f.built, 2);
    EXPECT_THROW(list.Fill({"x"}), Platform::Runtime::InvalidOperationException);

    // Returns the instance to the pool without destroying it, so it can still be read through a.
    // The model is forgotten, so a second Remove finds no key; Clear then returns the one for b
    // and 2 are idle.
    list.Remove("a");
    EXPECT_FALSE(a.GetGameObject().ActiveSelf());
    EXPECT_THROW(list.Remove("a"), Platform::Runtime::KeyNotFoundException);
    EXPECT_EQ(list.AddedActiveComponents()->size(), 1u);
    list.Clear();
    EXPECT_TRUE(list.AddedActiveComponents()->empty());
    EXPECT_EQ(f.manager->GetPoolSize("s_PopUpItem"), 2);
}

TEST(PooledPresenterLists, SiblingIndicesFromPairsAndFromAnOrdering) {
    PoolFixture f;
    Transform& grid = f.Parent("s_PopUp", "Grid");
    ItemList list = f.MakeList(grid);
    // In each pair the number is the sibling index and the text the model: b at 0, c at 1 and a at
    // 2 read "bca".
    list.Fill(std::vector<std::pair<int, std::string>>{{2, "a"}, {0, "b"}, {1, "c"}});
    const auto names = [&] {
        std::string order;
        for (std::size_t i = 0; i < grid.GetGameObject().ChildCount(); ++i) {
            order += grid.GetGameObject().Child(i).GetComponent<ItemPresenter>()->Model()->Value();
        }
        return order;
    };
    EXPECT_EQ(names(), "bca");
    // Smaller results go first: c gets 0 and the others 1.
    list.OrderBy([](auto& presenter) { return presenter.Model()->Value() == "c" ? 0 : 1; });
    EXPECT_EQ(names(), "cab");                                  // stable: a before b as in the list
    EXPECT_EQ(PoolFixture::At(list, 0).Model()->Value(), "a");  // the list keeps its own order
}

TEST(PooledPresenterLists, DisposingThePoolDestroysEveryIdleInstance) {
    PoolFixture f;
    ItemList list = f.MakeList(f.Parent("s_PopUp", "Grid"));
    list.Fill({"a", "b"});
    // A handle and not a reference, because it can still be tested after the object is gone.
    Platform::Engine::Handle<GameObject> idle = PoolFixture::At(list, 1).GetGameObject();
    list.Fill({"a"});
    f.manager->Dispose();
    // Gives the engine a frame to carry out the destruction before the handle is read.
    f.engine.Step(0.02f);
    EXPECT_FALSE(idle);
    EXPECT_EQ(f.manager->AllParent(), nullptr);
}

}  // namespace
