#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/collections/SlotOrderedDictionary.h"
#include "platform/runtime/DateTimeOffset.h"
#include "platform/runtime/TypeName.h"
#include "platform/serialization/IPackedRecord.h"
#include "platform/serialization/PackedMembers.h"
#include "platform/serialization/PackedReader.h"
#include "platform/serialization/PackedWriter.h"

namespace Platform::Serialization {

// How a type is written and read in the packed format. A specialisation has
//     static constexpr size_t MinSize;                 // fewest bytes of one value
//     static void Write(PackedWriter&, const T&);
//     static void Read(PackedReader&, T&);             // into an existing value
// and, for types with a null form (strings, collections, records),
//     static void WriteNull(PackedWriter&);
//     static bool TryReadNull(PackedReader&);          // consumes a null
// Records, leaves, strings, enums, vectors, maps and the nullable holders
// (optional, shared_ptr, unique_ptr) are provided; specialise it for any
// other type, e.g. a time stamp of fixed layout.
template <class T>
struct PackedFormatter;

template <class T>
concept PackedFormattable = requires(PackedWriter& w, PackedReader& r, const T& in, T& out) {
    { PackedFormatter<T>::MinSize } -> std::convertible_to<size_t>;
    PackedFormatter<T>::Write(w, in);
    PackedFormatter<T>::Read(r, out);
};

template <class T>
concept PackedNullable = PackedFormattable<T> && requires(PackedWriter& w, PackedReader& r) {
    PackedFormatter<T>::WriteNull(w);
    { PackedFormatter<T>::TryReadNull(r) } -> std::same_as<bool>;
};

// A record type: it lists its members, or it is written by its run-time type.
template <class T>
concept PackedRecordType = requires {
    T::PackedMembers();
}
|| std::is_base_of_v<IPackedRecord, T>;

// A record read into an existing holder replaces the held object (others
// sharing the old one see no change) when it declares
//     static constexpr bool PackedReadReplaces = true;
// and otherwise changes the held object in place.
template <class T>
constexpr bool PackedReadReplaces = requires {
    requires T::PackedReadReplaces;
};

template <class T>
void WritePackedValue(PackedWriter& writer, const T& value) {
    PackedFormatter<T>::Write(writer, value);
}

template <class T>
void ReadPackedValue(PackedReader& reader, T& value) {
    PackedFormatter<T>::Read(reader, value);
}

// ---- Leaves ----

template <class T>
requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)struct PackedFormatter<T> {
    static constexpr size_t MinSize = sizeof(T);
    static void Write(PackedWriter& writer, T value) { writer.WriteLittleEndian(value); }
    static void Read(PackedReader& reader, T& value) { value = reader.ReadLittleEndian<T>(); }
};

template <>
struct PackedFormatter<bool> {
    static constexpr size_t MinSize = 1;
    static void Write(PackedWriter& writer, bool value) { writer.WriteBool(value); }
    static void Read(PackedReader& reader, bool& value) { value = reader.ReadBool(); }
};

// Enums as their underlying integer.
template <class T>
requires std::is_enum_v<T>
struct PackedFormatter<T> {
    using Underlying = std::underlying_type_t<T>;
    static constexpr size_t MinSize = sizeof(Underlying);
    static void Write(PackedWriter& writer, T value) { writer.WriteLittleEndian(static_cast<Underlying>(value)); }
    static void Read(PackedReader& reader, T& value) { value = static_cast<T>(reader.ReadLittleEndian<Underlying>()); }
};

// A plain string cannot be null: a stored null reads as empty. Hold a
// std::optional<std::string> where null and empty differ.
template <>
struct PackedFormatter<std::string> {
    static constexpr size_t MinSize = 4;
    static void Write(PackedWriter& writer, const std::string& value) { writer.WriteString(value); }
    static void Read(PackedReader& reader, std::string& value) {
        std::optional<std::string> text = reader.ReadString();
        if (text) {
            value = std::move(*text);
        } else {
            value.clear();
        }
    }
    static void WriteNull(PackedWriter& writer) { writer.WriteNullString(); }
    static bool TryReadNull(PackedReader& reader) { return reader.TryReadNullString(); }
};

