#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/preferences/PreferencesController.h"
#include "core/time/FakeTimeProvider.h"
#include "integrations/rate_app/AndroidNativeRateAppPopUpDialogProvider.h"
#include "integrations/rate_app/RateAppPopUpController.h"
#include "integrations/rate_app/SkipTimeText.h"
#include "platform/engine/CaptureLogSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/os/UrlOpener.h"
#include "platform/engine/persistence/Application.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"
#include "tests/platform/runtime/ZoneFixture.h"

namespace Halvex::RateApp {
namespace {

using Platform::Engine::LogLevel;
using Platform::Runtime::DateTimeOffset;
using Platform::Runtime::TimeSpan;
using Platform::Sdk::Review::ReviewDevice;
using Platform::Sdk::Review::ReviewErrorCode;
using CloseReason = RateAppPopUpController::CloseReason;

// Counts the calls and loads nothing, so the controller runs here without a scene.
class CountingSceneLoader final : public SceneManagement::ISceneLoader {
public:
    void Load(const std::optional<std::string>& source) override {
        ++loads;
        lastSource = source;
    }
    void Unload() override { ++unloads; }
    SceneManagement::ScenePtr Scene() const override { return nullptr; }

    int loads = 0;
    int unloads = 0;
    // Starts with a text so that a Load without a source, which stores an empty optional, can be
    // told from no Load at all.
    std::optional<std::string> lastSource = "unset";
};

// A native dialog the test ends by hand.
class ManualDialog final : public INativeRateAppPopUpDialogProvider {
public:
    // Opening again replaces the previous completion source, so a test has to end one dialog
    // before the next is shown.
    Platform::Tasks::Task<void> Show() override {
        ++shown;
        open.emplace();
        return open->Task();
    }
    int shown = 0;
    std::optional<Platform::Tasks::TaskCompletionSource<>> open;
};

class RateAppPopUpControllerTest : public Platform::Runtime::Testing::ZoneFixture {
protected:
    void SetUp() override {
        ZoneFixture::SetUp();
        SetZone(CentralEurope);
        engine =
            std::make_unique<Platform::Engine::Engine>(Platform::Engine::EngineSettings{.LogToStandardError = false});
        // Set before a controller or test touches the preferences, so that what they store belongs
        // to the temporary folder.
        Platform::Engine::Application::Of(*engine).SetPersistentDataPath(folder.Path());
        engine->Log().AddSink(log);
        clock->SetFakeNow(start);
    }
    void TearDown() override {
        // The controller goes first, while the engine is still there, and the zone is restored
        // last.
        controller.reset();
        engine.reset();
        ZoneFixture::TearDown();
    }

