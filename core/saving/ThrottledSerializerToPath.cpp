/*
 * Collects write requests and hands them to an inner serializer in one batch late in the frame. A
 * request is recorded in the shared State, then Schedule starts a Flush coroutine unless one is
 * outstanding; the flush waits, takes the batch, writes it and puts back what a failure left
 * unwritten. The coroutine shares ownership of State, so it can outlive the serializer that
 * started it.
 */
#include "core/saving/ThrottledSerializerToPath.h"

#include <exception>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/runtime/Exceptions.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

namespace Halvex::Saving {

namespace {

using Platform::Engine::FramePhase;

// Lets a later SerializeTo schedule again when the flush's frame is torn down
// with the engine before it ran; the pending entries stay.
class ScheduledFlag {
public:
    explicit ScheduledFlag(bool& flag) : flag(flag) {}
    ScheduledFlag(const ScheduledFlag&) = delete;
    ScheduledFlag& operator=(const ScheduledFlag&) = delete;
    ~ScheduledFlag() {
        if (armed) flag = false;
    }
    void Disarm() { armed = false; }

private:
    bool& flag;
    bool armed = true;
};

}  // namespace

ThrottledSerializerToPath::ThrottledSerializerToPath(std::shared_ptr<ISerializerToPath> internalSerializer)
    : state(std::make_shared<State>()) {
    if (!internalSerializer) throw Platform::Runtime::ArgumentNullException("internalSerializer");
    state->internalSerializer = std::move(internalSerializer);
}

void ThrottledSerializerToPath::SerializeObjectTo(const SerializableObject& obj, const std::string& path) {
    if (Platform::Engine::Engine::Current() == nullptr) {
        throw Platform::Runtime::InvalidOperationException(
            "The throttled serializer writes at the end of a frame and needs a running engine");
    }
    state->Add(obj, path);
    Schedule(state);
}

void ThrottledSerializerToPath::State::Add(const SerializableObject& obj, const std::string& path) {
    // Maps the object's address to its index in the vector. With A and B pending, a new C gets
    // index 2, while A requested again stays at index 0 and only its handle and path change.
    const auto [found, added] = positions.try_emplace(obj.Identity(), objectsToSerializeEndOfFrame.size());
    if (added) {
        objectsToSerializeEndOfFrame.push_back(Entry{obj, path});
    } else {
        // The newest handle too: it may be the one that keeps the object alive.
        Entry& entry = objectsToSerializeEndOfFrame[found->second];
        entry.Object = obj;
        entry.Path = path;
    }
}

void ThrottledSerializerToPath::State::Reindex() {
    positions.clear();
    for (std::size_t i = 0; i < objectsToSerializeEndOfFrame.size(); ++i) {
        positions.emplace(objectsToSerializeEndOfFrame[i].Object.Identity(), i);
    }
}

void ThrottledSerializerToPath::Schedule(const std::shared_ptr<State>& state) {
    // A flush still waiting will take the new entry with the rest; one already writing looks for
    // new entries after a successful batch.
    if (state->isScheduledForEndOfFrame) return;
    state->isScheduledForEndOfFrame = true;
    Flush(state);
}

void ThrottledSerializerToPath::Flush(std::shared_ptr<State> state) {
    // The state is a parameter, not a capture: parameters are kept in the coroutine's frame, while
    // captures would die with this temporary lambda at the end of the statement.
    [](std::shared_ptr<State> state) -> Platform::Tasks::Task<void> {
        ScheduledFlag scheduled(state->isScheduledForEndOfFrame);
        co_await Platform::Tasks::Yield(FramePhase::LastPostLateUpdate);
        scheduled.Disarm();

        // Taken out before writing, so a request made during the loop goes into a fresh list and
        // cannot disturb the iteration.
        std::vector<Entry> batch = std::move(state->objectsToSerializeEndOfFrame);
        state->objectsToSerializeEndOfFrame.clear();
        state->positions.clear();
        std::size_t written = 0;
        std::exception_ptr failure;
        try {
            for (; written < batch.size(); ++written) {
                state->internalSerializer->SerializeObjectTo(batch[written].Object, batch[written].Path);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        // Held until the writes are over, so a request made during them starts no second flush;
        // cleared before the Schedule call below, which would otherwise return at once.
        state->isScheduledForEndOfFrame = false;

        if (failure) {
            // The unwritten entries go first; an object requested again
            // meanwhile keeps its newer path.
            std::vector<Entry> requestedMeanwhile = std::move(state->objectsToSerializeEndOfFrame);
            // If B fails in a batch of A, B, C, written is 1 and B, C return. With C requested
            // again and D new meanwhile, the list becomes B, C with its newer path, D.
            state->objectsToSerializeEndOfFrame.assign(
                std::make_move_iterator(batch.begin() + static_cast<std::ptrdiff_t>(written)),
                std::make_move_iterator(batch.end()));
            state->Reindex();
            for (const Entry& entry : requestedMeanwhile) state->Add(entry.Object, entry.Path);
            std::rethrow_exception(failure);
        }
        if (!state->objectsToSerializeEndOfFrame.empty()) Schedule(state);
    }(std::move(state))
                                            .Forget();
}

}  // namespace Halvex::Saving
