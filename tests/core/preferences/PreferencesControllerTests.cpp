/*
 * Checks the reading, writing and caching that PreferencesController does on top of the engine's
 * preferences store. The controller keeps one observable property per key and kind; a first read
 * fills it from the store or the given default, and a write updates property and store and
 * announces the key. The tests compare the controller with the store itself, which shows where the
 * two can part: after DeleteAll, or when the store is changed directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/preferences/PreferencesController.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/persistence/Application.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"

namespace {

using Halvex::Preferences::PreferencesController;
using Platform::Engine::Application;
using Platform::Engine::Engine;
using Platform::Engine::EngineSettings;
using Platform::Engine::PlayerPreferences;
using Platform::Engine::Testing::TemporaryFolder;

// The temporary folder becomes the data path before any preference is touched, so the tests do not
// read or write the user's own data.
std::unique_ptr<Engine> StartEngine(const TemporaryFolder& folder) {
    auto engine = std::make_unique<Engine>(EngineSettings{.LogToStandardError = false});
    Application::Of(*engine).SetPersistentDataPath(folder.Path());
    return engine;
}

class PreferencesControllerTest : public ::testing::Test {
protected:
    PlayerPreferences& Store() { return Application::Current().Preferences(); }

    // Declared before the engine, which takes its path, and so also destroyed after it.
    TemporaryFolder folder;
    std::unique_ptr<Engine> engine = StartEngine(folder);
    PreferencesController controller;
    std::vector<std::string> changedKeys;
    Platform::Reactive::DisposablePtr listening =
        controller.OnPreferencesChanged().Add([this](const std::string& key) { changedKeys.push_back(key); });
};

TEST_F(PreferencesControllerTest, TheFirstReadFixesTheDefaultAndLaterReadsShareTheProperty) {
    const auto first = controller.GetBool("HapticsEnabled", true);
    EXPECT_TRUE(first->Value());
    const auto second = controller.GetBool("HapticsEnabled", false);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(second->Value());
    EXPECT_FALSE(Store().HasKey("HapticsEnabled"));  // reading stores nothing

    EXPECT_EQ(controller.GetFloat("SFXVolume", 1.0f)->Value(), 1.0f);
    EXPECT_EQ(controller.GetString("APP_RATING_SKIPPED", "never")->Value(), "never");
}

TEST_F(PreferencesControllerTest, StoredIntsAboveZeroReadTrue) {
    const struct {
        int stored;
        bool read;
    } cases[] = {{0, false}, {-1, false}, {-7, false}, {1, true}, {5, true}};
    for (const auto& entry : cases) {
        const std::string key = "flag" + std::to_string(entry.stored);
        Store().SetInt(key, entry.stored);
        // The default is the opposite of the expected value, so falling back to it would fail the
        // check. A key per case keeps an earlier cached property from answering.
        EXPECT_EQ(controller.GetBool(key, !entry.read)->Value(), entry.read) << entry.stored;
    }
}

TEST_F(PreferencesControllerTest, BoolsAreStoredAsOneAndMinusOne) {
    controller.SetBool("APP_RATED", true);
    EXPECT_EQ(Store().GetInt("APP_RATED"), 1);
    EXPECT_TRUE(controller.HasKey("APP_RATED"));
    // False is stored as -1, which the above-zero rule reads back as false.
    controller.SetBool("APP_RATED", false);
    EXPECT_EQ(Store().GetInt("APP_RATED"), -1);
    EXPECT_FALSE(controller.GetBool("APP_RATED", true)->Value());
    EXPECT_EQ(changedKeys, (std::vector<std::string>{"APP_RATED", "APP_RATED"}));
}

TEST_F(PreferencesControllerTest, AnEqualWriteIsAnnouncedButNotPublished) {
    const auto volume = controller.GetFloat("MusicVolume", 1.0f);
    std::vector<float> heard;
    auto subscription = volume->Subscribe([&](float value) { heard.push_back(value); });
    // The property already holds 1, so the subscriber hears nothing new; its first 1 came on
    // subscribing. The key is announced all the same, hence two keys but only one new value.
    controller.SetFloat("MusicVolume", 1.0f);
    controller.SetFloat("MusicVolume", 0.5f);
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 0.5f}));
    EXPECT_EQ(changedKeys, (std::vector<std::string>{"MusicVolume", "MusicVolume"}));
    EXPECT_EQ(Store().GetFloat("MusicVolume"), 0.5f);
}

TEST_F(PreferencesControllerTest, AWriteBeforeAnyReadCreatesTheProperty) {
    controller.SetString("APP_RATING_SKIPPED", "2024-05-01");
    // The write has already made the property, so the default given here is not used.
    EXPECT_EQ(controller.GetString("APP_RATING_SKIPPED", "ignored")->Value(), "2024-05-01");
    EXPECT_EQ(Store().GetString("APP_RATING_SKIPPED"), "2024-05-01");
}

TEST_F(PreferencesControllerTest, KindsOfOneKeyAreCachedApart) {
    controller.SetFloat("key", 0.5f);
    EXPECT_EQ(controller.GetFloat("key", 0.0f)->Value(), 0.5f);
    EXPECT_EQ(controller.GetString("key", "text")->Value(), "text");  // the store holds a float
}

TEST_F(PreferencesControllerTest, DeleteAllEmptiesTheStoreAndLeavesTheCaches) {
    controller.SetBool("HasSeenSignInPage", true);
    controller.SetFloat("SFXVolume", 0.2f);
    // Drops the two writes above, so the last check shows that DeleteAll itself announces no key.
    changedKeys.clear();
    controller.DeleteAll();
    EXPECT_FALSE(controller.HasKey("HasSeenSignInPage"));
    EXPECT_FALSE(controller.HasKey("SFXVolume"));
    EXPECT_TRUE(controller.GetBool("HasSeenSignInPage", false)->Value());
    EXPECT_EQ(controller.GetFloat("SFXVolume", 1.0f)->Value(), 0.2f);
    EXPECT_TRUE(changedKeys.empty());
}

TEST_F(PreferencesControllerTest, LoadingTheAssetEmptiesItsCaches) {
    Platform::Assets::AssetDatabase database;
    // The kind must be registered before the JSON that names it is loaded.
    Halvex::Preferences::RegisterPreferencesKinds(database.Kinds());
    database.LoadFromString("preferences/PreferencesController.json", R"({"kind": "PreferencesController"})");
    const auto loaded = database.Get<PreferencesController>("preferences/PreferencesController");

    const auto before = loaded->GetBool("APP_RATED", false);
    Store().SetInt("APP_RATED", 1);  // behind the controller's back
    EXPECT_FALSE(loaded->GetBool("APP_RATED", false)->Value());
    // Empties the caches, so the next read makes a new property and sees the stored 1.
    loaded->OnLoaded();
    const auto after = loaded->GetBool("APP_RATED", false);
    EXPECT_NE(before, after);
    EXPECT_TRUE(after->Value());
}

TEST(PreferencesControllerAcrossRuns, WritesSurviveAFreshEngine) {
    TemporaryFolder folder;
    {
        // The block ends this engine and its controller before the next engine starts, so the
        // values read below have to come from the folder. The defaults there differ from what was
        // written, so a lost write would show.
        auto engine = StartEngine(folder);
        PreferencesController controller;
        controller.SetBool("HapticsEnabled", false);
        controller.SetFloat("SFXVolume", 0.3f);
    }
    auto engine = StartEngine(folder);
    PreferencesController controller;
    EXPECT_FALSE(controller.GetBool("HapticsEnabled", true)->Value());
    EXPECT_EQ(controller.GetFloat("SFXVolume", 1.0f)->Value(), 0.3f);
}

}  // namespace