// A time stamp with its offset, 16 bytes: the instant as int64 UTC ticks
// (the two top bits, a date kind, written 0 and ignored when read), the
// offset as int16 minutes, then 6 bytes of padding (written 0, ignored when
// read). A stored value outside years 1 to 9999 or beyond +-14:00 is a
// format error.
template <>
struct PackedFormatter<Runtime::DateTimeOffset> {
    static constexpr size_t MinSize = 16;
    static void Write(PackedWriter& writer, const Runtime::DateTimeOffset& value);
    static void Read(PackedReader& reader, Runtime::DateTimeOffset& value);
};

// ---- Records ----

// Writes and reads a record from its member list.
template <class T>
struct PackedRecordMembers {
    static constexpr auto List = T::PackedMembers();
    static constexpr int Count = static_cast<int>(std::tuple_size_v<decltype(List)>);
    static_assert(Count <= PackedWriter::MaxMemberCount, "A packed record has at most 249 members");

    static void Write(PackedWriter& writer, const T& value) {
        writer.BeginRecord(Count);
        std::apply([&](const auto&... member) { (WriteMember(writer, value, member), ...); }, List);
        writer.EndRecord();
    }

    // A missing record resets a record held by value to its default.
    static void Read(PackedReader& reader, T& value) {
        if (reader.TryReadNullRecord()) {
            if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) value = T{};
            return;
        }
        const PackedReader::RecordFrame frame = reader.BeginRecord(typeid(T));
        int index = 0;
        std::apply([&](const auto&... member) { (ReadMember(reader, frame, index++, value, member), ...); }, List);
        reader.EndRecord(frame, Count);
        if constexpr (requires(T & record) { record.OnDeserialized(); }) value.OnDeserialized();
    }

private:
    static void WriteMember(PackedWriter& writer, const T&, ReservedMember) { writer.WriteEmptyMember(); }

    template <class Member, class Owner>
    static void WriteMember(PackedWriter& writer, const T& value, Member Owner::*member) {
        const size_t start = writer.BeginMember();
        PackedFormatter<Member>::Write(writer, value.*member);
        writer.EndMember(start);
    }

    static void ReadMember(PackedReader& reader, const PackedReader::RecordFrame& frame, int index, T&,
                           ReservedMember) {
        if (index < frame.memberCount) reader.Skip(static_cast<size_t>(reader.MemberLength(frame, index)));
    }

    // Absent (length 0) and unstored members keep the value they start with;
    // a present member is read by its type, whatever its stored length.
    template <class Member, class Owner>
    static void ReadMember(PackedReader& reader, const PackedReader::RecordFrame& frame, int index, T& value,
                           Member Owner::*member) {
        if (index < frame.memberCount && reader.MemberLength(frame, index) != 0) {
            PackedFormatter<Member>::Read(reader, value.*member);
        }
    }
};

template <class T>
requires PackedRecordType<T>
struct PackedFormatter<T> {
    static constexpr size_t MinSize = 1;

    static void Write(PackedWriter& writer, const T& value) {
        if constexpr (std::is_base_of_v<IPackedRecord, T>) {
            static_cast<const IPackedRecord&>(value).WritePacked(writer);
        } else {
            PackedRecordMembers<T>::Write(writer, value);
        }
    }
    static void Read(PackedReader& reader, T& value) {
        if constexpr (std::is_base_of_v<IPackedRecord, T>) {
            static_cast<IPackedRecord&>(value).ReadPacked(reader);
        } else {
            PackedRecordMembers<T>::Read(reader, value);
        }
    }
    static void WriteNull(PackedWriter& writer) { writer.WriteNullRecord(); }
    static bool TryReadNull(PackedReader& reader) { return reader.TryReadNullRecord(); }
};

// ---- Nullable holders ----

namespace detail {

template <class Holder, class T, class Make>
void ReadIntoHolder(PackedReader& reader, Holder& holder, Make make) {
    if (PackedFormatter<T>::TryReadNull(reader)) {
        holder = nullptr;
        return;
    }
    if constexpr (std::is_abstract_v<T>) {
        if (!holder) reader.Fail("a missing " + Runtime::FullName<T>() + " cannot be created: the type is abstract");
        PackedFormatter<T>::Read(reader, *holder);
    } else if constexpr (PackedReadReplaces<T>) {
        // Starts from the values held, then swaps in the new object.
        auto fresh = holder ? make(*holder) : make();
        PackedFormatter<T>::Read(reader, *fresh);
        holder = std::move(fresh);
    } else {
        if (!holder) holder = make();
        PackedFormatter<T>::Read(reader, *holder);
    }
}

}  // namespace detail

