#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "core/signals/ISignalBus.h"
#include "platform/runtime/IDisposable.h"

namespace Halvex::Signals {

// The bus the entry step binds under ISignalBus. Streams are made on first
// use, by Fire or AsObservable alike, and kept in the order they were made.
//
// Disposable, not initializable: the container disposes it on every restart.
// Dispose drops every stream's subscribers without telling them of
// completion; a later Fire or AsObservable makes a fresh stream.
class SignalBus final : public ISignalBus, public virtual Platform::Runtime::IDisposable {
public:
    SignalBus() = default;
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    // Disposes every stream in the order they were made, then forgets them.
    void Dispose() override;

    // The number of signal types that have a stream.
    std::size_t StreamCount() const { return subjects.size(); }

protected:
    const std::shared_ptr<void>& GetOrCreateStream(const Platform::Runtime::TypeId& type,
                                                   StreamFactory create) override;

private:
    struct Entry {
        Platform::Runtime::TypeId type;
        Stream stream;
    };

    std::vector<Entry> subjects;
    std::unordered_map<Platform::Runtime::TypeId, std::size_t> indexByType;
};

}  // namespace Halvex::Signals
