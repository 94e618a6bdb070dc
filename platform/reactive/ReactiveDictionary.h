#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/reactive/CountStream.h"
#include "platform/reactive/IReadOnlyReactiveDictionary.h"
#include "platform/reactive/Subject.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Reactive {

// An observable dictionary. Enumeration follows insertion order, except
// that a new key takes the slot most recently freed by a removal, the order
// of the hash table the system was written against; so enumeration is
// deterministic and matches it. Add and remove publish their event, then
// the new count; replace changes no count; Clear publishes a reset, then the
// count 0 only when there were entries.
template <class TKey, class TValue>
class ReactiveDictionary final : public IReactiveDictionary<TKey, TValue>, public virtual Runtime::IDisposable {
public:
    using Entry = std::pair<TKey, TValue>;

    ReactiveDictionary() = default;
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

    int Count() const override { return static_cast<int>(index.size()); }

    const TValue& operator[](const TKey& key) const override {
        auto found = index.find(key);
        if (found == index.end())
            throw Runtime::KeyNotFoundException("The given key was not present in the dictionary.");
        return slots[found->second]->second;
    }

    bool ContainsKey(const TKey& key) const override { return index.contains(key); }

    bool Contains(const TKey& key, const TValue& value) const {
        auto found = index.find(key);
        return found != index.end() && slots[found->second]->second == value;
    }

    bool TryGetValue(const TKey& key, TValue& value) const override {
        auto found = index.find(key);
        if (found == index.end()) return false;
        value = slots[found->second]->second;
        return true;
    }

    std::vector<TKey> Keys() const override {
        std::vector<TKey> keys;
        keys.reserve(index.size());
        ForEachEntry([&keys](const Entry& entry) { keys.push_back(entry.first); });
        return keys;
    }

    std::vector<TValue> Values() const override {
        std::vector<TValue> values;
        values.reserve(index.size());
        ForEachEntry([&values](const Entry& entry) { values.push_back(entry.second); });
        return values;
    }

    // The entries in enumeration order.
    std::vector<Entry> Entries() const {
        std::vector<Entry> entries;
        entries.reserve(index.size());
        ForEachEntry([&entries](const Entry& entry) { entries.push_back(entry); });
        return entries;
    }

    template <class Visit>
    void ForEachEntry(Visit&& visit) const {
        for (const auto& slot : slots) {
            if (slot) visit(*slot);
        }
    }

    void Set(const TKey& key, TValue value) override {
        auto found = index.find(key);
        if (found == index.end()) {
            Insert(key, std::move(value));
            return;
        }
        TValue& stored = slots[found->second]->second;
        TValue old = std::exchange(stored, std::move(value));
        if (Listened(replaced)) replaced->OnNext(DictionaryReplaceEvent<TKey, TValue>{key, std::move(old), stored});
    }

    void Add(const TKey& key, TValue value) override {
        if (index.contains(key)) throw Runtime::ArgumentException("An item with the same key has already been added.");
        Insert(key, std::move(value));
    }

    bool Remove(const TKey& key) override {
        auto found = index.find(key);
        if (found == index.end()) return false;
        RemoveSlot(found);
        return true;
    }

    bool Remove(const TKey& key, const TValue& value) override {
        auto found = index.find(key);
        if (found == index.end() || !(slots[found->second]->second == value)) return false;
        RemoveSlot(found);
        return true;
    }

    void Clear() override {
        bool hadEntries = !index.empty();
        index.clear();
        slots.clear();
        freeSlots.clear();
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
    void Insert(const TKey& key, TValue value) {
        std::size_t slot;
        if (freeSlots.empty()) {
            slot = slots.size();
            slots.emplace_back(std::in_place, key, std::move(value));
        } else {
            slot = freeSlots.back();
            freeSlots.pop_back();
            slots[slot].emplace(key, std::move(value));
        }
        index.emplace(key, slot);
        if (Listened(added)) added->OnNext(DictionaryAddEvent<TKey, TValue>{key, slots[slot]->second});
        PublishCount();
    }

    void RemoveSlot(typename std::unordered_map<TKey, std::size_t>::iterator found) {
        std::size_t slot = found->second;
        index.erase(found);
        Entry entry = std::move(*slots[slot]);
        slots[slot].reset();
        freeSlots.push_back(slot);
        if (Listened(removed)) {
            removed->OnNext(DictionaryRemoveEvent<TKey, TValue>{std::move(entry.first), std::move(entry.second)});
        }
        PublishCount();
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

    void PublishCount() {
        if (count) count->Publish(Count());
    }

    std::vector<std::optional<Entry>> slots;
    std::vector<std::size_t> freeSlots;
    std::unordered_map<TKey, std::size_t> index;
    std::shared_ptr<Subject<DictionaryAddEvent<TKey, TValue>>> added;
    std::shared_ptr<Subject<DictionaryRemoveEvent<TKey, TValue>>> removed;
    std::shared_ptr<Subject<DictionaryReplaceEvent<TKey, TValue>>> replaced;
    std::shared_ptr<Subject<Runtime::Unit>> reset;
    std::shared_ptr<CountStream> count;
};

}  // namespace Platform::Reactive
