/*
 * Checks where an engine's Application keeps its data and when the preferences in it reach the
 * disk. Engines are started one after another over the same temporary folder, so that what a
 * second one reads must have come from the file. Application::Current follows the living engine,
 * which is why the tests end one engine's scope before starting the next. Environment variables
 * are changed through a scoped guard, because they belong to the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/persistence/Application.h"
#include "platform/runtime/Exceptions.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"

namespace {

using Platform::Engine::Application;
using Platform::Engine::Engine;
using Platform::Engine::EngineSettings;
using Platform::Engine::Testing::TemporaryFolder;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // A null value removes the variable. The pointer to the name is kept without a copy, so the
    // name must outlive the object; string literals do.
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        // The old value is copied before the variable changes, because setenv may invalidate the
        // pointer that getenv returned.
        if (const char* old = std::getenv(name)) previous = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (previous) {
            ::setenv(name, previous->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

private:
    const char* name;
    // Empty means that the variable was not set, which differs from being set to an empty text:
    // the destructor then removes it.
    std::optional<std::string> previous;
};

class ApplicationTest : public ::testing::Test {
protected:
    // A new engine, as a new run of the game, over the test's data folder.
    std::unique_ptr<Engine> StartEngine() {
        auto engine = std::make_unique<Engine>(EngineSettings{.LogToStandardError = false});
        // Set right after construction, before a test touches the preferences, so that they are
        // read from the test's folder and not from the user's.
        Application::Of(*engine).SetPersistentDataPath(folder.Path() / "data");
        return engine;
    }

    // Lives until the test body has ended, and so outlasts the engines that the body creates.
    TemporaryFolder folder;
};

TEST_F(ApplicationTest, PreferencesSurviveAFreshEngineOverTheSameFolder) {
    {
        auto engine = StartEngine();
        auto& preferences = Application::Current().Preferences();
        preferences.SetFloat("SFXVolume", 0.5f);
        preferences.SetInt("HapticsEnabled", -1);
        preferences.SetString("APP_RATING_SKIPPED", "2024-01-01T00:00:00.0000000+00:00");
        // No Save and no frame: the engine's end still persists them.
    }
    // The first engine is gone by now, so these values can only come from the file it wrote.
    auto engine = StartEngine();
    auto& preferences = Application::Current().Preferences();
    EXPECT_EQ(preferences.GetFloat("SFXVolume", 1.0f), 0.5f);
    EXPECT_EQ(preferences.GetInt("HapticsEnabled", 1), -1);
    EXPECT_EQ(preferences.GetString("APP_RATING_SKIPPED"), "2024-01-01T00:00:00.0000000+00:00");
}

TEST_F(ApplicationTest, ChangesAreWrittenAtTheEndOfTheFrameThatMadeThem) {
    auto engine = StartEngine();
    auto& application = Application::Current();
    const auto file = std::filesystem::path(application.PersistentDataPath()) / Application::PreferencesFileName;
    application.Preferences().SetInt("a", 1);
    application.Preferences().SetInt("b", 2);
    // Setting a value does not write by itself; the file appears with the step below.
    EXPECT_FALSE(std::filesystem::exists(file));

    engine->Step(0.016f);
    EXPECT_FALSE(application.Preferences().HasUnsavedChanges());
    EXPECT_NE(TemporaryFolder::Read(file).find("\"b\": 2"), std::string::npos) << TemporaryFolder::Read(file);
}

TEST_F(ApplicationTest, MovingTheDataFolderSavesTheOldStoreAndReadsTheNewOne) {
    auto engine = StartEngine();
    auto& application = Application::Current();
    application.Preferences().SetInt("a", 1);
    // The trailing slash is dropped from the stored path, as the next check shows.
    application.SetPersistentDataPath(folder.Path() / "elsewhere/");
    EXPECT_EQ(application.PersistentDataPath(), (folder.Path() / "elsewhere").string());
    EXPECT_FALSE(application.Preferences().HasKey("a"));
    application.SetPersistentDataPath(folder.Path() / "data");
    // There was neither a Save nor a frame, so the value survived because leaving the folder wrote
    // it.
    EXPECT_EQ(application.Preferences().GetInt("a"), 1);
    EXPECT_THROW(application.SetPersistentDataPath(""), Platform::Runtime::ArgumentException);
}

TEST_F(ApplicationTest, TheDataFolderFollowsTheBaseDirectoryRulesAndIsCreatedOnFirstUse) {
    {
        ScopedEnvironment data("XDG_DATA_HOME", (folder.Path() / "xdg").c_str());
        EXPECT_EQ(Application::DefaultPersistentDataPath(), folder.Path() / "xdg" / "cragwight");
        // Built directly, because StartEngine would replace the default path under test. It is
        // destroyed before the guard above, while the variable is still set.
        Engine engine{EngineSettings{.LogToStandardError = false}};
        EXPECT_EQ(Application::Current().PersistentDataPath(), (folder.Path() / "xdg" / "cragwight").string());
        EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "xdg" / "cragwight"));
    }
    {
        // A relative value is treated as if it were not set, which leads to the folder below HOME.
        ScopedEnvironment data("XDG_DATA_HOME", "relative/is/ignored");
        ScopedEnvironment home("HOME", folder.Path().c_str());
        EXPECT_EQ(Application::DefaultPersistentDataPath(), folder.Path() / ".local" / "share" / "cragwight");
    }
    {
        ScopedEnvironment data("XDG_DATA_HOME", nullptr);
        ScopedEnvironment home("HOME", nullptr);
        // With neither variable set, the path is relative and so depends on the working directory.
        EXPECT_EQ(Application::DefaultPersistentDataPath(), std::filesystem::path("cragwight-data"));
    }
}

TEST_F(ApplicationTest, InfoIsSettableAndEachEngineHasItsOwnApplication) {
    // Holds only while no engine is alive, so it must come before the first StartEngine.
    EXPECT_THROW(Application::Current(), Platform::Runtime::InvalidOperationException);
    {
        auto engine = StartEngine();
        EXPECT_EQ(Application::Current().ProductName(), "Cragwight");
        Application::Current().SetInfo({.Version = "2.3.4", .ProductName = "Test"});
        EXPECT_EQ(Application::Of(*engine).Version(), "2.3.4");
        EXPECT_EQ(&Application::Of(*engine), &Application::Current());
    }
    auto engine = StartEngine();
    // Compared with a default ApplicationInfo instead of a literal, so the test stays right when
    // the default version changes. The "2.3.4" set above ended with its engine.
    EXPECT_EQ(Application::Current().Version(), Platform::Engine::ApplicationInfo{}.Version);
}

}  // namespace
