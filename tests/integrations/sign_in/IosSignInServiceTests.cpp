#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "integrations/hashing/Encryption.h"
#include "integrations/sign_in/IosSignInService.h"
#include "platform/sdk/auth/AuthExceptions.h"
#include "platform/sdk/signin/AppleSignInDevice.h"
#include "tests/integrations/sign_in/SignInFixture.h"

namespace Halvex::SignIn {
namespace {

using Platform::Engine::LogLevel;
using Platform::Sdk::Auth::AuthOperation;
using Platform::Sdk::Auth::AuthOutcome;
using Platform::Sdk::SignIn::AppleLoginOutcome;
using Platform::Sdk::SignIn::AppleSignInDevice;
using Platform::Sdk::SignIn::CredentialState;
using Platform::Tasks::Task;

class IosSignInServiceTest : public Testing::SignInFixture {
protected:
    // Call this instead of building the service directly, so that restart requests are counted.
    // resetWatch holds the subscription of the latest service only, while resets adds up over the
    // whole test.
    std::shared_ptr<IosSignInService> Make(std::string savedAppleUserId = {}, std::string savedUserId = {}) {
        auto made =
            std::make_shared<IosSignInService>(std::move(savedAppleUserId), std::move(savedUserId), preferences);
        resetWatch = made->RequestResetBootstrapping()->Subscribe([this](Platform::Runtime::Unit) { ++resets; });
        return made;
    }

