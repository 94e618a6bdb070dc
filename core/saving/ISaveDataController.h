#pragma once

#include "platform/reactive/IObservable.h"
#include "platform/runtime/IDisposable.h"
#include "platform/runtime/Object.h"

namespace Halvex::Saving {

// What the game save orchestrator knows of a save-data controller: one
// signal per change of the record it mirrors.
class ISaveDataController : public virtual Platform::Runtime::Object {
public:
    virtual Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnSaveDataChangedAsObservable() const = 0;
};

}  // namespace Halvex::Saving
