#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "integrations/sign_in/AndroidSignInService.h"
#include "platform/runtime/Exceptions.h"
#include "platform/sdk/auth/AuthProviders.h"
#include "platform/sdk/signin/PlayGamesPlatform.h"
#include "tests/integrations/sign_in/SignInFixture.h"

namespace Halvex::SignIn {
namespace {

using Platform::Sdk::Auth::AuthOperation;
using Platform::Sdk::SignIn::PlayGamesPlatform;
using Platform::Sdk::SignIn::SignInStatus;
using Platform::Tasks::Task;

// The base fixture is built first, so preferences and engine exist when these members are
// initialised. resets comes before the subscription whose callback increments it, and is therefore
// also destroyed after it.
class AndroidSignInServiceTest : public Testing::SignInFixture {
protected:
    std::shared_ptr<AndroidSignInService> service = std::make_shared<AndroidSignInService>("", preferences);
    PlayGamesPlatform& playGames = PlayGamesPlatform::Of(*engine);
    int resets = 0;
    Platform::Reactive::DisposablePtr watchingResets =
        service->RequestResetBootstrapping()->Subscribe([this](Platform::Runtime::Unit) { ++resets; });
};

TEST_F(AndroidSignInServiceTest, APlayGamesAccountReplacesTheAnonymousUserAndAsksForARestart) {
    auth.RestoreSignedInUser("user-anonymous", true);
    playGames.SetPlayerId("player-7");
    Task<SignInResult> signIn = service->SignInWithAuthProvider();
    RunUntilDone(signIn);

    EXPECT_EQ(signIn.GetResult(), SignInResult::Success);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(playGames.IsActivated());
    // The sign-in must ask for a server auth code with a forced refresh, not merely for server
    // access.
    EXPECT_TRUE(playGames.LastRequestForcedRefresh());
    EXPECT_EQ(auth.Requests().back().ProviderId, Platform::Sdk::Auth::PlayGamesAuthProvider::ProviderId);
    EXPECT_EQ(service->UserId(), auth.AccountUser("playgames.google.com", "player-7"));
    EXPECT_TRUE(service->IsSignedIn()->Value());
    EXPECT_FALSE(service->IsSignedInAnonymous()->Value());
}

// Covers both places where the flow can stop before Firebase: authentication itself fails in the
// first two cases, and in the third it succeeds but server access is not granted.
TEST_F(AndroidSignInServiceTest, NoServerAuthCodeOrAFailedPlayGamesSignInIsError) {
    auth.RestoreSignedInUser("user-anonymous", true);
    const struct {
        SignInStatus status;
        bool serverAccess;
    } cases[] = {{SignInStatus::Canceled, true}, {SignInStatus::InternalError, true}, {SignInStatus::Success, false}};
    for (const auto& entry : cases) {
        playGames.SetAuthenticateStatus(entry.status);
        playGames.SetServerAccessGranted(entry.serverAccess);
        Task<SignInResult> signIn = service->SignInWithAuthProvider();
        RunUntilDone(signIn);
        EXPECT_EQ(signIn.GetResult(), SignInResult::Error) << ToString(entry.status);
        // The anonymous user stays.
        EXPECT_EQ(auth.CurrentUser()->UserId(), "user-anonymous");
        EXPECT_TRUE(service->IsSignedIn()->Value());
    }
    // Checked after all three attempts: none got as far as handing over a credential, so there was
    // no user change and no restart request.
    EXPECT_EQ(auth.RequestCount(AuthOperation::SignInWithCredential), 0u);
    EXPECT_EQ(resets, 0);
}

TEST_F(AndroidSignInServiceTest, ASignInOverAPlatformAccountFaults) {
    auth.RestoreSignedInUser("user-games", false, "playgames.google.com");
    Task<SignInResult> signIn = service->SignInWithAuthProvider();
    // The refusal is delivered through the task. The call itself returns normally, so callers must
    // look at the task to notice it.
    RunUntilDone(signIn);
    ASSERT_TRUE(signIn.IsFaulted());
    EXPECT_EQ(Platform::Runtime::MessageOf(signIn.Exception()),
              "User is already signed in with a non anonymous account!");
}

TEST_F(AndroidSignInServiceTest, StartUpKeepsAPlatformAccountAndFallsBackToTheAnonymousUser) {
    auth.RestoreSignedInUser("user-games", false, "playgames.google.com");
    Task<SignInResult> kept = service->TryAutomaticSignIn();
    // No frame has been stepped yet: keeping the account finishes at once and never asks Play
    // Games to authenticate.
    ASSERT_TRUE(kept.IsCompleted());
    EXPECT_EQ(kept.GetResult(), SignInResult::Success);
    EXPECT_EQ(playGames.AuthenticateCount(), 0u);

    auth.RestoreSignedInUser("user-anonymous", true);
    // A cancelled Play Games attempt still ends in Success here, because the anonymous user is an
    // acceptable result at start-up. For the same reason the page is not loaded.
    playGames.SetAuthenticateStatus(SignInStatus::Canceled);
    Task<SignInResult> fallback = service->TryAutomaticSignIn();
    RunUntilDone(fallback);
    EXPECT_EQ(fallback.GetResult(), SignInResult::Success);
    EXPECT_EQ(service->UserId(), "user-anonymous");
    EXPECT_TRUE(service->IsSignedInAnonymous()->Value());
    EXPECT_FALSE(SignInPageLoaded());
}

TEST_F(AndroidSignInServiceTest, WithNobodySignedInAFailedStartUpWaitsOnTheSignInPage) {
    playGames.SetAuthenticateStatus(SignInStatus::InternalError);
    service->Initialize();
    // Ten frames leave room for the failed attempt to be answered and for the page to load.
    Frames(10);
    EXPECT_TRUE(SignInPageLoaded());
    EXPECT_FALSE(service->IsSignedIn()->Value());

    // A second automatic sign-in while it waits is refused.
    EXPECT_TRUE(service->TryAutomaticSignIn().IsFaulted());

    playGames.SetAuthenticateStatus(SignInStatus::Success);
    Task<SignInResult> fromPage = service->SignInWithAuthProvider();
    RunUntilDone(fromPage);
    EXPECT_EQ(fromPage.GetResult(), SignInResult::Success);
    // The start-up begun by Initialize is still waiting. It needs further frames to notice the
    // page's sign-in and write its closing log line.
    Frames(2);
    EXPECT_TRUE(LogHas(Platform::Engine::LogLevel::Info, "TrySignIn: auth process finished Success"));
    EXPECT_EQ(resets, 0);  // nobody was replaced
}

}  // namespace
}  // namespace Halvex::SignIn
