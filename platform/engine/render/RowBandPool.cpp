/*
 * Shares one job over numbered bands between the calling thread and waiting workers. Run publishes
 * the job under the mutex and raises generation, which lets the workers through; they and the
 * caller then claim bands in Drain, and the last band finished releases the caller. Calls to Run
 * must not overlap, as they share one job and one set of counters.
 */
#include "platform/engine/render/RowBandPool.h"

namespace Platform::Engine::Render {

RowBandPool::RowBandPool(int threads) {
    for (int i = 1; i < threads; ++i) workers.emplace_back([this] { Work(); });
}

RowBandPool::~RowBandPool() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& worker : workers) worker.join();
}

void RowBandPool::Run(int bands, const std::function<void(int band)>& run) {
    if (bands <= 0) return;
    if (workers.empty() || bands == 1) {
        for (int band = 0; band < bands; ++band) run(band);
        return;
    }
    {
        std::lock_guard lock(mutex);
        job = &run;
        bandCount = bands;
        nextBand = 0;
        finished = 0;
        ++generation;
    }
    wake.notify_all();
    Drain();
    // Waits for the bands, not for the threads: a thread the system has not
    // woken yet finds nothing left and is not waited for.
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return finished == bandCount; });
    // A worker that wakes late finds null in Drain and goes back to waiting.
    job = nullptr;
}

void RowBandPool::Drain() {
    std::unique_lock lock(mutex);
    while (job != nullptr && nextBand < bandCount) {
        const int band = nextBand++;
        // The job outlives the unlocked call: this band is not in finished yet, so Run is still
        // waiting.
        const std::function<void(int)>* current = job;
        lock.unlock();
        (*current)(band);
        lock.lock();
        if (++finished == bandCount) done.notify_all();
    }
}

void RowBandPool::Work() {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stopping || generation != seen; });
            if (stopping) return;
            seen = generation;
        }
        Drain();
    }
}

}  // namespace Platform::Engine::Render
