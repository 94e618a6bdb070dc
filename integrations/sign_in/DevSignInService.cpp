/*
 * Signs in anonymously, with no provider account. Start-up returns at once when a user is present;
 * otherwise it tries the anonymous sign-in and then goes by whether the authentication service has
 * a user, not by the returned result. Exceptions are caught, logged with the error's type and
 * turned into Error.
 */
#include "integrations/sign_in/DevSignInService.h"

#include <typeinfo>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TypeName.h"

namespace Halvex::SignIn {

using Platform::Tasks::Task;

namespace {

// C++ errors carry no stack trace; the error's type stands in its place.
std::string TraceOf(const std::exception_ptr& error) {
    // Rethrowing gives access to the error object. typeid on the caught reference yields the
    // dynamic type, so a derived error shows its own name and not std::exception.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return Platform::Runtime::FullNameOf(typeid(e));
    } catch (...) {
        return "unknown";
    }
}

}  // namespace

void DevSignInService::LogAnonymousFailure(const std::exception_ptr& error) {
    LogException("Failed to sign in anonymously! " + Platform::Runtime::MessageOf(error) + " " + TraceOf(error), error);
}

Task<SignInResult> DevSignInService::InternalSignInWithAuthProvider() {
    const auto keepAlive = KeepAlive();
    signInTcs.emplace();
    std::exception_ptr failure;
    try {
        Task<SignInResult> anonymous = SignInAnonymous();
        co_await anonymous;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        LogAnonymousFailure(failure);
        co_return SignInResult::Error;
    }
    co_return SignInResult::Success;
}

Task<SignInResult> DevSignInService::TryAuthenticateOnBootstrap(Platform::Sdk::Auth::Authentication& auth) {
    const auto keepAlive = KeepAlive();
    std::exception_ptr failure;
    try {
        if (auth.CurrentUser()) co_return SignInResult::Success;
        Task<SignInResult> signIn = InternalSignInWithAuthProvider();
        co_await signIn;
        if (auth.CurrentUser()) co_return SignInResult::Success;
        Task<void> page = ShowBootstrappingSignInPage();
        co_await page;
        // A user may have signed in while the page was awaited, so the current user is read again.
        co_return auth.CurrentUser() ? SignInResult::Success : SignInResult::Error;
    } catch (...) {
        failure = std::current_exception();
    }
    LogAnonymousFailure(failure);
    co_return SignInResult::Error;
}

}  // namespace Halvex::SignIn
