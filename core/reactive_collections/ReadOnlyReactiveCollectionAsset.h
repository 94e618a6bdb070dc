#pragma once

#include <cstddef>
#include <iterator>

#include "platform/assets/Asset.h"
#include "platform/reactive/IReadOnlyReactiveCollection.h"

namespace Halvex::ReactiveAssets {

// An editor-made asset that holds an observable list, seen by code that
// should only read and observe it. Unlike a reactive asset it has no Id, is
// not known to the service container and is never reset by it.
template <class T>
class ReadOnlyReactiveCollectionAsset : public Platform::Assets::Asset,
                                        public virtual Platform::Reactive::IReadOnlyReactiveCollection<T> {
public:
    // Walks the items in order through Count and the indexer, so it stays
    // valid across a rebuild of the contents (it then reads the new list).
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        Iterator(const ReadOnlyReactiveCollectionAsset* asset, int index) : asset(asset), index(index) {}

        const T& operator*() const { return (*asset)[index]; }
        const T* operator->() const { return &(*asset)[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.index == b.index; }

    private:
        const ReadOnlyReactiveCollectionAsset* asset = nullptr;
        int index = 0;
    };

    // The typed enumeration, in order.
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, this->Count()); }
};

}  // namespace Halvex::ReactiveAssets
