/*
 * Plain records that carry one change of a list or dictionary to its subscribers. List changes are
 * located by position and dictionary changes by key; a replacement carries both values, so a
 * subscriber can undo work done for the old one without a lookup.
 */
#pragma once

namespace Platform::Reactive {

// Whether ObserveCountChanged gives the current count at once on subscribe
// (before the changes).
enum class NotifyCurrentCount : bool { No, Yes };

template <class T>
struct CollectionAddEvent {
    int Index;
    // Held by value, so with an owning T a kept event stays valid when the list changes later.
    T Value;
    // Compares member by member; using it needs a T that has == itself.
    friend bool operator==(const CollectionAddEvent&, const CollectionAddEvent&) = default;
};

template <class T>
struct CollectionRemoveEvent {
    int Index;
    T Value;
    friend bool operator==(const CollectionRemoveEvent&, const CollectionRemoveEvent&) = default;
};

template <class T>
struct CollectionReplaceEvent {
    int Index;
    T OldValue;
    T NewValue;
    friend bool operator==(const CollectionReplaceEvent&, const CollectionReplaceEvent&) = default;
};

template <class T>
struct CollectionMoveEvent {
    int OldIndex;
    int NewIndex;
    T Value;
    friend bool operator==(const CollectionMoveEvent&, const CollectionMoveEvent&) = default;
};

template <class TKey, class TValue>
struct DictionaryAddEvent {
    TKey Key;
    TValue Value;
    friend bool operator==(const DictionaryAddEvent&, const DictionaryAddEvent&) = default;
};

template <class TKey, class TValue>
struct DictionaryRemoveEvent {
    TKey Key;
    TValue Value;
    friend bool operator==(const DictionaryRemoveEvent&, const DictionaryRemoveEvent&) = default;
};

template <class TKey, class TValue>
struct DictionaryReplaceEvent {
    TKey Key;
    TValue OldValue;
    TValue NewValue;
    friend bool operator==(const DictionaryReplaceEvent&, const DictionaryReplaceEvent&) = default;
};

}  // namespace Platform::Reactive