    // Builds a new controller over the same preferences, so a second call acts like the next run
    // of the app. It destroys the previous controller, and references returned earlier must not be
    // used after it.
    RateAppPopUpController& Controller(std::shared_ptr<INativeRateAppPopUpDialogProvider> native = nullptr) {
        controller = std::make_unique<RateAppPopUpController>(preferences, native ? native : dialog, loader, clock,
                                                              TimeSpan::FromDays(3));
        // The list of closings belongs to the fixture, so it keeps growing when a test builds
        // another controller.
        closings = controller->OnRatePopUpClosed().Add([this](bool rated) { closed.push_back(rated); });
        return *controller;
    }
    Platform::Engine::PlayerPreferences& Store() { return Platform::Engine::Application::Current().Preferences(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Step(1.0f / 60.0f);
    }

    const DateTimeOffset start{2024, 5, 10, 18, 0, 0, TimeSpan::FromHours(2)};
    // Declared before the engine pointer, so the folder is removed only after the engine is gone.
    Platform::Engine::Testing::TemporaryFolder folder;
    std::unique_ptr<Platform::Engine::Engine> engine;
    std::shared_ptr<Platform::Engine::CaptureLogSink> log = std::make_shared<Platform::Engine::CaptureLogSink>();
    // Made before the engine, since member initialisers run ahead of SetUp.
    std::shared_ptr<Preferences::PreferencesController> preferences =
        std::make_shared<Preferences::PreferencesController>();
    std::shared_ptr<CountingSceneLoader> loader = std::make_shared<CountingSceneLoader>();
    std::shared_ptr<ManualDialog> dialog = std::make_shared<ManualDialog>();
    std::shared_ptr<TimeProviders::FakeTimeProvider> clock = std::make_shared<TimeProviders::FakeTimeProvider>();
    std::unique_ptr<RateAppPopUpController> controller;
    std::vector<bool> closed;
    Platform::Reactive::DisposablePtr closings;
};

TEST_F(RateAppPopUpControllerTest, LaterBlocksThePromptForTheCooldownAcrossDays) {
    RateAppPopUpController& prompt = Controller();
    EXPECT_TRUE(prompt.CanShowPopUp());  // never put off

    prompt.ShowPopUp();
    EXPECT_TRUE(prompt.IsPopUpLoaded());
    EXPECT_EQ(loader->loads, 1);
    EXPECT_EQ(loader->lastSource, std::nullopt);
    // Without a reason the pop-up closes as "later": the time is stored, but no closing is
    // reported, as the list stays empty.
    prompt.ClosePopUp();
    EXPECT_FALSE(prompt.IsPopUpLoaded());
    EXPECT_EQ(loader->unloads, 1);
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(Store().GetString(RateAppPopUpController::appRatingSkippedPreferencesKey), start.ToString());

    // The cooldown is measured as elapsed time, not calendar days: 2.999 days is 86.4 seconds
    // short of three and still blocks.
    for (const double days : {0.5, 1.0, 2.0, 2.999}) {
        clock->SetFakeNow(start.AddDays(days));
        EXPECT_FALSE(prompt.CanShowPopUp()) << days;
    }
    clock->SetFakeNow(start.AddDays(3));  // the bound is inclusive
    EXPECT_TRUE(prompt.CanShowPopUp());
    clock->SetFakeNow(start.AddDays(40));
    EXPECT_TRUE(prompt.CanShowPopUp());
}

TEST_F(RateAppPopUpControllerTest, DontShowAgainAndRatedBlockForGoodAndSayWhetherThePlayerRated) {
    RateAppPopUpController& prompt = Controller();
    prompt.ShowPopUp();
    prompt.DontShowPopUpAgain();
    EXPECT_EQ(Store().GetString(RateAppPopUpController::appRatingSkippedPreferencesKey), start.ToString());
    // Thirty days is ten times the cooldown, so the stored time alone would allow the prompt
    // again. The refusal has to be recorded separately.
    clock->SetFakeNow(start.AddDays(30));
    EXPECT_FALSE(prompt.CanShowPopUp());

    // Refusing leaves the rated key absent, so the two ways of blocking for good stay apart in the
    // store.
    EXPECT_FALSE(Store().HasKey(RateAppPopUpController::appRatedPreferencesKey));

    // ShowPopUp does not ask CanShowPopUp: the pop-up opens although the prompt is blocked, so the
    // check is up to the caller.
    prompt.ShowPopUp();
    prompt.ClosePopUp(CloseReason::Rated);
    EXPECT_EQ(Store().GetInt(RateAppPopUpController::appRatedPreferencesKey), 1);
    // The refusal reported false and the rating true.
    EXPECT_THAT(closed, ::testing::ElementsAre(false, true));
    EXPECT_EQ(loader->unloads, 2);

    // Blocked in the next run too.
    Controller();
    // Read through the member, because the reference from the first controller is no longer valid.
    EXPECT_FALSE(controller->CanShowPopUp());
}

TEST_F(RateAppPopUpControllerTest, AnUnknownCloseReasonThrowsAndChangesNothing) {
    RateAppPopUpController& prompt = Controller();
    prompt.ShowPopUp();
    try {
        // 7 is no enumerator. The reason is checked before anything changes, so the scene stays
        // loaded and no time is stored.
        prompt.ClosePopUp(static_cast<CloseReason>(7));
        FAIL();
    } catch (const Platform::Runtime::ArgumentOutOfRangeException& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("closeReason"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("7"));
    }
    EXPECT_TRUE(prompt.IsPopUpLoaded());
    EXPECT_EQ(loader->unloads, 0);
    EXPECT_FALSE(Store().HasKey(RateAppPopUpController::appRatingSkippedPreferencesKey));
}

TEST_F(RateAppPopUpControllerTest, TheRateButtonClosesAsRatedOnceTheNativeDialogIsOver) {
    RateAppPopUpController& prompt = Controller();
    prompt.ShowPopUp();
    // Returns while the dialog is still open. The pop-up stays loaded until the dialog's task
    // ends.
    prompt.TriggerRateApp();
    EXPECT_EQ(dialog->shown, 1);
    EXPECT_TRUE(prompt.IsPopUpLoaded());
    // Completing the task runs the rest of TriggerRateApp at once, so the result can be read
    // without stepping a frame.
    dialog->open->SetResult();
    EXPECT_FALSE(prompt.IsPopUpLoaded());
    EXPECT_THAT(closed, ::testing::ElementsAre(true));

    // Not loaded: the dialog runs, nothing is recorded.
    prompt.TriggerRateApp();
    // The pop-up was closed before this dialog started, so its end adds neither a closing nor an
    // unload.
    dialog->open->SetResult();
    EXPECT_EQ(dialog->shown, 2);
    EXPECT_THAT(closed, ::testing::ElementsAre(true));
    EXPECT_EQ(loader->unloads, 1);
}

TEST_F(RateAppPopUpControllerTest, AFailingNativeDialogLeavesThePopUpOpen) {
    RateAppPopUpController& prompt = Controller();
    prompt.ShowPopUp();
    prompt.TriggerRateApp();
    // A failed dialog does not count as a rating. The exception goes to the log instead of the
    // caller, and the player can still use the open pop-up.
    dialog->open->SetException(std::make_exception_ptr(Platform::Runtime::IOException("no store")));
    EXPECT_TRUE(prompt.IsPopUpLoaded());
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(log->Count(LogLevel::Exception), 1u);
}

TEST_F(RateAppPopUpControllerTest, TheStampIsInvariantTextAndTheOldCultureFormStillReads) {
    // What earlier versions wrote, in the forms their cultures used; each was
    // one day before now.
    const std::vector<std::string> legacy = {"05/09/2024 18:00:00 +02:00", "5/9/2024 6:00:00 PM +02:00",
                                             "09.05.2024 18:00:00 +02:00", "2024-05-09 18:00:00 +02:00",
                                             "2024-05-09T16:00:00Z"};
    // All five name 9 May 2024, 18:00 at +02:00. With slashes the month is read first, with dots
    // the day, and 16:00Z is the same moment in UTC.
    for (const std::string& text : legacy) {
        const auto read = SkipTimeText::Parse(text);
        ASSERT_TRUE(read.has_value()) << text;
        // Equality goes by the moment, not the offset, which is why the UTC text matches as well.
        EXPECT_EQ(*read, start.AddDays(-1)) << text;
    }
    // 25 cannot be a month, so the text is read day first. Where both orders fit, the month comes
    // first, as in 05/09 above.
    EXPECT_EQ(SkipTimeText::Parse("25/12/2023 08:00:00 +00:00"), DateTimeOffset(2023, 12, 25, 8, 0, 0, TimeSpan()));
    // 13/13 fits neither order, and 13 does not fit a twelve-hour clock with PM. Such texts give
    // an empty result, not an exception.
    for (const std::string text : {"", "yesterday", "13/13/2024 10:00:00 +00:00", "5/9/2024 13:00:00 PM +02:00"}) {
        EXPECT_FALSE(SkipTimeText::Parse(text).has_value()) << text;
    }
    // EqualsExact compares the offset too, so the written text has to keep +02:00 and not just the
    // moment.
    EXPECT_EQ(SkipTimeText::Parse(SkipTimeText::Format(start))->EqualsExact(start), true);

    // If this old text could not be read, it would count as never put off and the prompt would be
    // allowed.
    Store().SetString(RateAppPopUpController::appRatingSkippedPreferencesKey, legacy[1]);
    EXPECT_FALSE(Controller().CanShowPopUp());  // 1 of 3 days passed
}

TEST_F(RateAppPopUpControllerTest, AnUnreadableStampIsAWarningAndCountsAsNeverPutOff) {
    // The byte 0xFF does not occur in valid UTF-8, so the text is broken as an encoding and not
    // just as a date.
    Store().SetString(RateAppPopUpController::appRatingSkippedPreferencesKey, "garbled \xFF");
    EXPECT_TRUE(Controller().CanShowPopUp());
    EXPECT_EQ(log->Count(LogLevel::Warning), 1u);
}

// Reuses the controller's fixture but brings the Android provider in place of the dialog ended by
// hand.
class AndroidReviewTest : public RateAppPopUpControllerTest {
protected:
    std::shared_ptr<AndroidNativeRateAppPopUpDialogProvider> native;
    void SetUp() override {
        RateAppPopUpControllerTest::SetUp();
        // Made after the base SetUp, so the engine already exists.
        native = std::make_shared<AndroidNativeRateAppPopUpDialogProvider>();
    }
    const std::string storePage = "https://play.google.com/store/apps/details?id=com.halvex.cragwight";
};

TEST_F(AndroidReviewTest, EveryReviewErrorCodeFallsBackToTheStorePage) {
    ReviewDevice& device = ReviewDevice::Of(*engine);
    // The first two cases fail at the request, the last two at the launch after a good request.
    // ErrorRequestingFlow appears in both stages, so the log line has to name the stage as well as
    // the code.
    const struct {
        ReviewErrorCode request;
        ReviewErrorCode launch;
        const char* line;
    } cases[] = {
        {ReviewErrorCode::ErrorRequestingFlow, ReviewErrorCode::NoError,
         "Error while requesting review flow: ErrorRequestingFlow redirecting to store"},
        {ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::NoError,
         "Error while requesting review flow: PlayStoreNotFound redirecting to store"},
        {ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow,
         "Error while requesting launching flow: ErrorLaunchingFlow redirecting to store"},
        {ReviewErrorCode::NoError, ReviewErrorCode::ErrorRequestingFlow,
         "Error while requesting launching flow: ErrorRequestingFlow redirecting to store"},
    };
    // The opener's list grows over the whole loop, so the expected size is carried from case to
    // case.
    std::size_t opened = 0;
    for (const auto& entry : cases) {
        device.SetRequestError(entry.request);
        device.SetLaunchError(entry.launch);
        Platform::Tasks::Task<void> review = native->Show();
        Frames(4);
        // A failed review still ends its task normally once the store page is opened, so a waiting
        // controller does not see a failure.
        ASSERT_TRUE(review.IsCompletedSuccessfully()) << entry.line;
        EXPECT_TRUE(log->Contains(LogLevel::Error, entry.line));
        const auto& requests = Platform::Engine::UrlOpener::Of(*engine).Requests();
        // Exactly one more request than before: a second page opened by the same case would fail
        // here.
        ASSERT_EQ(requests.size(), ++opened);
        EXPECT_EQ(requests.back(), storePage);
    }

    // With both stages free of errors the store page stays unopened, so the request count must not
    // move.
    device.SetRequestError(ReviewErrorCode::NoError);
    device.SetLaunchError(ReviewErrorCode::NoError);
    Platform::Tasks::Task<void> review = native->Show();
    Frames(4);
    ASSERT_TRUE(review.IsCompletedSuccessfully());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Android rate process finished"));
    EXPECT_EQ(Platform::Engine::UrlOpener::Of(*engine).Requests().size(), opened);
}

TEST_F(AndroidReviewTest, OnTheDesktopTheRatePromptOpensTheStorePageAndClosesAsRated) {
    // No error is scripted here: the device is left as it starts, and the review still ends at the
    // store page.
    RateAppPopUpController& prompt = Controller(native);
    prompt.ShowPopUp();
    prompt.TriggerRateApp();
    Frames(3);
    EXPECT_THAT(Platform::Engine::UrlOpener::Of(*engine).Requests(), ::testing::ElementsAre(storePage));
    EXPECT_FALSE(prompt.IsPopUpLoaded());
    EXPECT_THAT(closed, ::testing::ElementsAre(true));
    // The clock has not moved, and the rating blocks the prompt at once.
    EXPECT_FALSE(prompt.CanShowPopUp());
}

}  // namespace
}  // namespace Halvex::RateApp
