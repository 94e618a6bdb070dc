#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform::Collections::detail {

template <class Hash, class Eq>
concept TransparentLookup = requires {
    typename Hash::is_transparent;
    typename Eq::is_transparent;
};

// The storage of SlotOrderedSet and SlotOrderedDictionary: entries live in an
// array of slots, and a hash index (open addressing with linear probing,
// holding slot numbers) finds an entry's slot by key.
//
// The slot rule is the whole point: an insertion takes the most recently
// freed slot (a LIFO list threaded through the free slots), else the slot
// after the highest one taken; a removal frees its slot; when the last entry
// goes the table starts again at slot 0. Enumeration walks the slots in
// index order, so it depends only on the sequence of insertions and
// removals, never on hash values or addresses: tie-breaks that follow
// enumeration, and bytes written from it, are the same on every run.
//
// Slots and index only grow (Clear gives the slots' memory back), so once a
// table has reached its working size, inserting and removing allocate nothing.
//
// KeyOf maps an entry to its key: the entry itself for a set, `.first` for a
// dictionary.
template <class Entry, class Key, class KeyOf, class Hash, class Eq>
class SlotTable {
    struct Slot {
        std::optional<Entry> value;  // empty: a free slot
        std::size_t hash = 0;
        std::uint32_t nextFree = NoSlot;
    };

public:
    static constexpr std::uint32_t NoSlot = std::numeric_limits<std::uint32_t>::max();

    // A position in the slot array; it stays valid while the entries before
    // and at it change (see the containers for what that allows).
    template <bool IsConst>
    class Iterator {
        using Table = std::conditional_t<IsConst, const SlotTable, SlotTable>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<IsConst, const Entry&, Entry&>;
        using pointer = std::conditional_t<IsConst, const Entry*, Entry*>;

        Iterator() = default;
        // A mutable position converts to a read-only one.
        operator Iterator<true>() const requires(!IsConst) { return Iterator<true>(table, position); }

        reference operator*() const { return *table->slots[position].value; }
        pointer operator->() const { return &*table->slots[position].value; }
        Iterator& operator++() {
            ++position;
            SkipFree();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        // The end is wherever the slots end at the time of the comparison,
        // so a walk stays bounded when the table shrinks under it.
        friend bool operator==(const Iterator& a, const Iterator& b) {
            const bool aEnd = a.AtEnd();
            const bool bEnd = b.AtEnd();
            if (aEnd || bEnd) return aEnd == bEnd;
            return a.position == b.position;
        }

    private:
        friend class SlotTable;
        template <bool>
        friend class Iterator;
        Iterator(Table* table, std::size_t position) : table(table), position(position) { SkipFree(); }
        bool AtEnd() const { return table == nullptr || position >= table->slots.size(); }
        void SkipFree() {
            while (!AtEnd() && !table->slots[position].value) ++position;
        }

        Table* table = nullptr;
        std::size_t position = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    SlotTable() = default;
    SlotTable(const SlotTable&) = default;
    SlotTable& operator=(const SlotTable&) = default;
    // A moved-from table is empty.
    SlotTable(SlotTable&& other) noexcept
        : slots(std::move(other.slots)),
          buckets(std::move(other.buckets)),
          shift(std::exchange(other.shift, 64)),
          freeHead(std::exchange(other.freeHead, NoSlot)),
          count(std::exchange(other.count, 0)),
          hasher(std::move(other.hasher)),
          equal(std::move(other.equal)) {
        other.slots.clear();
        other.buckets.clear();
    }
    SlotTable& operator=(SlotTable&& other) noexcept {
        if (this != &other) {
            SlotTable moved(std::move(other));
            Swap(moved);
        }
        return *this;
    }

    std::size_t Count() const { return count; }
    bool Empty() const { return count == 0; }
    // One past the highest slot in use; 0 when empty.
    std::size_t SlotCount() const { return slots.size(); }

    iterator begin() { return iterator(this, 0); }
    // Past every slot whatever happens to the table meanwhile, so a walk's
    // end (which range-for takes once) stays the end when the table grows.
    iterator end() { return iterator(this, EndPosition); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, EndPosition); }

    template <class K>
    Entry* Find(const K& key) {
        const std::uint32_t slot = FindSlot(key, hasher(key));
        return slot == NoSlot ? nullptr : &*slots[slot].value;
    }
    template <class K>
    const Entry* Find(const K& key) const {
        const std::uint32_t slot = FindSlot(key, hasher(key));
        return slot == NoSlot ? nullptr : &*slots[slot].value;
    }
    // The slot of a key, or nullopt.
    template <class K>
    std::optional<std::size_t> SlotOf(const K& key) const {
        const std::uint32_t slot = FindSlot(key, hasher(key));
        if (slot == NoSlot) return std::nullopt;
        return slot;
    }

    // Inserts an entry made from `args` unless the key is present. Returns
    // the entry with the key and whether it is new.
    template <class K, class... Args>
    std::pair<Entry*, bool> Insert(const K& key, Args&&... args) {
        const std::size_t keyHash = hasher(key);
        if (const std::uint32_t found = FindSlot(key, keyHash); found != NoSlot) {
            return {&*slots[found].value, false};
        }
        if ((count + 1) * 4 > buckets.size() * 3) Rehash(buckets.empty() ? 8 : buckets.size() * 2);

        std::uint32_t slot = freeHead;
        const bool appended = slot == NoSlot;
        if (appended) {
            if (slots.size() >= NoSlot)
                throw std::length_error("A slot-ordered collection holds at most 2^32-1 entries");
            slot = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        }
        try {
            slots[slot].value.emplace(std::forward<Args>(args)...);
        } catch (...) {
            if (appended) slots.pop_back();
            throw;
        }
        if (!appended) freeHead = slots[slot].nextFree;
        slots[slot].nextFree = NoSlot;
        slots[slot].hash = keyHash;
        std::size_t bucket = Home(keyHash);
        while (buckets[bucket] != 0) bucket = (bucket + 1) & Mask();
        buckets[bucket] = slot + 1;
        ++count;
        return {&*slots[slot].value, true};
    }