template <PackedNullable T>
struct PackedFormatter<std::optional<T>> {
    static constexpr size_t MinSize = PackedFormatter<T>::MinSize;
    static void Write(PackedWriter& writer, const std::optional<T>& value) {
        if (value) {
            PackedFormatter<T>::Write(writer, *value);
        } else {
            PackedFormatter<T>::WriteNull(writer);
        }
    }
    static void Read(PackedReader& reader, std::optional<T>& value) {
        if (PackedFormatter<T>::TryReadNull(reader)) {
            value.reset();
            return;
        }
        if (!value) value.emplace();
        PackedFormatter<T>::Read(reader, *value);
    }
    static void WriteNull(PackedWriter& writer) { PackedFormatter<T>::WriteNull(writer); }
    static bool TryReadNull(PackedReader& reader) { return PackedFormatter<T>::TryReadNull(reader); }
};

template <PackedNullable T>
struct PackedFormatter<std::shared_ptr<T>> {
    static constexpr size_t MinSize = PackedFormatter<T>::MinSize;
    static void Write(PackedWriter& writer, const std::shared_ptr<T>& value) {
        if (value) {
            PackedFormatter<T>::Write(writer, *value);
        } else {
            PackedFormatter<T>::WriteNull(writer);
        }
    }
    static void Read(PackedReader& reader, std::shared_ptr<T>& value) {
        detail::ReadIntoHolder<std::shared_ptr<T>, T>(reader, value,
                                                      [](auto&&... from) { return std::make_shared<T>(from...); });
    }
    static void WriteNull(PackedWriter& writer) { PackedFormatter<T>::WriteNull(writer); }
    static bool TryReadNull(PackedReader& reader) { return PackedFormatter<T>::TryReadNull(reader); }
};

template <PackedNullable T>
struct PackedFormatter<std::unique_ptr<T>> {
    static constexpr size_t MinSize = PackedFormatter<T>::MinSize;
    static void Write(PackedWriter& writer, const std::unique_ptr<T>& value) {
        if (value) {
            PackedFormatter<T>::Write(writer, *value);
        } else {
            PackedFormatter<T>::WriteNull(writer);
        }
    }
    static void Read(PackedReader& reader, std::unique_ptr<T>& value) {
        detail::ReadIntoHolder<std::unique_ptr<T>, T>(reader, value,
                                                      [](auto&&... from) { return std::make_unique<T>(from...); });
    }
    static void WriteNull(PackedWriter& writer) { PackedFormatter<T>::WriteNull(writer); }
    static bool TryReadNull(PackedReader& reader) { return PackedFormatter<T>::TryReadNull(reader); }
};

// ---- Collections ----

namespace detail {

void WriteCollectionCount(PackedWriter& writer, size_t count);

}  // namespace detail

// An int32 count (-1 for null), then the elements back to back; a map's
// entries are each key followed by its value. A collection held by value
// reads a stored null as empty. Reading replaces the whole content.

template <PackedFormattable T, class Allocator>
struct PackedFormatter<std::vector<T, Allocator>> {
    static constexpr size_t MinSize = 4;
    // Numbers already in their stored layout go in one copy.
    static constexpr bool ContiguousLeaves =
        std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && std::endian::native == std::endian::little;
    static void Write(PackedWriter& writer, const std::vector<T, Allocator>& value) {
        detail::WriteCollectionCount(writer, value.size());
        if constexpr (ContiguousLeaves) {
            writer.WriteBytes({reinterpret_cast<const uint8_t*>(value.data()), value.size() * sizeof(T)});
        } else {
            for (const auto& element : value) PackedFormatter<T>::Write(writer, element);
        }
    }
    static void Read(PackedReader& reader, std::vector<T, Allocator>& value) {
        value.clear();
        const int32_t count = reader.ReadCollectionCount(PackedFormatter<T>::MinSize, "a list");
        if (count <= 0) return;
        if constexpr (ContiguousLeaves) {
            const auto bytes = reader.ReadBytes(static_cast<size_t>(count) * sizeof(T), "the elements of a list");
            value.resize(static_cast<size_t>(count));
            std::memcpy(value.data(), bytes.data(), bytes.size());
            return;
        }
        value.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            T element{};
            PackedFormatter<T>::Read(reader, element);
            value.push_back(std::move(element));
        }
    }
    static void WriteNull(PackedWriter& writer) { writer.WriteInt32(-1); }
    static bool TryReadNull(PackedReader& reader) { return reader.TryReadNullCollection(); }
};

