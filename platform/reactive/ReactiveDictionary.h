/*
 * Wraps a slot-ordered dictionary and reports changes to it through subjects made on request. Set
 * and Add meet in Insert, and both forms of Remove meet in RemoveEntry; these two helpers change
 * the entries first, then send the event, then the count. The read methods go straight to the
 * entries and publish nothing. Handlers run inside the changing call, so they see the new content
 * and may change it again before the count goes out.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/collections/SlotOrderedDictionary.h"
#include "platform/reactive/CountStream.h"
#include "platform/reactive/IReadOnlyReactiveDictionary.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Reactive {

// An observable dictionary. Enumeration is the game's one slot order
// (Platform::Collections::SlotOrderedDictionary): insertion order, except
// that a new key takes the slot most recently freed by a removal and an
// emptied dictionary starts again at the first slot; so enumeration is
// deterministic. Add and remove publish their event, then
// the new count; replace changes no count; Clear publishes a reset, then the
// count 0 only when there were entries.
template <class TKey, class TValue>
class ReactiveDictionary final : public IReactiveDictionary<TKey, TValue>, public virtual Runtime::IDisposable {
public:
    using Entry = std::pair<TKey, TValue>;

    ReactiveDictionary() = default;
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

    int Count() const override { return static_cast<int>(entries.Count()); }

    const TValue& operator[](const TKey& key) const override { return entries.At(key); }

    bool ContainsKey(const TKey& key) const override { return entries.ContainsKey(key); }

    // False both for an absent key and for a key whose value differs by ==.
    bool Contains(const TKey& key, const TValue& value) const {
        const TValue* found = entries.Find(key);
        return found != nullptr && *found == value;
    }

    bool TryGetValue(const TKey& key, TValue& value) const override { return entries.TryGetValue(key, value); }

    // Returns a copy, so the caller may change the dictionary while walking it. With no change in
    // between, Keys and Values match index by index, as both follow the enumeration order.
    std::vector<TKey> Keys() const override {
        std::vector<TKey> keys;
        keys.reserve(entries.Count());
        ForEachEntry([&keys](const auto& entry) { keys.push_back(entry.first); });
        return keys;
    }

    std::vector<TValue> Values() const override {
        std::vector<TValue> values;
        values.reserve(entries.Count());
        ForEachEntry([&values](const auto& entry) { values.push_back(entry.second); });
        return values;
    }

    // The entries in enumeration order.
    std::vector<Entry> Entries() const {
        std::vector<Entry> copies;
        copies.reserve(entries.Count());
        ForEachEntry([&copies](const auto& entry) { copies.emplace_back(entry.first, entry.second); });
        return copies;
    }

    // Visits each entry (a pair of the key and the value) in enumeration
    // order.
    template <class Visit>
    void ForEachEntry(Visit&& visit) const {
        for (const auto& entry : entries) visit(entry);
    }

    // An existing key gets a replace event and no count; a missing key goes through Insert and
    // gets an add event and a count. An equal value is still a replace.
    void Set(const TKey& key, TValue value) override {
        TValue* found = entries.Find(key);
        if (found == nullptr) {
            Insert(key, std::move(value));
            return;
        }
        TValue& stored = *found;
        TValue old = std::exchange(stored, std::move(value));
        if (Listened(replaced)) replaced->OnNext(DictionaryReplaceEvent<TKey, TValue>{key, std::move(old), stored});
    }

    void Add(const TKey& key, TValue value) override {
        // Checked before anything is touched, so a duplicate key throws with no change made and no
        // event sent.
        if (entries.ContainsKey(key)) {
            throw Runtime::ArgumentException("An item with the same key has already been added.");
        }
        Insert(key, std::move(value));
    }

    bool Remove(const TKey& key) override { return RemoveEntry(key); }

    // Removes the entry only if it holds this value; otherwise nothing is changed or published.
    bool Remove(const TKey& key, const TValue& value) override {
        if (!Contains(key, value)) return false;
        return RemoveEntry(key);
    }

    void Clear() override {
        const bool hadEntries = !entries.Empty();
        entries.Clear();
        if (Listened(reset)) reset->OnNext(Runtime::Unit{});
        if (hadEntries) PublishCount();
    }

    ObservablePtr<DictionaryAddEvent<TKey, TValue>> ObserveAdd() override { return Stream(added); }
    ObservablePtr<DictionaryRemoveEvent<TKey, TValue>> ObserveRemove() override { return Stream(removed); }
    ObservablePtr<DictionaryReplaceEvent<TKey, TValue>> ObserveReplace() override { return Stream(replaced); }
    ObservablePtr<Runtime::Unit> ObserveReset() override { return Stream(reset); }
    ObservablePtr<int> ObserveCountChanged(NotifyCurrentCount notifyCurrentCount = NotifyCurrentCount::No) override {
        if (!count) count = std::make_shared<CountStream>(Count());
        return CountStream::Observe(count, notifyCurrentCount);
    }

    // Completes every event stream.
    void Dispose() override {
        // Completion leaves the entries readable and writable. A completed subject has no
        // observers, so later changes skip its events, and completing it again does nothing.
        auto complete = [](auto& subject) {
            if (subject) subject->OnCompleted();
        };
        complete(added);
        complete(removed);
        complete(replaced);
        complete(reset);
        if (count) count->Complete();
    }

private:
    // Expects the key to be absent; Set and Add both check this first.
    void Insert(const TKey& key, TValue value) {
        entries.Add(key, std::move(value));
        // The value was moved into the entries, so the event reads it back from there.
        if (Listened(added)) added->OnNext(DictionaryAddEvent<TKey, TValue>{key, *entries.Find(key)});
        PublishCount();
    }

    bool RemoveEntry(const TKey& key) {
        // Extract hands the pair over to this call, so the event can use its key and value after
        // the entry is gone, even if the argument referred to the removed entry's own key.
        std::optional<std::pair<const TKey, TValue>> entry = entries.Extract(key);
        if (!entry) return false;
        if (Listened(removed)) {
            removed->OnNext(DictionaryRemoveEvent<TKey, TValue>{entry->first, std::move(entry->second)});
        }
        PublishCount();
        return true;
    }

    template <class Event>
    static bool Listened(const std::shared_ptr<Subject<Event>>& subject) {
        return subject && subject->HasObservers();
    }

    template <class Event>
    static ObservablePtr<Event> Stream(std::shared_ptr<Subject<Event>>& subject) {
        if (!subject) subject = std::make_shared<Subject<Event>>();
        return subject;
    }

    // Reads the count now, not at the time of the change: starting from 2 entries, if the handler
    // of an Add adds one more key, the nested and the outer call both pass 4.
    void PublishCount() {
        if (count) count->Publish(Count());
    }

    Collections::SlotOrderedDictionary<TKey, TValue> entries;
    std::shared_ptr<Subject<DictionaryAddEvent<TKey, TValue>>> added;
    std::shared_ptr<Subject<DictionaryRemoveEvent<TKey, TValue>>> removed;
    std::shared_ptr<Subject<DictionaryReplaceEvent<TKey, TValue>>> replaced;
    std::shared_ptr<Subject<Runtime::Unit>> reset;
    std::shared_ptr<CountStream> count;
};

}  // namespace Platform::Reactive
