#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform::Engine::Render {

// A few threads that draw bands of a frame's rows together: the caller
// runs a job over numbered bands and works on them too, and the call
// returns once every band is done. Bands are handed out one at a time, so
// a slow band does not hold the others up, and a thread that is late to
// wake is not waited for. The job must not throw.
class RowBandPool {
public:
    // `threads` counts the caller; 1 (or less) starts no thread.
    explicit RowBandPool(int threads);
    ~RowBandPool();
    RowBandPool(const RowBandPool&) = delete;
    RowBandPool& operator=(const RowBandPool&) = delete;

    int Threads() const { return static_cast<int>(workers.size()) + 1; }
    void Run(int bands, const std::function<void(int band)>& job);

private:
    void Work();
    // Takes bands until none is left.
    void Drain();

    std::vector<std::thread> workers;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    const std::function<void(int)>* job = nullptr;
    int bandCount = 0;
    int nextBand = 0;
    int finished = 0;
    std::uint64_t generation = 0;
    bool stopping = false;
};

}  // namespace Platform::Engine::Render
