/*
 * Keeps the waiters of a phase in a doubly linked list and calls the due ones in order. A drain
 * and Remove share the cursor, so a callback can take itself or another waiter out in the middle
 * of a pass.
 */
#include "platform/engine/FrameWaiter.h"

#include <exception>

#include "platform/engine/EngineLog.h"

namespace Platform::Engine {

void FrameWaiter::Unschedule() {
    if (queue != nullptr) queue->Remove(*this);
}

void PhaseQueue::Add(FrameWaiter& waiter, std::int64_t firstFrame) {
    if (waiter.queue != nullptr) waiter.queue->Remove(waiter);
    waiter.queue = this;
    waiter.firstFrame = firstFrame;
    waiter.previous = tail;
    waiter.next = nullptr;
    if (tail != nullptr) {
        tail->next = &waiter;
    } else {
        head = &waiter;
    }
    tail = &waiter;
    ++count;
}

void PhaseQueue::Remove(FrameWaiter& waiter) {
    if (waiter.queue != this) return;
    // Steps a running drain past the leaving waiter, which may be destroyed right after this call.
    if (cursor == &waiter) cursor = waiter.next;
    if (waiter.previous != nullptr) {
        waiter.previous->next = waiter.next;
    } else {
        head = waiter.next;
    }
    if (waiter.next != nullptr) {
        waiter.next->previous = waiter.previous;
    } else {
        tail = waiter.previous;
    }
    waiter.previous = waiter.next = nullptr;
    waiter.queue = nullptr;
    --count;
}

void PhaseQueue::Drain(std::int64_t frame, const EngineTime& time, EngineLog& log) {
    FrameWaiter* node = head;
    while (node != nullptr) {
        // Saved before the call because OnFrame may destroy the node.
        cursor = node->next;
        if (node->firstFrame <= frame) {
            try {
                node->OnFrame(time);
            } catch (...) {
                log.Unhandled(std::current_exception());
            }
        }
        node = cursor;
    }
    cursor = nullptr;
}

void PhaseQueue::AbandonAll() {
    // Reads the head afresh each round, since a callback may remove or destroy other waiters.
    while (head != nullptr) {
        FrameWaiter* node = head;
        Remove(*node);
        node->OnEngineDestroyed();
    }
}

}  // namespace Platform::Engine