    // Takes the entry with the key out of the table. The table is already in
    // its new state when the entry comes back, so whatever the entry's
    // destruction does (a destructor that calls back into the table) sees a
    // consistent table.
    template <class K>
    std::optional<Entry> Extract(const K& key) {
        if (count == 0) return std::nullopt;
        const std::size_t keyHash = hasher(key);
        std::size_t bucket = Home(keyHash);
        while (true) {
            const std::uint32_t stored = buckets[bucket];
            if (stored == 0) return std::nullopt;
            const Slot& candidate = slots[stored - 1];
            if (candidate.hash == keyHash && equal(KeyOf{}(*candidate.value), key)) break;
            bucket = (bucket + 1) & Mask();
        }
        const std::uint32_t slot = buckets[bucket] - 1;
        EraseBucket(bucket);

        std::optional<Entry> taken(std::in_place, std::move(*slots[slot].value));
        slots[slot].value.reset();
        --count;
        if (count == 0) {
            slots.clear();
            freeHead = NoSlot;
        } else {
            slots[slot].nextFree = freeHead;
            freeHead = slot;
        }
        return taken;
    }

    // Empties the table. The entries are destroyed after the table is empty,
    // so a destructor that calls back finds it so.
    void Clear() {
        std::vector<Slot> taken;
        taken.swap(slots);
        std::fill(buckets.begin(), buckets.end(), 0u);
        freeHead = NoSlot;
        count = 0;
    }

    // Room for `capacity` entries without growing.
    void Reserve(std::size_t capacity) {
        slots.reserve(capacity);
        std::size_t wanted = 8;
        while (wanted * 3 < capacity * 4) wanted *= 2;
        if (wanted > buckets.size()) Rehash(wanted);
    }

    void Swap(SlotTable& other) noexcept {
        using std::swap;
        swap(slots, other.slots);
        swap(buckets, other.buckets);
        swap(shift, other.shift);
        swap(freeHead, other.freeHead);
        swap(count, other.count);
        swap(hasher, other.hasher);
        swap(equal, other.equal);
    }

private:
    static constexpr std::size_t EndPosition = std::numeric_limits<std::size_t>::max();

    std::size_t Mask() const { return buckets.size() - 1; }

    // The bucket where probing for a hash starts: the top bits of the hash
    // times 2^64 / phi. Standard hashes of integers and pointers are the
    // values themselves, and pointers share their low bits; the product
    // spreads them over the whole index.
    static std::size_t HomeWith(std::size_t hash, int bucketShift) {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> bucketShift);
    }
    std::size_t Home(std::size_t hash) const { return HomeWith(hash, shift); }

    template <class K>
    std::uint32_t FindSlot(const K& key, std::size_t keyHash) const {
        if (count == 0) return NoSlot;
        std::size_t bucket = Home(keyHash);
        while (true) {
            const std::uint32_t stored = buckets[bucket];
            if (stored == 0) return NoSlot;
            const Slot& candidate = slots[stored - 1];
            if (candidate.hash == keyHash && equal(KeyOf{}(*candidate.value), key)) return stored - 1;
            bucket = (bucket + 1) & Mask();
        }
    }

    // Backward-shift deletion: entries after the hole that may live in it
    // move up, so probing never needs tombstones.
    void EraseBucket(std::size_t hole) {
        std::size_t next = hole;
        while (true) {
            next = (next + 1) & Mask();
            const std::uint32_t stored = buckets[next];
            if (stored == 0) break;
            const std::size_t home = Home(slots[stored - 1].hash);
            // The entry stays when its home lies cyclically in (hole, next].
            const bool stays = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
            if (!stays) {
                buckets[hole] = stored;
                hole = next;
            }
        }
        buckets[hole] = 0;
    }

    void Rehash(std::size_t bucketCount) {
        std::vector<std::uint32_t> fresh(bucketCount, 0u);
        int freshShift = 64;
        for (std::size_t n = bucketCount; n > 1; n >>= 1) --freshShift;
        const std::size_t mask = bucketCount - 1;
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            if (!slots[slot].value) continue;
            std::size_t bucket = HomeWith(slots[slot].hash, freshShift);
            while (fresh[bucket] != 0) bucket = (bucket + 1) & mask;
            fresh[bucket] = static_cast<std::uint32_t>(slot + 1);
        }
        buckets.swap(fresh);
        shift = freshShift;
    }

    std::vector<Slot> slots;
    // Slot number + 1 per bucket; 0 is an empty bucket. A power of two long,
    // at most three quarters full.
    std::vector<std::uint32_t> buckets;
    // 64 - log2 of the bucket count.
    int shift = 64;
    std::uint32_t freeHead = NoSlot;
    std::size_t count = 0;
    [[no_unique_address]] Hash hasher{};
    [[no_unique_address]] Eq equal{};
};

}  // namespace Platform::Collections::detail
