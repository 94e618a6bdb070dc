#pragma once

#include <utility>
#include <vector>

#include "platform/assets/FieldReader.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/runtime/Exceptions.h"

namespace Halvex {

// An array of editor data held by value. Data files store only the concrete
// forms below, as a record {"Values": [...]}.
template <class T>
class SerializableArray {
public:
    SerializableArray() = default;
    explicit SerializableArray(std::vector<T> values) : values(std::move(values)) {}

    const std::vector<T>& Values() const { return values; }
    void SetValues(std::vector<T> newValues) { values = std::move(newValues); }

    // Values[index], or the last element when `index` is at or past the end.
    // The clamp is upwards only: a negative index, like any index into empty
    // Values, is IndexOutOfRangeException.
    const T& GetAtOrLast(int index) const {
        if (index < 0 || values.empty()) {
            throw Platform::Runtime::IndexOutOfRangeException("Index was outside the bounds of the array.");
        }
        const std::size_t at = static_cast<std::size_t>(index);
        return at < values.size() ? values[at] : values.back();
    }

protected:
    std::vector<T> values;
};

class SerializableArrayFloat final : public SerializableArray<float> {
public:
    using SerializableArray<float>::SerializableArray;
    void Read(Platform::Assets::FieldReader& reader) { reader.Read("Values", values); }
};

class SerializableArrayVector2 final : public SerializableArray<Platform::Engine::Vector2> {
public:
    using SerializableArray<Platform::Engine::Vector2>::SerializableArray;
    void Read(Platform::Assets::FieldReader& reader);
};

}  // namespace Halvex
