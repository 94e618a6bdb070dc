#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/reactive_collections/ReadOnlyReactiveDictionaryAsset.h"
#include "platform/reactive/ReactiveDictionary.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TypeName.h"

namespace Halvex::ReactiveAssets {

// An editor-made observable dictionary shared by every scene that refers to
// it. Each load notification replaces the live dictionary with a new, empty
// one; subscriptions to the old one's streams stay on it and hear nothing
// more. Before the first load every operation fails with a null-reference
// error. Every operation forwards to the live dictionary, whose events these
// are: add and remove publish their event and then the new count, a replace
// publishes no count, Clear a reset and then the count 0 only when there
// were entries.
//
// The library declares no concrete form: a project derives an empty class
// from it and registers that as an asset kind.
template <class TKey, class TValue>
class ReactiveDictionaryAsset : public ReadOnlyReactiveDictionaryAsset<TKey, TValue>,
                                public virtual Platform::Reactive::IReactiveDictionary<TKey, TValue> {
public:
    using Entry = std::pair<TKey, TValue>;

    // --- Reading ---
    // Fails with a key-not-found error for a missing key.
    const TValue& operator[](const TKey& key) const override { return Dictionary()[key]; }
    int Count() const override { return Dictionary().Count(); }
    bool IsReadOnly() const { return false; }
    bool ContainsKey(const TKey& key) const override { return Dictionary().ContainsKey(key); }
    // The key is present with an equal value.
    bool Contains(const Entry& entry) const { return Dictionary().Contains(entry.first, entry.second); }
    bool TryGetValue(const TKey& key, TValue& value) const override { return Dictionary().TryGetValue(key, value); }
    std::vector<TKey> Keys() const override { return Dictionary().Keys(); }
    std::vector<TValue> Values() const override { return Dictionary().Values(); }
    std::vector<Entry> Entries() const override { return Dictionary().Entries(); }
    // Copies every entry into `array` from `arrayIndex` on.
    void CopyTo(std::span<Entry> array, int arrayIndex) const {
        const Platform::Reactive::ReactiveDictionary<TKey, TValue>& dictionary = Dictionary();
        if (arrayIndex < 0) {
            throw Platform::Runtime::ArgumentOutOfRangeException("arrayIndex " + std::to_string(arrayIndex) +
                                                                 " is negative");
        }
        std::size_t next = static_cast<std::size_t>(arrayIndex);
        if (next > array.size() || array.size() - next < static_cast<std::size_t>(dictionary.Count())) {
            throw Platform::Runtime::ArgumentException(
                "Destination array is not long enough to copy all the items in the collection. Check array index "
                "and length.");
        }
        dictionary.ForEachEntry([&](const Entry& entry) { array[next++] = entry; });
    }

    // --- Writing ---
    // The indexer's set: an existing key is replaced (a replace event), a new
    // one added (an add event, then the new count).
    void Set(const TKey& key, TValue value) override { Dictionary().Set(key, std::move(value)); }
    // A duplicate key fails with an argument error.
    void Add(const TKey& key, TValue value) override { Dictionary().Add(key, std::move(value)); }
    void Add(Entry entry) { Dictionary().Add(entry.first, std::move(entry.second)); }
    bool Remove(const TKey& key) override { return Dictionary().Remove(key); }
    // Removes only when the key holds an equal value.
    bool Remove(const TKey& key, const TValue& value) override { return Dictionary().Remove(key, value); }
    bool Remove(const Entry& entry) { return Dictionary().Remove(entry.first, entry.second); }
    void Clear() override { Dictionary().Clear(); }

    // --- The event streams ---
    Platform::Reactive::ObservablePtr<Platform::Reactive::DictionaryAddEvent<TKey, TValue>> ObserveAdd() override {
        return Dictionary().ObserveAdd();
    }
    Platform::Reactive::ObservablePtr<int> ObserveCountChanged(
        Platform::Reactive::NotifyCurrentCount notifyCurrentCount =
            Platform::Reactive::NotifyCurrentCount::No) override {
        return Dictionary().ObserveCountChanged(notifyCurrentCount);
    }
    Platform::Reactive::ObservablePtr<Platform::Reactive::DictionaryRemoveEvent<TKey, TValue>> ObserveRemove()
        override {
        return Dictionary().ObserveRemove();
    }
    Platform::Reactive::ObservablePtr<Platform::Reactive::DictionaryReplaceEvent<TKey, TValue>> ObserveReplace()
        override {
        return Dictionary().ObserveReplace();
    }
    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> ObserveReset() override {
        return Dictionary().ObserveReset();
    }

    // --- Asset ---
    // The load notification: a new, empty dictionary.
    void OnLoaded() override {
        innerReactiveDictionary = std::make_shared<Platform::Reactive::ReactiveDictionary<TKey, TValue>>();
    }

private:
    Platform::Reactive::ReactiveDictionary<TKey, TValue>& Dictionary() const {
        if (!innerReactiveDictionary) {
            throw Platform::Runtime::NullReferenceException(
                "The dictionary asset '" + this->Name() + "' of " + Platform::Runtime::FullName<TKey>() + " to " +
                Platform::Runtime::FullName<TValue>() + " has no contents: it was never loaded");
        }
        return *innerReactiveDictionary;
    }

    std::shared_ptr<Platform::Reactive::ReactiveDictionary<TKey, TValue>> innerReactiveDictionary;
};

}  // namespace Halvex::ReactiveAssets
