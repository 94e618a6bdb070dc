#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform::Engine {

class EngineLog;

// Work handed to the main thread by other threads (an SDK's callbacks, say):
// Post may be called from any thread; the engine runs what was posted once
// per frame, right after the input hook and before the update phase, in the
// order it was posted. Work posted while that runs (from any thread) waits
// for the next frame, so a callback that posts again cannot keep a frame
// from ending. Everything the game's state touches still happens on the main
// thread, without locks elsewhere.
//
// The engine holds it as a shared object, so a thread that keeps posting
// after the engine is gone does no harm: its work is simply never run.
class MainThreadQueue {
public:
    // The thread that makes the queue (the engine's) is the main thread.
    MainThreadQueue() : mainThread(std::this_thread::get_id()) {}
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread; }

    // Runs the action at the next drain. Thread-safe.
    void Post(std::function<void()> action);
    // On the main thread, runs the action at once; elsewhere, posts it.
    void Dispatch(std::function<void()> action);

    // Posted actions not yet run. Thread-safe.
    std::size_t PendingCount() const;

    // Runs what was posted before the call; an action that throws is logged
    // as unhandled and the rest still run. Main thread only.
    void Drain(EngineLog& log);

private:
    const std::thread::id mainThread;
    mutable std::mutex mutex;
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> running;  // kept to reuse its storage
};

}  // namespace Platform::Engine
