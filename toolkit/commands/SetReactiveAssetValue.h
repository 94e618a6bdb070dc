#pragma once

#include <exception>
#include <memory>

#include "core/reactive_assets/AuthoredValue.h"
#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/assets/FieldReader.h"
#include "platform/runtime/Exceptions.h"
#include "toolkit/commands/ScriptableCommand.h"

namespace Halvex::ScriptableCommands {

// Writes a value into a reactive asset (its subscribers hear it when it
// changes) and is done at once.
template <class T>
class SetReactiveAssetValue : public ScriptableCommand {
public:
    // --- Editor-set fields ---
    std::shared_ptr<ReactiveAssets::ReactiveAsset<T>> reactiveAsset;
    ReactiveAssets::Held<T> value = ReactiveAssets::Boxing<T>::Default();

    // A missing asset, or a subscriber's error, fails the returned task.
    Platform::Tasks::Task<void> Run() override {
        try {
            if (!reactiveAsset)
                throw Platform::Runtime::NullReferenceException("The command's reactiveAsset is not set");
            reactiveAsset->SetValue(value);
        } catch (...) {
            return Platform::Tasks::Task<void>::FromException(std::current_exception());
        }
        return Platform::Tasks::CompletedTask();
    }

    void Read(Platform::Assets::FieldReader& reader) {
        reader.Read("reactiveAsset", reactiveAsset);
        ReactiveAssets::ReadAuthoredValue(reader, "value", value);
    }
};

// The bool form.
class SetReactiveBoolAssetValue final : public SetReactiveAssetValue<bool> {};

}  // namespace Halvex::ScriptableCommands
