/*
 * Turns a stored exception pointer into log text by rethrowing it and catching it by type, since
 * the pointer itself gives no access to the error.
 */
#include "platform/runtime/Exceptions.h"

#include "platform/runtime/TypeName.h"

namespace Platform::Runtime {

std::string DescribeException(const std::exception_ptr& error) {
    std::string text;
    std::exception_ptr current = error;
    while (current) {
        if (!text.empty()) text += "\n ---> ";
        try {
            std::rethrow_exception(current);
        } catch (const Exception& e) {
            text += FullNameOf(typeid(e)) + ": " + e.what();
            // Only the runtime's own Exception links to a cause, so the loop goes on from here;
            // other errors end the chain.
            current = e.InnerException();
            continue;
        } catch (const std::exception& e) {
            text += FullNameOf(typeid(e)) + ": " + e.what();
        } catch (...) {
            text += "unknown error";
        }
        current = nullptr;
    }
    return text;
}

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

}  // namespace Platform::Runtime
