#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Platform::Runtime {

// The error kinds the system's code throws and catches by kind. Every one can
// carry the error that caused it, so a wrapper ("Error disposing X") keeps
// the original for the log.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), innerException(std::move(inner)) {}

    const std::exception_ptr& InnerException() const { return innerException; }

private:
    std::exception_ptr innerException;
};

#define PLATFORM_RUNTIME_EXCEPTION(Name, Base) \
    class Name : public Base {                 \
    public:                                    \
        using Base::Base;                      \
        Name() : Base(#Name) {}                \
    };

// Not logic: a list of distinct error types, written once.
PLATFORM_RUNTIME_EXCEPTION(ArgumentException, Exception)
PLATFORM_RUNTIME_EXCEPTION(ArgumentNullException, ArgumentException)
PLATFORM_RUNTIME_EXCEPTION(ArgumentOutOfRangeException, ArgumentException)
PLATFORM_RUNTIME_EXCEPTION(KeyNotFoundException, Exception)
PLATFORM_RUNTIME_EXCEPTION(InvalidCastException, Exception)
PLATFORM_RUNTIME_EXCEPTION(InvalidOperationException, Exception)
PLATFORM_RUNTIME_EXCEPTION(NullReferenceException, Exception)
PLATFORM_RUNTIME_EXCEPTION(NotSupportedException, Exception)
PLATFORM_RUNTIME_EXCEPTION(NotImplementedException, Exception)
PLATFORM_RUNTIME_EXCEPTION(FormatException, Exception)
PLATFORM_RUNTIME_EXCEPTION(OverflowException, Exception)
PLATFORM_RUNTIME_EXCEPTION(DivideByZeroException, Exception)
PLATFORM_RUNTIME_EXCEPTION(IndexOutOfRangeException, Exception)
PLATFORM_RUNTIME_EXCEPTION(TimeoutException, Exception)
PLATFORM_RUNTIME_EXCEPTION(IOException, Exception)
PLATFORM_RUNTIME_EXCEPTION(FileNotFoundException, IOException)
// Cooperative cancellation ends a wait with this error; it is never a failure
// of the work itself, so callers test for it by type.
PLATFORM_RUNTIME_EXCEPTION(OperationCanceledException, Exception)

#undef PLATFORM_RUNTIME_EXCEPTION

// The message of an error and of every inner error, one per line, for logs.
std::string DescribeException(const std::exception_ptr& error);

// The message of the error itself ("Unknown error" for one that is not a
// std::exception, empty for none).
std::string MessageOf(const std::exception_ptr& error);

}  // namespace Platform::Runtime
