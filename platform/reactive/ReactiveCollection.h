/*
 * Keeps a vector and tells subscribers what was done to it. A mutator checks any index it is
 * given, changes the vector, then sends an event through the subject for that change. The subjects
 * and the count stream start null and are made by the Observe methods; until then the mutators
 * skip them. Handlers run inside the mutator, so they see the changed list and may change it again
 * before the count goes out.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/reactive/CountStream.h"
#include "platform/reactive/IReadOnlyReactiveCollection.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Reactive {

// An observable list. Each change publishes its event after the change; an
// add or remove then publishes the new count. Clear publishes a reset, then
// the count 0 only when there were items. Replace and move change no count.
// Event streams are made on first request; with no subscriber a change
// builds no event.
template <class T>
class ReactiveCollection final : public IReactiveCollection<T>, public virtual Runtime::IDisposable {
public:
    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> initialItems) : items(std::move(initialItems)) {}
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    int Count() const override { return static_cast<int>(items.size()); }
    const T& operator[](int index) const override {
        CheckIndex(index, Count(), "index");
        return items[static_cast<std::size_t>(index)];
    }

    // No comparison is made, so writing an equal value still publishes a replace event. The old
    // item is moved out first so the event can carry both.
    void SetItem(int index, T value) override {
        CheckIndex(index, Count(), "index");
        T& slot = items[static_cast<std::size_t>(index)];
        T old = std::exchange(slot, std::move(value));
        if (Listened(replaced)) replaced->OnNext(CollectionReplaceEvent<T>{index, std::move(old), slot});
    }

    void Add(T value) override { Insert(Count(), std::move(value)); }

    void Insert(int index, T value) override {
        // The limit is one higher than for access, so an index equal to the count appends: with 3
        // items, 3 is accepted and 4 throws. Add relies on this.
        CheckIndex(index, Count() + 1, "index");
        items.insert(items.begin() + index, std::move(value));
        if (Listened(added)) added->OnNext(CollectionAddEvent<T>{index, items[static_cast<std::size_t>(index)]});
        PublishCount();
    }

    // Removes the first equal item. The value is not read after the search, so it may refer to an
    // element of this list.
    bool Remove(const T& value) override {
        int index = IndexOf(value);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    void RemoveAt(int index) override {
        CheckIndex(index, Count(), "index");
        T old = std::move(items[static_cast<std::size_t>(index)]);
        items.erase(items.begin() + index);
        if (Listened(removed)) removed->OnNext(CollectionRemoveEvent<T>{index, std::move(old)});
        PublishCount();
    }

    // newIndex is the position once the item has been taken out: in A B C D, Move(0, 2) first
    // leaves B C D and then gives B C A D. The highest valid newIndex equals the shortened size,
    // so it appends. Equal indexes still publish a move event.
    void Move(int oldIndex, int newIndex) override {
        CheckIndex(oldIndex, Count(), "oldIndex");
        CheckIndex(newIndex, Count(), "newIndex");
        T value = std::move(items[static_cast<std::size_t>(oldIndex)]);
        items.erase(items.begin() + oldIndex);
        items.insert(items.begin() + newIndex, std::move(value));
        if (Listened(moved)) {
            moved->OnNext(CollectionMoveEvent<T>{oldIndex, newIndex, items[static_cast<std::size_t>(newIndex)]});
        }
    }

    void Clear() override {
        bool hadItems = !items.empty();
        items.clear();
        if (Listened(reset)) reset->OnNext(Runtime::Unit{});
        if (hadItems) PublishCount();
    }

    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    // Linear search for the first item equal by ==, or -1; a floating-point NaN is therefore not
    // found.
    int IndexOf(const T& value) const {
        auto found = std::find(items.begin(), items.end(), value);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    // A view of the live vector, not a copy; a change to the list may invalidate references and
    // iterators into it.
    const std::vector<T>& Items() const { return items; }

    ObservablePtr<CollectionAddEvent<T>> ObserveAdd() override { return Stream(added); }
    ObservablePtr<CollectionRemoveEvent<T>> ObserveRemove() override { return Stream(removed); }
    ObservablePtr<CollectionReplaceEvent<T>> ObserveReplace() override { return Stream(replaced); }
    ObservablePtr<CollectionMoveEvent<T>> ObserveMove() override { return Stream(moved); }
    ObservablePtr<Runtime::Unit> ObserveReset() override { return Stream(reset); }
    ObservablePtr<int> ObserveCountChanged(NotifyCurrentCount notifyCurrentCount = NotifyCurrentCount::No) override {
        if (!count) count = std::make_shared<CountStream>(Count());
        return CountStream::Observe(count, notifyCurrentCount);
    }

    // Completes every event stream.
    void Dispose() override {
        // The subjects stay in place after completion. Having dropped their observers, they count
        // as not listened to, so later changes still alter the items but build no events for them.
        auto complete = [](auto& subject) {
            if (subject) subject->OnCompleted();
        };
        complete(added);
        complete(removed);
        complete(replaced);
        complete(moved);
        complete(reset);
        if (count) count->Complete();
    }

private:
    static void CheckIndex(int index, int limit, const char* name) {
        if (index < 0 || index >= limit) {
            throw Runtime::ArgumentOutOfRangeException(std::string(name) + " " + std::to_string(index) +
                                                       " is out of range [0, " + std::to_string(limit) + ")");
        }
    }

    template <class Event>
    static bool Listened(const std::shared_ptr<Subject<Event>>& subject) {
        return subject && subject->HasObservers();
    }

    // Takes the field by reference so that a new subject is stored there and later requests share
    // it.
    template <class Event>
    static ObservablePtr<Event> Stream(std::shared_ptr<Subject<Event>>& subject) {
        if (!subject) subject = std::make_shared<Subject<Event>>();
        return subject;
    }

    void PublishCount() {
        if (count) count->Publish(Count());
    }

    std::vector<T> items;
    std::shared_ptr<Subject<CollectionAddEvent<T>>> added;
    std::shared_ptr<Subject<CollectionRemoveEvent<T>>> removed;
    std::shared_ptr<Subject<CollectionReplaceEvent<T>>> replaced;
    std::shared_ptr<Subject<CollectionMoveEvent<T>>> moved;
    std::shared_ptr<Subject<Runtime::Unit>> reset;
    std::shared_ptr<CountStream> count;
};

}  // namespace Platform::Reactive
