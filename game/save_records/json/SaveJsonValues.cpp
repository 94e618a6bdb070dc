/*
 * Reads and writes the single values of the save's JSON and builds the errors for those that do
 * not fit. The readers check the JSON type before converting, and failures meet in ThrowAt, which
 * puts the member's path before the reason. ObjectReader checks once that it holds an object, then
 * hands out members by name for the readers to convert. The writers are the counterparts: the text
 * written for a NaN or an infinity reads back as that value.
 */
#include "game/save_records/json/SaveJsonValues.h"

#include <cmath>
#include <limits>

#include "platform/runtime/Exceptions.h"
#include "platform/serialization/JsonText.h"

namespace Halvex::Cragwight::Saving::SaveJson {

namespace {

constexpr const char* NaNText = "NaN";
constexpr const char* InfinityText = "Infinity";
constexpr const char* NegativeInfinityText = "-Infinity";

[[noreturn]] void ThrowExpected(std::string_view path, const char* expected, const Json& value) {
    ThrowAt(path, std::string("expected ") + expected + ", got " + value.type_name());
}

}  // namespace

std::string MemberPath(std::string_view parent, std::string_view name) {
    // No leading dot at the root: "" and "Gold" give "Gold", while "Meta" and "Gold" give
    // "Meta.Gold".
    if (parent.empty()) return std::string(name);
    std::string path(parent);
    path += '.';
    path += name;
    return path;
}

void ThrowAt(std::string_view path, const std::string& what) {
    throw Platform::Runtime::FormatException((path.empty() ? std::string("the save") : std::string(path)) + ": " +
                                             what);
}

bool ReadBool(const Json& value, std::string_view path) {
    if (!value.is_boolean()) ThrowExpected(path, "a bool", value);
    return value.get<bool>();
}

std::int32_t ReadInt32(const Json& value, std::string_view path) {
    constexpr std::int64_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_integer()) {
        // Unsigned values are compared unsigned: 18446744073709551615 read as int64 would become
        // -1 and pass the range check below.
        if (value.is_number_unsigned()) {
            const std::uint64_t number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(max)) ThrowAt(path, "the integer is out of range");
            return static_cast<std::int32_t>(number);
        }
        const std::int64_t number = value.get<std::int64_t>();
        if (number < min || number > max) ThrowAt(path, "the integer is out of range");
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 3.0 is taken as 3 and 3.5 is refused. The range test must come before the cast, because
        // converting a double outside int32 is undefined.
        if (!std::isfinite(number) || std::trunc(number) != number) ThrowExpected(path, "an integer", value);
        if (number < static_cast<double>(min) || number > static_cast<double>(max)) {
            ThrowAt(path, "the integer is out of range");
        }
        return static_cast<std::int32_t>(number);
    }
    ThrowExpected(path, "an integer", value);
}

double ReadDouble(const Json& value, std::string_view path) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == NaNText) return std::numeric_limits<double>::quiet_NaN();
        if (text == InfinityText) return std::numeric_limits<double>::infinity();
        if (text == NegativeInfinityText) return -std::numeric_limits<double>::infinity();
    }
    ThrowExpected(path, "a number", value);
}

float ReadFloat(const Json& value, std::string_view path) {
    const double number = ReadDouble(value, path);
    // Infinities and NaN skip the limit and stay as they are; 1e39 is finite but above the float
    // maximum of about 3.4e38, so it is refused before the cast.
    if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        ThrowAt(path, "the number is out of the float range");
    }
    return static_cast<float>(number);
}

std::string ReadString(const Json& value, std::string_view path) {
    if (!value.is_string()) ThrowExpected(path, "a string", value);
    return value.get<std::string>();
}

std::optional<std::string> ReadOptionalString(const Json& value, std::string_view path) {
    if (value.is_null()) return std::nullopt;
    return ReadString(value, path);
}

Json WriteDouble(double value) {
    if (std::isnan(value)) return NaNText;
    if (std::isinf(value)) return value > 0 ? InfinityText : NegativeInfinityText;
    return value;
}

Json WriteOptionalString(const std::optional<std::string>& value) {
    if (!value) return nullptr;
    return *value;
}

ObjectReader::ObjectReader(const Json& value, std::string path) : value(value), path(std::move(path)) {
    // The parameter was moved from above, so the message needs the member. The reader keeps a
    // reference to the JSON, which must outlive it.
    if (!value.is_object()) ThrowExpected(this->path, "an object", value);
}

const Json& ObjectReader::Required(std::string_view name) const {
    const Json* member = Optional(name);
    // Only absence counts as missing: a member holding null is returned, and the reader called on
    // it decides.
    if (!member) ThrowAt(PathOf(name), "missing");
    return *member;
}

// The pointer refers into the JSON itself, so it is good only while that object lives unchanged.
const Json* ObjectReader::Optional(std::string_view name) const {
    const auto found = value.find(name);
    return found == value.end() ? nullptr : &*found;
}

}  // namespace Halvex::Cragwight::Saving::SaveJson
