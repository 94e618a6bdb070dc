// Counts heap allocations of this test program, to hold publication to its
// promise of allocating nothing in steady state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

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
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

using namespace Platform::Reactive;

TEST(Allocation, SettingAPropertyAllocatesNothingWithOrWithoutSubscribers) {
    ReactiveProperty<int> number;
    ReactiveProperty<std::string> text(std::string(64, 'x'));
    long before = allocations;
    for (int i = 0; i < 100; ++i) number.SetValue(i);
    EXPECT_EQ(allocations, before);

    CompositeDisposable subscriptions;
    long sum = 0;
    for (int i = 0; i < 10; ++i) {
        subscriptions.Add(number.Subscribe([&sum](int v) { sum += v; }));
        subscriptions.Add(text.Subscribe([&sum](const std::string& v) { sum += static_cast<long>(v.size()); }));
    }
    std::string a(64, 'a');
    std::string b(64, 'b');
    text.SetValue(a);  // the first long write may grow the stored copy
    before = allocations;
    for (int i = 0; i < 100; ++i) {
        number.SetValue(1000 + i);
        text.SetValue(i % 2 ? a : b);  // the copy into the argument is the caller's; count only what follows
    }
    long perRound = (allocations - before) / 100;
    EXPECT_LE(perRound, 1);  // at most the caller's argument copy
    before = allocations;
    for (int i = 0; i < 100; ++i) number.SetValue(2000 + i);
    EXPECT_EQ(allocations, before);
    EXPECT_GT(sum, 0);
}

TEST(Allocation, SubjectPublishAndCompositeClearAllocateNothing) {
    Subject<int> subject;
    CompositeDisposable subscriptions;
    int sum = 0;
    for (int i = 0; i < 10; ++i) subscriptions.Add(subject.Subscribe([&sum](int v) { sum += v; }));
    long before = allocations;
    for (int i = 0; i < 100; ++i) subject.OnNext(i);
    EXPECT_EQ(allocations, before);
    subscriptions.Clear();
    subscriptions.Add(subject.Subscribe([&sum](int v) { sum += v; }));
    before = allocations;
    subscriptions.Clear();
    EXPECT_EQ(allocations, before);
    EXPECT_GT(sum, 0);
}

}  // namespace
