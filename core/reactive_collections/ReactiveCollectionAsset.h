#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/reactive_assets/AuthoredValue.h"
#include "core/reactive_collections/ReadOnlyReactiveCollectionAsset.h"
#include "platform/assets/FieldReader.h"
#include "platform/reactive/ReactiveCollection.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TypeName.h"

// Collection assets:
// - Collection assets (`halvex_core_reactive_collections`, header only,
//   `Halvex::ReactiveAssets`): `ReactiveCollectionAsset<T>` and
//   `ReactiveDictionaryAsset<K, V>` forward every operation to a
//   `ReactiveCollection`/`ReactiveDictionary` that `OnLoaded` replaces (the list
//   from a copy of `initialItems`, the dictionary empty); before the first load
//   every call is a `NullReferenceException`. The library registers no kinds: a
//   project derives an empty class and registers it. The list's typed
//   enumeration is an index iterator (`begin`/`end`), the dictionary's
//   `Entries()` a copy in the dictionary's order; there is no untyped one.

namespace Halvex::ReactiveAssets {

// An editor-made observable list shared by every scene that refers to it.
// Each load notification replaces the live list with a new one holding a
// copy of `initialItems`; subscriptions to the old list's streams stay on it
// and hear nothing more. Before the first load every operation fails with a
// null-reference error. Every operation forwards to the live list, whose
// events these are (add and remove events before the new count, Clear a reset
// and then the count 0 only when there were items).
//
// The library declares no concrete form: a project derives an empty class
// from it and registers that as an asset kind; data files author
// `initialItems`.
template <class T>
class ReactiveCollectionAsset : public ReadOnlyReactiveCollectionAsset<T>,
                                public virtual Platform::Reactive::IReactiveCollection<T> {
public:
    // --- Editor-set field ---
    std::vector<T> initialItems;

    // --- The indexer and the read-only list ---
    const T& operator[](int index) const override { return Collection()[index]; }
    int Count() const override { return Collection().Count(); }
    bool IsReadOnly() const { return false; }

    // --- The writable list ---
    // The indexer's set: a replace event (index, old item, new item).
    void SetItem(int index, T value) override { Collection().SetItem(index, std::move(value)); }
    void Add(T value) override { Collection().Add(std::move(value)); }
    void Insert(int index, T value) override { Collection().Insert(index, std::move(value)); }
    bool Remove(const T& value) override { return Collection().Remove(value); }
    void RemoveAt(int index) override { Collection().RemoveAt(index); }
    void Move(int oldIndex, int newIndex) override { Collection().Move(oldIndex, newIndex); }
    void Clear() override { Collection().Clear(); }

    bool Contains(const T& value) const { return Collection().Contains(value); }
    int IndexOf(const T& value) const { return Collection().IndexOf(value); }
    // Copies every item into `array` from `arrayIndex` on.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        const Platform::Reactive::ReactiveCollection<T>& items = Collection();
        if (arrayIndex < 0) {
            throw Platform::Runtime::ArgumentOutOfRangeException("arrayIndex " + std::to_string(arrayIndex) +
                                                                 " is negative");
        }
        const std::size_t start = static_cast<std::size_t>(arrayIndex);
        if (start > array.size() || array.size() - start < static_cast<std::size_t>(items.Count())) {
            throw Platform::Runtime::ArgumentException(
                "Destination array is not long enough to copy all the items in the collection. Check array index "
                "and length.");
        }
        std::copy(items.begin(), items.end(), array.begin() + static_cast<std::ptrdiff_t>(start));
    }

    // --- The event streams ---
    Platform::Reactive::ObservablePtr<Platform::Reactive::CollectionAddEvent<T>> ObserveAdd() override {
        return Collection().ObserveAdd();
    }
    Platform::Reactive::ObservablePtr<int> ObserveCountChanged(
        Platform::Reactive::NotifyCurrentCount notifyCurrentCount =
            Platform::Reactive::NotifyCurrentCount::No) override {
        return Collection().ObserveCountChanged(notifyCurrentCount);
    }
    Platform::Reactive::ObservablePtr<Platform::Reactive::CollectionMoveEvent<T>> ObserveMove() override {
        return Collection().ObserveMove();
    }
    Platform::Reactive::ObservablePtr<Platform::Reactive::CollectionRemoveEvent<T>> ObserveRemove() override {
        return Collection().ObserveRemove();
    }
    Platform::Reactive::ObservablePtr<Platform::Reactive::CollectionReplaceEvent<T>> ObserveReplace() override {
        return Collection().ObserveReplace();
    }
    Platform::Reactive::ObservablePtr<Platform::Runtime::Unit> ObserveReset() override {
        return Collection().ObserveReset();
    }

    // --- Asset ---
    void Read(Platform::Assets::FieldReader& reader) override {
        Platform::Assets::Asset::Read(reader);
        ReadAuthoredValue(reader, "initialItems", initialItems);
    }
    // The load notification: a new list with a copy of `initialItems`.
    void OnLoaded() override { collection = std::make_shared<Platform::Reactive::ReactiveCollection<T>>(initialItems); }

private:
    Platform::Reactive::ReactiveCollection<T>& Collection() const {
        if (!collection) throw NotLoaded();
        return *collection;
    }
    Platform::Runtime::NullReferenceException NotLoaded() const {
        return Platform::Runtime::NullReferenceException("The collection asset '" + this->Name() + "' of " +
                                                         Platform::Runtime::FullName<T>() +
                                                         " has no contents: it was never loaded");
    }

    std::shared_ptr<Platform::Reactive::ReactiveCollection<T>> collection;
};

}  // namespace Halvex::ReactiveAssets
