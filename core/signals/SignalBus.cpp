#include "core/signals/SignalBus.h"

#include <utility>

namespace Halvex::Signals {

const std::shared_ptr<void>& SignalBus::GetOrCreateStream(const Platform::Runtime::TypeId& type, StreamFactory create) {
    auto found = indexByType.find(type);
    if (found != indexByType.end()) return subjects[found->second].stream.subject;
    subjects.push_back(Entry{type, create()});
    indexByType.emplace(type, subjects.size() - 1);
    return subjects.back().stream.subject;
}

void SignalBus::Dispose() {
    // Taken out first, so the bus is already empty should a disposal reach
    // back into it.
    std::vector<Entry> disposed = std::exchange(subjects, {});
    indexByType.clear();
    for (Entry& entry : disposed) entry.stream.disposable->Dispose();
}

}  // namespace Halvex::Signals