    AppleSignInDevice& apple = AppleSignInDevice::Of(*engine);
    int resets = 0;
    Platform::Reactive::DisposablePtr resetWatch;
};

TEST_F(IosSignInServiceTest, TheNonceAlphabetIsTheOneRawNoncesAlwaysUsed) {
    const std::string alphabet = IosSignInService::IosNonceCharSet;
    EXPECT_EQ(alphabet, "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._");
    // The 64 characters are 10 digits, 25 capitals (W is absent), 26 small letters and the 3 signs
    // at the end. The set has the same size as the string, which proves that no character occurs
    // twice.
    EXPECT_EQ(alphabet.size(), 64u);
    EXPECT_EQ(std::set<char>(alphabet.begin(), alphabet.end()).size(), 64u);
    EXPECT_EQ(alphabet.find('W'), std::string::npos);
    EXPECT_EQ(IosSignInService::IosNonceLength, 32);
}

// Two forms of one nonce travel different ways: Apple receives the SHA-256 digest, which comes
// back inside the identity token, and Firebase receives the raw value. Firebase can then hash the
// raw nonce and compare it with the one in the token, so swapping the two would break the match.
TEST_F(IosSignInServiceTest, AFullLoginSendsTheNonceDigestAndTheBackEndGetsTheRawNonce) {
    const auto service = Make();
    apple.ScriptLogin(AppleLoginOutcome::Succeed("apple-A"));
    Task<SignInResult> signIn = service->SignInWithAuthProvider();
    RunUntilDone(signIn);

    EXPECT_EQ(signIn.GetResult(), SignInResult::Success);
    EXPECT_EQ(service->AppleUserId()->Value(), "apple-A");
    EXPECT_EQ(auth.CurrentUser()->ProviderId(), SignInService::FirebaseCredentialsAppleProviderId);
    const std::string rawNonce = auth.LastCredential().RawNonce();
    // The ranges A-V and X-Z leave out W, following the nonce alphabet, and {32} is the nonce
    // length.
    EXPECT_THAT(rawNonce, ::testing::MatchesRegex("[0-9A-VX-Za-z._-]{32}"));
    EXPECT_EQ(apple.LastLoginNonce(), Cryptography::Encryption::GenerateSHA256Hash(rawNonce));
    EXPECT_THAT(auth.LastCredential().Token(), ::testing::HasSubstr(apple.LastLoginNonce()));
    // No log entry of any level may contain the raw nonce.
    for (const auto& entry : log->Entries()) EXPECT_THAT(entry.Message, ::testing::Not(::testing::HasSubstr(rawNonce)));
}

// The password outcome is a login that succeeds without an Apple id credential. It therefore ends
// as Error with the "AppleIdCredential is null" message, although the device reported no failure.
TEST_F(IosSignInServiceTest, LoginErrorsBecomeCancelledForCode1001AndErrorOtherwise) {
    const struct {
        AppleLoginOutcome outcome;
        SignInResult result;
    } cases[] = {{AppleLoginOutcome::Cancel(), SignInResult::Cancelled},
                 {AppleLoginOutcome::Fail(1004), SignInResult::Error},
                 {AppleLoginOutcome::Password("saved-password-user"), SignInResult::Error}};
    const auto service = Make();
    auth.RestoreSignedInUser("user-anonymous", true);
    for (const auto& entry : cases) {
        // The log keeps growing over the loop, so the count is taken before each attempt.
        // Comparing with logged + 1 shows that every failure is reported exactly once.
        const std::size_t logged = log->Count(LogLevel::Exception);
        apple.ScriptLogin(entry.outcome);
        Task<SignInResult> signIn = service->SignInWithAuthProvider();
        RunUntilDone(signIn);
        EXPECT_EQ(signIn.GetResult(), entry.result);
        EXPECT_EQ(log->Count(LogLevel::Exception), logged + 1);
        // The failure still re-reads the user who is signed in.
        EXPECT_TRUE(service->IsSignedIn()->Value());
        EXPECT_EQ(service->UserId(), "user-anonymous");
    }
    EXPECT_TRUE(LogHas(LogLevel::Exception,
                       "InternalSignInWithAuthProvider: Failed to sign in with apple! "
                       "AppleIdCredential is null"));
    EXPECT_TRUE(LogHas(LogLevel::Exception,
                       "InternalSignInWithAuthProvider: Failed to sign in with apple! "
                       "com.apple.AuthenticationServices.AuthorizationError 1001"));
}

// The anonymous user tries to link apple-A, but that account is already registered to user-owner.
// The service then signs in with the credential, which replaces the current user and so requires a
// restart.
TEST_F(IosSignInServiceTest, AnAppleAccountOfAnotherCloudUserSignsThatUserInAndAsksForARestart) {
    const auto service = Make();
    auth.RestoreSignedInUser("user-anonymous", true);
    auth.RegisterAccount("apple.com", "apple-A", "user-owner");
    apple.ScriptLogin(AppleLoginOutcome::Succeed("apple-A"));
    Task<SignInResult> signIn = service->SignInWithAuthProvider();
    RunUntilDone(signIn);

    EXPECT_EQ(signIn.GetResult(), SignInResult::Success);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(auth.CurrentUser()->UserId(), "user-owner");
    EXPECT_EQ(service->FirebaseUserId()->Value(), "user-owner");
    // One link attempt followed by one credential sign-in: the link is tried first and is not
    // repeated.
    EXPECT_EQ(auth.RequestCount(AuthOperation::LinkWithCredential), 1u);
    EXPECT_EQ(auth.RequestCount(AuthOperation::SignInWithCredential), 1u);
}

TEST_F(IosSignInServiceTest, ALinkFailureInsideAnotherFailureIsFoundToo) {
    const auto service = Make();
    auth.RestoreSignedInUser("user-anonymous", true);
    // The credential carried by the exception names apple-B, which is registered to user-b below.
    // Signing in with it is what makes user-b the current user.
    const Platform::Sdk::Auth::Credential updated("apple.com", R"({"sub":"apple-B"})");
    auth.RegisterAccount("apple.com", "apple-B", "user-b");
    // The AccountLinkException sits inside a general AuthException. The service has to look into
    // the inner exception; judging by the outer type alone would turn this case into a plain
    // Error.
    auth.ScriptNext(AuthOperation::LinkWithCredential,
                    AuthOutcome::Fail(std::make_exception_ptr(Platform::Sdk::Auth::AuthException(
                        "One or more errors occurred.",
                        std::make_exception_ptr(Platform::Sdk::Auth::AccountLinkException("linked", updated))))));
    apple.ScriptLogin(AppleLoginOutcome::Succeed("apple-B"));
    Task<SignInResult> signIn = service->SignInWithAuthProvider();
    RunUntilDone(signIn);
    EXPECT_EQ(signIn.GetResult(), SignInResult::Success);
    EXPECT_EQ(auth.CurrentUser()->UserId(), "user-b");
    EXPECT_EQ(resets, 1);
}

TEST_F(IosSignInServiceTest, AFailedOrCancelledLinkIsErrorOrCancelled) {
    auth.RestoreSignedInUser("user-anonymous", true);
    // Scripted outcomes are used up in order: the first pass of the loop gets the cancel, the
    // second the failure. Nothing is scripted for the last link of the test, which therefore runs
    // normally and succeeds.
    auth.ScriptNext(AuthOperation::LinkWithCredential, AuthOutcome::Cancel());
    auth.ScriptNext(AuthOperation::LinkWithCredential,
                    AuthOutcome::Fail(std::make_exception_ptr(Platform::Sdk::Auth::AuthException("network"))));
    for (const SignInResult expected : {SignInResult::Cancelled, SignInResult::Error}) {
        // A service without a stored Apple id goes straight to the full login.
        const auto service = Make();
        apple.ScriptLogin(AppleLoginOutcome::Succeed("apple-C"));
        Task<SignInResult> signIn = service->SignInWithAuthProvider();
        RunUntilDone(signIn);
        EXPECT_EQ(signIn.GetResult(), expected);
    }
    EXPECT_TRUE(LogHas(LogLevel::Exception, "Failed to sign in to firebase with apple sign in! network"));
    // Neither failed link replaced the user, so no restart may be requested.
    EXPECT_EQ(resets, 0);

    // A plain link keeps the cloud user and ends its anonymity.
    const auto service = Make();
    apple.ScriptLogin(AppleLoginOutcome::Succeed("apple-C"));
    Task<SignInResult> linked = service->SignInWithAuthProvider();
    RunUntilDone(linked);
    EXPECT_EQ(linked.GetResult(), SignInResult::Success);
    EXPECT_EQ(auth.CurrentUser()->UserId(), "user-anonymous");
    EXPECT_FALSE(service->IsSignedInAnonymous()->Value());
}

// The stored id counts only while Apple reports it as Authorized. In the other three states the
// service drops the id and turns to the quick login, which is scripted to cancel, so the result is
// Cancelled.
TEST_F(IosSignInServiceTest, TheStoredAppleIdIsCheckedAndOnlyAnAuthorizedOneKeepsTheAccount) {
    const struct {
        CredentialState state;
        bool kept;
    } cases[] = {{CredentialState::Revoked, false},
                 {CredentialState::Authorized, true},
                 {CredentialState::NotFound, false},
                 {CredentialState::Transferred, false}};
    for (const auto& entry : cases) {
        // The user is restored on every pass so that no case depends on how the one before it
        // ended.
        auth.RestoreSignedInUser("user-apple", false, "apple.com");
        apple.SetCredentialState("apple-A", entry.state);
        apple.ScriptQuickLogin(AppleLoginOutcome::Cancel());
        const auto service = Make("apple-A", "user-apple");
        Task<SignInResult> signIn = service->SignInWithAuthProvider();
        RunUntilDone(signIn);
        const int state = static_cast<int>(entry.state);
        EXPECT_EQ(signIn.GetResult(), entry.kept ? SignInResult::Success : SignInResult::Cancelled) << state;
        EXPECT_EQ(service->AppleUserId()->Value(), entry.kept ? "apple-A" : "") << state;
    }
    // Four cases give four state checks. The authorized one stops there, which leaves 4 - 1 = 3
    // quick logins.
    EXPECT_EQ(apple.CredentialStateRequestCount(), 4u);
    EXPECT_EQ(apple.QuickLoginCount(), 3u);
}

// Nobody is signed in to Firebase here. The quick login supplies a new Apple id, and its success
// alone completes the start-up.
TEST_F(IosSignInServiceTest, ARevokedAccountLeavesTheDecisionToTheQuickLogin) {
    apple.SetCredentialState("apple-A", CredentialState::Revoked);
    apple.ScriptQuickLogin(AppleLoginOutcome::Succeed("apple-Q"));
    const auto service = Make("apple-A");
    Task<SignInResult> startUp = service->TryAutomaticSignIn();
    RunUntilDone(startUp);
    EXPECT_EQ(startUp.GetResult(), SignInResult::Success);
    EXPECT_EQ(service->AppleUserId()->Value(), "apple-Q");
    EXPECT_FALSE(service->IsSignedInAnonymous()->Value());
    // The quick login was enough, so the full login is never shown and the page is not needed.
    EXPECT_EQ(apple.LoginCount(), 0u);
    EXPECT_FALSE(SignInPageLoaded());
}

TEST_F(IosSignInServiceTest, AReturningAnonymousPlayerWhoSawThePageSkipsEveryAppleStep) {
    auth.RestoreSignedInUser("user-anonymous", true);
    // Together with the anonymous user, this flag is what lets the start-up finish at once.
    // Without stepping a frame the task is complete, and the stored id apple-A is not even
    // checked.
    preferences->SetBool(SignInService::HasSeenSignInPageKey, true);
    const auto service = Make("apple-A");
    Task<SignInResult> startUp = service->TryAutomaticSignIn();
    ASSERT_TRUE(startUp.IsCompleted());
    EXPECT_EQ(startUp.GetResult(), SignInResult::Success);
    EXPECT_EQ(apple.CredentialStateRequestCount(), 0u);
}

// The anonymous user is present as in the test above, but the page has not been recorded as seen.
// The start-up then signs that user out and stays pending until a sign-in succeeds.
TEST_F(IosSignInServiceTest, WithoutAStoredAppleIdTheStartUpSignsOutAndWaitsForTheSignInPage) {
    auth.RestoreSignedInUser("user-anonymous", true);
    const auto service = Make();
    // Initialize starts no sign-in of its own while an anonymous user is remembered, so the
    // explicit start-up call below is not refused as a second one.
    service->Initialize();
    Task<SignInResult> startUp = service->TryAutomaticSignIn();
    Frames(5);
    EXPECT_FALSE(startUp.IsCompleted());
    EXPECT_EQ(auth.CurrentUser(), nullptr);
    EXPECT_FALSE(service->IsSignedIn()->Value());
    EXPECT_TRUE(SignInPageLoaded());

    // The page's Apple button.
    apple.ScriptLogin(AppleLoginOutcome::Succeed("apple-P"));
    Task<SignInResult> fromPage = service->SignInWithAuthProvider();
    // Only the start-up task is awaited. The page's sign-in is what releases it, so fromPage has
    // its result by then as well.
    RunUntilDone(startUp);
    EXPECT_EQ(startUp.GetResult(), SignInResult::Success);
    EXPECT_EQ(fromPage.GetResult(), SignInResult::Success);
    EXPECT_EQ(service->AppleUserId()->Value(), "apple-P");

    // A later attempt waits for its own outcome, not the finished one's.
    apple.ScriptLogin(AppleLoginOutcome::Cancel());
    // With the stored id revoked, the new attempt cannot succeed on it. A Success here would mean
    // that the finished attempt's result had been handed out again.
    apple.SetCredentialState("apple-P", CredentialState::Revoked);
    Task<SignInResult> later = service->SignInWithAuthProvider();
    RunUntilDone(later);
    EXPECT_EQ(later.GetResult(), SignInResult::Cancelled);
}

// Ending the wait through Dispose is an expected way out, so the pending start-up must not be
// logged as an exception.
TEST_F(IosSignInServiceTest, DisposeEndsAStartUpThatWaitsOnTheSignInPageQuietly) {
    const auto service = Make();
    service->Initialize();
    Frames(5);
    EXPECT_TRUE(SignInPageLoaded());
    service->Dispose();
    Frames(1);
    EXPECT_EQ(log->Count(LogLevel::Exception), 0u);
    // It no longer counts as running.
    Task<SignInResult> again = service->TryAutomaticSignIn();
    // A start-up still marked as running would make this call fault at once. The new one begins to
    // wait itself, so the service is disposed again at the end.
    EXPECT_FALSE(again.IsFaulted());
    service->Dispose();
}

TEST_F(IosSignInServiceTest, SignOutForgetsTheAppleIdAndDisposeStopsTheManager) {
    auth.RestoreSignedInUser("user-apple", false, "apple.com");
    const auto service = Make("apple-A", "user-apple");
    Task<void> signOut = service->SignOutFromAuthProvider();
    // The Apple id is cleared before SignOutFromAuthProvider returns. Only the anonymous sign-in
    // that follows needs frames.
    EXPECT_EQ(service->AppleUserId()->Value(), "");
    RunUntilDone(signOut);
    EXPECT_TRUE(service->IsSignedInAnonymous()->Value());

    apple.ScriptLogin(AppleLoginOutcome::Succeed("apple-A"));
    // The number of requests so far is the baseline: after Dispose, five more frames must add
    // none.
    const std::size_t requests = auth.Requests().size();
    Task<SignInResult> signIn = service->SignInWithAuthProvider();
    // Disposed before the Apple answer is delivered: the answer never comes
    // and the flow waiting for it ends.
    service->Dispose();
    // The task is cancelled inside Dispose itself, with no frame stepped in between.
    EXPECT_TRUE(signIn.IsCanceled());
    Frames(5);
    EXPECT_EQ(service->AppleUserId()->Value(), "");
    EXPECT_EQ(auth.Requests().size(), requests);
}

}  // namespace
}  // namespace Halvex::SignIn
