#pragma once

#include <utility>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/reactive/IReadOnlyReactiveDictionary.h"

namespace Halvex::ReactiveAssets {

// An editor-made asset that holds an observable dictionary, seen by code that
// should only read and observe it. It has no Id, is not known to the service
// container and is never reset by it.
template <class TKey, class TValue>
class ReadOnlyReactiveDictionaryAsset : public Platform::Assets::Asset,
                                        public virtual Platform::Reactive::IReadOnlyReactiveDictionary<TKey, TValue> {
public:
    using Entry = std::pair<TKey, TValue>;

    // The typed enumeration: the key-value pairs in the dictionary's order,
    // as a copy, so the dictionary may change while the caller walks them.
    virtual std::vector<Entry> Entries() const = 0;
};

}  // namespace Halvex::ReactiveAssets