namespace detail {

template <class Map>
struct MapFormatter {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;
    static constexpr size_t MinSize = 4;
    static void Write(PackedWriter& writer, const Map& value) {
        WriteCollectionCount(writer, value.size());
        for (const auto& [key, element] : value) {
            PackedFormatter<Key>::Write(writer, key);
            PackedFormatter<Value>::Write(writer, element);
        }
    }
    static void Read(PackedReader& reader, Map& value) {
        value.clear();
        const int32_t count =
            reader.ReadCollectionCount(PackedFormatter<Key>::MinSize + PackedFormatter<Value>::MinSize, "a dictionary");
        if constexpr (requires { value.reserve(size_t{}); }) {
            if (count > 0) value.reserve(static_cast<size_t>(count));
        }
        for (int32_t i = 0; i < count; ++i) {
            const size_t entryStart = reader.Position();
            Key key{};
            PackedFormatter<Key>::Read(reader, key);
            Value element{};
            PackedFormatter<Value>::Read(reader, element);
            // Entries written from an ordered map arrive in order, so the
            // end is the right place and the insert costs no search.
            const size_t before = value.size();
            value.emplace_hint(value.end(), std::move(key), std::move(element));
            if (value.size() == before) reader.FailAt(entryStart, "a dictionary holds the same key twice");
        }
    }
    static void WriteNull(PackedWriter& writer) { writer.WriteInt32(-1); }
    static bool TryReadNull(PackedReader& reader) { return reader.TryReadNullCollection(); }
};

}  // namespace detail

template <PackedFormattable Key, PackedFormattable Value, class Compare, class Allocator>
struct PackedFormatter<std::map<Key, Value, Compare, Allocator>>
    : detail::MapFormatter<std::map<Key, Value, Compare, Allocator>> {};

template <PackedFormattable Key, PackedFormattable Value, class Hash, class Equal, class Allocator>
struct PackedFormatter<std::unordered_map<Key, Value, Hash, Equal, Allocator>>
    : detail::MapFormatter<std::unordered_map<Key, Value, Hash, Equal, Allocator>> {};

// Entries in the dictionary's slot order, which the calls that filled it
// decide, so the same play writes the same bytes. Reading adds the entries in
// stored order to the emptied dictionary.
template <PackedFormattable Key, PackedFormattable Value, class Hash, class Equal>
struct PackedFormatter<Collections::SlotOrderedDictionary<Key, Value, Hash, Equal>> {
    using Dictionary = Collections::SlotOrderedDictionary<Key, Value, Hash, Equal>;
    static constexpr size_t MinSize = 4;
    static void Write(PackedWriter& writer, const Dictionary& value) {
        detail::WriteCollectionCount(writer, value.Count());
        for (const auto& [key, element] : value) {
            PackedFormatter<Key>::Write(writer, key);
            PackedFormatter<Value>::Write(writer, element);
        }
    }
    static void Read(PackedReader& reader, Dictionary& value) {
        value.Clear();
        const int32_t count =
            reader.ReadCollectionCount(PackedFormatter<Key>::MinSize + PackedFormatter<Value>::MinSize, "a dictionary");
        if (count > 0) value.Reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            const size_t entryStart = reader.Position();
            Key key{};
            PackedFormatter<Key>::Read(reader, key);
            Value element{};
            PackedFormatter<Value>::Read(reader, element);
            if (!value.TryAdd(key, std::move(element)))
                reader.FailAt(entryStart, "a dictionary holds the same key twice");
        }
    }
    static void WriteNull(PackedWriter& writer) { writer.WriteInt32(-1); }
    static bool TryReadNull(PackedReader& reader) { return reader.TryReadNullCollection(); }
};

}  // namespace Platform::Serialization
