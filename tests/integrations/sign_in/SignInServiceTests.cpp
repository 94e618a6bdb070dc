#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "integrations/sign_in/DevSignInService.h"
#include "integrations/sign_in/SignInService.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "tests/integrations/sign_in/SignInFixture.h"

namespace Halvex::SignIn {
namespace {

using Platform::Engine::LogLevel;
using Platform::Sdk::Auth::AuthOperation;
using Platform::Sdk::Auth::AuthOutcome;
using Platform::Tasks::Task;

// A variant whose two platform operations the test decides.
class ScriptedSignInService final : public SignInService {
public:
    using SignInService::SignInService;

    // This has no default, so a test must assign it before anything reaches the bootstrap step;
    // calling an empty std::function throws std::bad_function_call.
    std::function<Task<SignInResult>()> bootstrap;
    std::function<Task<SignInResult>()> internal = [] { return Platform::Tasks::FromResult(SignInResult::Error); };
    // Counts how often the base class ran the sign-out hook, which shows whether a refused
    // sign-out stopped before it.
    int signOutHooks = 0;

    using SignInService::OnSignInCompleted;
    using SignInService::SignInToFirebaseWithCredentials;

protected:
    void OnSignOutFromAuthProvider() override { ++signOutHooks; }
    Task<SignInResult> InternalSignInWithAuthProvider() override { return internal(); }
    Task<SignInResult> TryAuthenticateOnBootstrap(Platform::Sdk::Auth::Authentication&) override { return bootstrap(); }
};

class SignInServiceTest : public Testing::SignInFixture {
protected:
    std::shared_ptr<ScriptedSignInService> Make(std::string savedUserId = {}) {
        return std::make_shared<ScriptedSignInService>(std::move(savedUserId), preferences);
    }
};

// The saved id is available before any sign-in, but it proves nothing about the session: both
// flags stay false even when an id was saved.
TEST_F(SignInServiceTest, BeforeAnySignInBothIdsHoldTheSavedOneAndNobodyIsSignedIn) {
    for (const std::string saved : {"", "user-from-last-run"}) {
        const auto service = Make(saved);
        EXPECT_EQ(service->UserId(), saved);
        EXPECT_EQ(service->FirebaseUserId()->Value(), saved);
        EXPECT_FALSE(service->IsSignedIn()->Value());
        EXPECT_FALSE(service->IsSignedInAnonymous()->Value());
    }
}

// The flags come straight from the remembered user. Neither the bootstrap step nor any
// authentication request is needed.
TEST_F(SignInServiceTest, InitializeWithARememberedAnonymousUserStartsNoSignIn) {
    auth.RestoreSignedInUser("user-remembered", /*isAnonymous=*/true);
    const auto service = Make("user-remembered");
    int bootstraps = 0;
    service->bootstrap = [&bootstraps] {
        ++bootstraps;
        return Platform::Tasks::FromResult(SignInResult::Success);
    };
    service->Initialize();
    EXPECT_TRUE(service->IsSignedIn()->Value());
    EXPECT_TRUE(service->IsSignedInAnonymous()->Value());
    EXPECT_EQ(bootstraps, 0);
    EXPECT_TRUE(auth.Requests().empty());
}

TEST_F(SignInServiceTest, AFirstRunSignsInAnonymouslyAtStartUpAndRemembersThePage) {
    const auto service = std::make_shared<DevSignInService>("", preferences);
    std::vector<std::string> idsSeenWhenSignedIn;
    // The callback reads the id at the very moment the flag turns true, so the recorded value
    // reveals the order in which the service updates the two.
    auto watching = service->IsSignedIn()->Subscribe([&](bool signedIn) {
        if (signedIn) idsSeenWhenSignedIn.push_back(service->FirebaseUserId()->Value());
    });
    service->Initialize();
    // Initialize has only sent the request. The answer arrives a frame later, so the flag is still
    // false.
    EXPECT_FALSE(service->IsSignedIn()->Value());
    Frames(3);

    EXPECT_TRUE(service->IsSignedIn()->Value());
    EXPECT_TRUE(service->IsSignedInAnonymous()->Value());
    EXPECT_EQ(service->UserId(), "user-1");
    // Subscribers see the new id before the signed-in flag changes.
    EXPECT_THAT(idsSeenWhenSignedIn, ::testing::ElementsAre("user-1"));
    // The flag is set after a successful start-up even though, as checked below, the page itself
    // was not loaded.
    EXPECT_TRUE(preferences->GetBool(SignInService::HasSeenSignInPageKey, false)->Value());
    const std::vector<std::string> info = log->Messages(LogLevel::Info);
    // IsSupersetOf allows other messages in between and does not check the order.
    EXPECT_THAT(info, ::testing::IsSupersetOf({"TrySignIn: Start sign in process", "Signed in with user id: user-1",
                                               "TrySignIn: auth process finished Success"}));
    EXPECT_FALSE(SignInPageLoaded());
}

TEST_F(SignInServiceTest, AFaultInsideTheStartUpSignInDoesNotBlockTheNextOne) {
    const auto service = Make();
    // The test holds the source of the first bootstrap task, so the first start-up stays pending
    // until the test itself ends it.
    Platform::Tasks::TaskCompletionSource<SignInResult> running;
    service->bootstrap = [&running] { return running.Task(); };

    Task<SignInResult> first = service->TryAutomaticSignIn();
    // The refusal comes back as a faulted task and leaves the first start-up untouched.
    Task<SignInResult> second = service->TryAutomaticSignIn();
    ASSERT_TRUE(second.IsFaulted());
    EXPECT_THAT(Platform::Runtime::MessageOf(second.Exception()), "Already signing in");

    // Setting the exception resumes the waiting start-up directly, so first is faulted without a
    // frame being stepped.
    running.SetException(std::make_exception_ptr(Platform::Runtime::IOException("no network")));
    ASSERT_TRUE(first.IsFaulted());
    EXPECT_EQ(Platform::Runtime::MessageOf(first.Exception()), "no network");

    // Cleared on the failing path: the next attempt runs.
    service->bootstrap = [] { return Platform::Tasks::FromResult(SignInResult::Cancelled); };
    Task<SignInResult> third = service->TryAutomaticSignIn();
    ASSERT_TRUE(third.IsCompletedSuccessfully());
    EXPECT_EQ(third.GetResult(), SignInResult::Cancelled);

    // A bootstrap that throws before it ever waits, too.
    service->bootstrap = []() -> Task<SignInResult> { throw Platform::Runtime::InvalidOperationException("broken"); };
    // The exception thrown by the bootstrap does not escape to the caller; it ends up in the
    // returned task.
    EXPECT_TRUE(service->TryAutomaticSignIn().IsFaulted());
    service->bootstrap = [] { return Platform::Tasks::FromResult(SignInResult::None); };
    // If the throw had left the service marked as running, this call would be refused. The result
    // None does not count as a fault.
    EXPECT_TRUE(service->TryAutomaticSignIn().IsCompletedSuccessfully());
}

TEST_F(SignInServiceTest, SignInAnonymousReusesAnAnonymousUserAndReplacesAPlatformAccount) {
    const auto service = Make();
    auth.RestoreSignedInUser("user-anonymous", true);
    Task<SignInResult> again = service->SignInAnonymous();
    // An anonymous user already present is reused: the task is complete at once and no request is
    // sent.
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.GetResult(), SignInResult::Success);
    EXPECT_TRUE(auth.Requests().empty());
    EXPECT_EQ(service->UserId(), "user-anonymous");
    EXPECT_TRUE(service->IsSignedInAnonymous()->Value());

