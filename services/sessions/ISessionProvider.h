#pragma once

#include <memory>

#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/Object.h"

namespace Halvex::SessionManagement {

// Play sessions: a session begins when the game starts and again whenever it
// resumes after a long enough pause.
class ISessionProvider : public virtual Platform::Runtime::Object {
public:
    // Sessions so far, the current one included.
    virtual std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<int>> SessionCount() const = 0;
    // The start of the current session, in UTC.
    virtual std::shared_ptr<Platform::Reactive::IReadOnlyReactiveProperty<Platform::Runtime::DateTimeOffset>>
    SessionStartTimestamp() const = 0;
    virtual bool IsFirstSessionOfTheDay() const = 0;
};

}  // namespace Halvex::SessionManagement
