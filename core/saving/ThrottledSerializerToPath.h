#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/saving/ISerializerToPath.h"

namespace Halvex::Saving {

// Coalesces writes: every SerializeTo of a frame is remembered (one entry per
// object, holding the last path given for it, in the order objects were
// first requested) and performed once through the inner writer at the end of
// that frame (the last post-late-update phase). Nothing is written during the
// call. Needs a current engine (InvalidOperationException otherwise).
//
// Borrowed objects must live until the end of the frame; pass a shared
// pointer to have the writer keep them alive.
//
// A failing inner write ends the flush at that entry and goes to the engine's
// log as unhandled. The failed entry and those after it stay pending and are
// written, before anything newer, by the flush the next SerializeTo starts:
// nothing is lost, and a writer that keeps failing is not retried every frame.
// Objects requested during a flush (by the inner writer itself) get a flush
// of their own at the end of the next frame.
class ThrottledSerializerToPath final : public virtual ISerializerToPath {
public:
    explicit ThrottledSerializerToPath(std::shared_ptr<ISerializerToPath> internalSerializer);

    void SerializeObjectTo(const SerializableObject& obj, const std::string& path) override;

    std::size_t PendingCount() const { return state->objectsToSerializeEndOfFrame.size(); }
    bool IsScheduledForEndOfFrame() const { return state->isScheduledForEndOfFrame; }

private:
    struct Entry {
        SerializableObject Object;
        std::string Path;
    };
    // Shared with the running flush, so a writer dropped before the end of
    // the frame still has its pending writes done.
    struct State {
        std::shared_ptr<ISerializerToPath> internalSerializer;
        std::vector<Entry> objectsToSerializeEndOfFrame;
        std::unordered_map<const void*, std::size_t> positions;
        bool isScheduledForEndOfFrame = false;

        void Add(const SerializableObject& obj, const std::string& path);
        void Reindex();
    };

    static void Schedule(const std::shared_ptr<State>& state);
    static void Flush(std::shared_ptr<State> state);

    std::shared_ptr<State> state;
};

}  // namespace Halvex::Saving
