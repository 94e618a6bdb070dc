// Counts heap allocations of this test program, to hold the tween step to its
// promise of allocating nothing for running tweens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tweening/Tweens.h"
#include "tests/platform/tweening/TweenTestSupport.h"

namespace {
long allocations = 0;
}

// The replaced operators pair malloc with free. GCC 12 at -O1 takes the free
// in a replaced delete for a mismatch with the new it pairs with.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

using namespace Platform::Tweening;

TEST(TweenAllocation, SteppingRunningTweensAndSequencesAllocatesNothing) {
    Testing::TweenFixture fixture;
    float sink = 0;
    auto& group = fixture.engine.CreateGameObject("g").AddComponent<Platform::Engine::CanvasGroup>();
    for (int i = 0; i < 100; ++i) Tweens::Float(0, 1, 1, [&sink](float v) { sink += v; }).SetLoops(-1, LoopType::Yoyo);
    Tweens::FadeAlpha(group, 0, 1).SetLoops(-1, LoopType::Yoyo);
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Float(0, 1, 0.5f, [&sink](float v) { sink += v; }))
        .Join(Tweens::FadeAlpha(group, 1, 0.5f))
        .Append(Tweens::Float(0, 1, 1, [&sink](float v) { sink += v; }).SetLoops(-1, LoopType::Yoyo));
    fixture.Steps(3, 1.0f / 60);  // the first steps take start values and sweep

    long before = allocations;
    fixture.Steps(600, 1.0f / 60);
    EXPECT_EQ(allocations, before);
    EXPECT_GT(sink, 0);
}

}  // namespace