    auth.RestoreSignedInUser("user-games", false, "playgames.google.com");
    Task<SignInResult> replace = service->SignInAnonymous();
    RunUntilDone(replace);
    EXPECT_EQ(replace.GetResult(), SignInResult::Success);
    // Replacing the platform account takes one sign-out and then one anonymous sign-in, and the
    // service takes over the new user's id.
    EXPECT_EQ(auth.SignOutCount(), 1u);
    EXPECT_EQ(auth.RequestCount(AuthOperation::SignInAnonymously), 1u);
    EXPECT_TRUE(auth.CurrentUser()->IsAnonymous());
    EXPECT_EQ(service->FirebaseUserId()->Value(), auth.CurrentUser()->UserId());
}

// An anonymous sign-in passes its failure on as a faulted task, unlike the credential sign-in,
// which returns Error. The saved id must survive the attempt.
TEST_F(SignInServiceTest, AFailedAnonymousSignInFaultsAndChangesNothing) {
    const auto service = Make("saved");
    auth.ScriptNext(AuthOperation::SignInAnonymously,
                    AuthOutcome::Fail(std::make_exception_ptr(Platform::Runtime::IOException("offline"))));
    Task<SignInResult> signIn = service->SignInAnonymous();
    RunUntilDone(signIn);
    EXPECT_TRUE(signIn.IsFaulted());
    EXPECT_FALSE(service->IsSignedIn()->Value());
    EXPECT_EQ(service->UserId(), "saved");
}

TEST_F(SignInServiceTest, OtherResultsFollowTheAuthenticationService) {
    const auto service = Make("saved");
    auth.RestoreSignedInUser("user-still-here", true);
    for (const SignInResult result : {SignInResult::Cancelled, SignInResult::Error, SignInResult::None}) {
        service->OnSignInCompleted(result);
        EXPECT_TRUE(service->IsSignedIn()->Value());
        EXPECT_TRUE(service->IsSignedInAnonymous()->Value());
        EXPECT_EQ(service->UserId(), "user-still-here");
    }
    // With no user left, the flags drop to false but the last known id stays, so callers cannot
    // take a non-empty id as proof of a session.
    auth.SignOut();
    service->OnSignInCompleted(SignInResult::Error);
    EXPECT_FALSE(service->IsSignedIn()->Value());
    EXPECT_EQ(service->FirebaseUserId()->Value(), "user-still-here");  // kept when nobody is left
}

TEST_F(SignInServiceTest, SignOutRefusesWithoutAUserOrWithAnAnonymousOne) {
    const auto service = Make();
    // The order of the cases matters: the first needs an empty session, and the user restored for
    // the second stays signed in until the checks after the loop.
    const struct {
        bool signedIn;
        bool anonymous;
        const char* message;
    } cases[] = {{false, false, "Cannot sign out, with no user is signed in!"},
                 {true, true, "Cannot sign out, if user is anonymous!"}};
    for (const auto& entry : cases) {
        if (entry.signedIn) auth.RestoreSignedInUser("user-anonymous", entry.anonymous);
        try {
            (void)service->SignOutFromAuthProvider();
            FAIL() << entry.message;
        } catch (const Platform::Runtime::InvalidOperationException& error) {
            // Both refusals are thrown by the call itself rather than stored in its task, so a
            // caller needs a try block around the call.
            EXPECT_STREQ(error.what(), entry.message);
        }
    }
    EXPECT_EQ(auth.CurrentUser()->UserId(), "user-anonymous");
    // The refusal comes before the hook, so the provider's state is untouched as well.
    EXPECT_EQ(service->signOutHooks, 0);
}

TEST_F(SignInServiceTest, SignOutOfAPlatformAccountEndsSignedInAnonymously) {
    const auto service = Make();
    auth.RestoreSignedInUser("user-games", false, "playgames.google.com");
    Task<void> signOut = service->SignOutFromAuthProvider();
    // The hook has run by the time the call returns. The anonymous sign-in that follows still
    // needs frames.
    EXPECT_EQ(service->signOutHooks, 1);
    RunUntilDone(signOut);
    EXPECT_TRUE(signOut.IsCompletedSuccessfully());
    EXPECT_TRUE(service->IsSignedInAnonymous()->Value());
    // The new anonymous user gets an id of its own; the platform account's id must not linger.
    EXPECT_NE(service->UserId(), "user-games");
}

TEST_F(SignInServiceTest, CredentialSignInReportsCancelAndFailureAsResults) {
    const auto service = Make();
    const Platform::Sdk::Auth::Credential credential("playgames.google.com", "secret-code-42");
    // The two outcomes are used up in order by the first two sign-ins below. The third finds
    // nothing scripted and succeeds.
    auth.ScriptNext(AuthOperation::SignInWithCredential, AuthOutcome::Cancel());
    auth.ScriptNext(AuthOperation::SignInWithCredential,
                    AuthOutcome::Fail(std::make_exception_ptr(Platform::Runtime::IOException("refused"))));

    Task<SignInResult> cancelled = service->SignInToFirebaseWithCredentials(credential);
    RunUntilDone(cancelled);
    EXPECT_EQ(cancelled.GetResult(), SignInResult::Cancelled);
    Task<SignInResult> failed = service->SignInToFirebaseWithCredentials(credential);
    RunUntilDone(failed);
    EXPECT_EQ(failed.GetResult(), SignInResult::Error);
    // The message names the provider and the cause, but not the credential's token.
    EXPECT_TRUE(LogHas(LogLevel::Exception, "Failed to sign in to firebase with playgames.google.com! refused"));
    // The secret never reaches the log.
    for (const auto& entry : log->Entries())
        EXPECT_THAT(entry.Message, ::testing::Not(::testing::HasSubstr("secret-code")));

    Task<SignInResult> works = service->SignInToFirebaseWithCredentials(credential);
    RunUntilDone(works);
    EXPECT_EQ(works.GetResult(), SignInResult::Success);
    EXPECT_TRUE(service->IsSignedIn()->Value());
    EXPECT_FALSE(service->IsSignedInAnonymous()->Value());
}

// The scripted failure makes the development variant's bootstrap fail, so the start-up loads the
// page and waits. The wait ends with any successful sign-in on the same service, not just one
// started by the start-up.
TEST_F(SignInServiceTest, TheStartUpPageLoadsAndTheWaitEndsWithASignIn) {
    const auto service = std::make_shared<DevSignInService>("", preferences);
    auth.ScriptNext(AuthOperation::SignInAnonymously,
                    AuthOutcome::Fail(std::make_exception_ptr(Platform::Runtime::IOException("offline"))));
    Task<SignInResult> startUp = service->TryAutomaticSignIn();
    Frames(5);
    EXPECT_FALSE(startUp.IsCompleted());
    EXPECT_TRUE(SignInPageLoaded());
    // The failed attempt is logged, yet the start-up task stays pending instead of faulting.
    EXPECT_TRUE(LogHas(LogLevel::Exception, "Failed to sign in anonymously! offline"));

    // Something on the page signs the player in.
    Task<SignInResult> fromPage = service->SignInAnonymous();
    RunUntilDone(startUp);
    EXPECT_EQ(startUp.GetResult(), SignInResult::Success);
    EXPECT_TRUE(SignInPageLoaded());  // left loaded
}

TEST_F(SignInServiceTest, TheDevelopmentVariantReportsEveryFailureAsError) {
    const auto service = std::make_shared<DevSignInService>("", preferences);
    auth.ScriptNext(AuthOperation::SignInAnonymously,
                    AuthOutcome::Fail(std::make_exception_ptr(Platform::Runtime::IOException("offline"))));
    Task<SignInResult> signIn = service->SignInWithAuthProvider();
    RunUntilDone(signIn);
    EXPECT_EQ(signIn.GetResult(), SignInResult::Error);
    // The logged text is the exception's message followed by its type name.
    EXPECT_TRUE(LogHas(LogLevel::Exception, "Failed to sign in anonymously! offline Platform::Runtime::IOException"));

    // With a user of any kind present the start-up asks for nothing.
    auth.RestoreSignedInUser("user-present", false, "apple.com");
    // The log of requests still holds the failed attempt, so the later comparison is made against
    // this count instead of zero.
    const std::size_t requests = auth.Requests().size();
    Task<SignInResult> present = service->TryAutomaticSignIn();
    // A platform account suffices here just as an anonymous user would: the start-up succeeds
    // without waiting for a frame.
    ASSERT_TRUE(present.IsCompleted());
    EXPECT_EQ(present.GetResult(), SignInResult::Success);
    EXPECT_EQ(auth.Requests().size(), requests);
}

}  // namespace
}  // namespace Halvex::SignIn
