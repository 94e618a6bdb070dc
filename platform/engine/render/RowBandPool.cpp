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
        busy = static_cast<int>(workers.size());
        ++generation;
    }
    wake.notify_all();
    Drain();
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return busy == 0; });
    job = nullptr;
}

void RowBandPool::Drain() {
    for (;;) {
        int band;
        const std::function<void(int)>* current;
        {
            std::lock_guard lock(mutex);
            if (job == nullptr || nextBand >= bandCount) return;
            band = nextBand++;
            current = job;
        }
        (*current)(band);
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
        {
            std::lock_guard lock(mutex);
            --busy;
        }
        done.notify_one();
    }
}

}  // namespace Platform::Engine::Render
