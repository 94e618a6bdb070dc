#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "core/saving/ISaveDataController.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/IDisposable.h"

// Save-data controllers:
// Save-data controllers (`Halvex::Saving`, target `halvex_core_saving`).
// `SaveDataController<T>` holds the record as `std::shared_ptr<T>` (it belongs to
// the save tree), a never-completed `Subject<Unit>` and the initialized flag;
// `OnSaveDataChanged(value, assign)` takes any callable that writes the value
// into `SaveData()`.

namespace Halvex::Saving {

// The base of every controller that mirrors one model into one save record.
// It signals a change only once the subclass has declared itself
// initialized, so the values a model delivers while the subclass subscribes
// to it at start-up land in the record and cost a single signal:
//
//     void Initialize() override {
//         subscriptions.Add(levels->Level().Subscribe([this](int level) {
//             OnSaveDataChanged(level, [this](int value) { SaveData().Level = value; });
//         }));
//         SetIsInitialized(true);   // the one signal
//     }
//     void Dispose() override { SetIsInitialized(false); subscriptions.Dispose(); }
//
// The record belongs to the save tree the orchestrator holds; the controller
// only writes into it. The stream is never completed and does not replay.
template <class T>
class SaveDataController : public virtual ISaveDataController {
public:
    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> OnSaveDataChangedAsObservable() const override {
        return onSaveDataChangedSubject;
    }

protected:
    explicit SaveDataController(std::shared_ptr<T> saveData)
        : saveData(std::move(saveData)),
          onSaveDataChangedSubject(std::make_shared<Platform::Reactive::Subject<Platform::Runtime::Unit>>()) {
        if (!this->saveData) throw Platform::Runtime::ArgumentNullException("saveData");
    }

    T& SaveData() const { return *saveData; }
    const std::shared_ptr<T>& SharedSaveData() const { return saveData; }
    bool IsInitialized() const { return isInitialized; }

    // Entering the initialized state signals once; leaving it is silent.
    void SetIsInitialized(bool value) {
        isInitialized = value;
        if (value) Save();
    }

    void Save() {
        if (isInitialized) onSaveDataChangedSubject->OnNext(Platform::Runtime::Unit{});
    }

    // `assign` writes the value into SaveData(); then the change is signalled.
    template <class TValue, class Assign>
    requires std::invocable<Assign&, TValue>
    void OnSaveDataChanged(TValue value, Assign&& assign) {
        assign(std::move(value));
        Save();
    }

private:
    const std::shared_ptr<T> saveData;
    const std::shared_ptr<Platform::Reactive::Subject<Platform::Runtime::Unit>> onSaveDataChangedSubject;
    bool isInitialized = false;
};

}  // namespace Halvex::Saving
