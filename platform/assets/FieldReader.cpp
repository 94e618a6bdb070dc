/*
 * Converts parsed JSON into typed C++ values and records a located error for what does not fit. A
 * FieldReader stands for one object and yields a FieldValue per field; a FieldValue that holds an
 * object makes a new FieldReader on the same LoadSession, so reading recurses down to a depth
 * limit. Conversions record their faults in that shared session and return false instead of
 * throwing, so one load can gather many. Readers and values keep plain pointers to the session and
 * the JSON, which must outlive them. ReportUnknownFields has to follow the object's Read, because
 * it judges by the names asked for until then.
 */
#include "platform/assets/FieldReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "platform/assets/LoadSession.h"
#include "platform/assets/Spelling.h"

namespace Platform::Assets {

namespace {

using Json = nlohmann::json;

// ToObject consumes "kind" itself, so a Read need not ask for it. Without this entry
// ReportUnknownFields would complain about the key in inline objects.
constexpr std::array<std::string_view, 1> InlineKeys{"kind"};

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append("\"").append(text).append("\"");
    return quoted;
}

std::string Expected(std::string_view what, const Json& json) {
    return "expected " + std::string(what) + ", got " + DescribeJson(json);
}

// Takes 5 and 5.0 but not 5.5. Infinity equals its own truncation, so it needs the separate
// isfinite test.
bool IsWholeNumber(const Json& json) {
    if (json.is_number_integer()) return true;
    if (!json.is_number_float()) return false;
    double value = json.get<double>();
    return std::isfinite(value) && std::trunc(value) == value;
}

// For a signed 8-bit field holding 300 this gives "300 is out of range (-128 to 127)".
std::string OutOfRange(const Json& json, std::string_view min, std::string_view max) {
    return json.dump() + " is out of range (" + std::string(min) + " to " + std::string(max) + ")";
}

}  // namespace

// ---- FieldValue ------------------------------------------------------------

FieldValue::FieldValue(LoadSession& session, const nlohmann::json& json, std::string path, int depth)
    : session(&session), json(&json), path(std::move(path)), depth(depth) {}

bool FieldValue::IsNull() const {
    return json->is_null();
}

void FieldValue::Error(std::string_view message) const {
    session->Error(path, message);
}

bool FieldValue::ToBool(bool& target) const {
    if (!json->is_boolean()) {
        Error(Expected("true or false", *json));
        return false;
    }
    target = json->get<bool>();
    return true;
}

// Whole numbers come as integers, or as floats without a fraction (editors
// write 5.0 at times); a fraction is a fault. Floats are taken only within
// the 64-bit range so that the conversion itself is defined.
bool FieldValue::ToSigned(std::int64_t& target, std::int64_t min, std::int64_t max) const {
    // A double holds 2^63 exactly but not 2^63 - 1, which would round up to it. Hence the upper
    // test below is a strict "less than", while -2^63 itself is a valid value and passes.
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (!IsWholeNumber(*json)) {
        // The number's text is added because its type alone explains nothing: 5.5 gives "expected
        // a whole number, got a number 5.5".
        Error(Expected("a whole number", *json) + (json->is_number() ? " " + json->dump() : ""));
        return false;
    }
    std::int64_t value = 0;
    bool inRange = true;
    if (json->is_number_float()) {
        double number = json->get<double>();
        inRange = number >= -limit && number < limit;
        if (inRange) value = static_cast<std::int64_t>(number);
    } else if (json->is_number_unsigned()) {
        // The parser stores integers without a minus sign as unsigned, so a plain 5 comes through
        // here. Comparing before the cast matters: 2^63 would otherwise turn into a negative
        // number and could pass as small enough.
        inRange = json->get<std::uint64_t>() <= static_cast<std::uint64_t>(max);
        if (inRange) value = static_cast<std::int64_t>(json->get<std::uint64_t>());
    } else {
        value = json->get<std::int64_t>();
    }
    // Narrows from 64 bits to the field's own type. For a signed 8-bit field, 300 gets through the
    // branches above and fails here against 127, so the cast in To cannot lose anything.
    inRange = inRange && value >= min && value <= max;
    if (!inRange) {
        Error(OutOfRange(*json, std::to_string(min), std::to_string(max)));
        return false;
    }
    target = value;
    return true;
}

bool FieldValue::ToUnsigned(std::uint64_t& target, std::uint64_t max) const {
    // As in ToSigned, the limit is exact in a double while the largest 64-bit value is not, so the
    // test is strict. A float of -1.0 must be refused before the conversion, which is undefined
    // for it.
    constexpr double limit = 18446744073709551616.0;  // 2^64
    if (!IsWholeNumber(*json)) {
        Error(Expected("a whole number", *json) + (json->is_number() ? " " + json->dump() : ""));
        return false;
    }
    std::uint64_t value = 0;
    bool inRange = true;
    if (json->is_number_float()) {
        double number = json->get<double>();
        inRange = number >= 0 && number < limit;
        if (inRange) value = static_cast<std::uint64_t>(number);
    } else if (json->is_number_unsigned()) {
        value = json->get<std::uint64_t>();
    } else {
        inRange = false;  // a signed integer here is negative
    }
    inRange = inRange && value <= max;
    if (!inRange) {
        Error(OutOfRange(*json, "0", std::to_string(max)));
        return false;
    }
    target = value;
    return true;
}

// Integers are accepted too, so 5 reads as 5.0. Integers beyond 2^53 may be rounded to the nearest
// double.
bool FieldValue::ToDouble(double& target) const {
    if (!json->is_number()) {
        Error(Expected("a number", *json));
        return false;
    }
    double value = json->get<double>();
    if (!std::isfinite(value)) {
        Error(json->dump() + " is not a finite number");
        return false;
    }
    target = value;
    return true;
}

bool FieldValue::ToFloat(float& target) const {
    double value = 0;
    if (!ToDouble(value)) return false;
    // Must precede the cast, which is undefined for a double outside the float range: 1e39 is
    // refused, as the largest float is about 3.4e38. Lost precision is no error, so 0.1 is simply
    // rounded.
    if (std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        Error(json->dump() + " is out of range for a float");
        return false;
    }
    target = static_cast<float>(value);
    return true;
}

bool FieldValue::ToString(std::string& target) const {
    if (!json->is_string()) {
        Error(Expected("a string", *json));
        return false;
    }
    target = json->get<std::string>();
    return true;
}

// ToEnum calls this once no entry has matched, with the names in table order. For entries A and B
// the text "C" gives: unknown value "C" (expected one of: A, B).
void FieldValue::UnknownName(std::string_view text, std::span<const std::string_view> names) const {
    std::string message = "unknown value " + Quoted(text) + " (expected one of:";
    for (size_t index = 0; index < names.size(); ++index) message.append(index == 0 ? " " : ", ").append(names[index]);
    message += ")";
    Error(message);
}

// An empty list returns 0, which is a success and makes ToList store an empty vector. Only nullopt
// means failure, and its error is then already recorded.
std::optional<size_t> FieldValue::ListSize() const {
    if (!json->is_array()) {
        Error(Expected("a list", *json));
        return std::nullopt;
    }
    // Element hands depth + 1 to each item, so this test is what ends the recursion through nested
    // lists before the stack runs out.
    if (depth >= LoadSession::MaxDepth) {
        Error("nested deeper than " + std::to_string(LoadSession::MaxDepth) + " levels");
        return std::nullopt;
    }
    return json->size();
}

// The index is not checked here: it must be below the size that ListSize returned. Element 2 of
// "items" gets the path "items[2]".
FieldValue FieldValue::Element(size_t index) const {
    return FieldValue(*session, (*json)[index], path + "[" + std::to_string(index) + "]", depth + 1);
}

// The record comes as a void pointer with a callback that casts it back, so this body need not be
// a template in the header and FieldReader can stay incomplete there.
bool FieldValue::ToRecord(void* record, void (*read)(void* record, FieldReader& reader)) {
    if (!json->is_object()) {
        Error(Expected("an object", *json));
        return false;
    }
    if (depth >= LoadSession::MaxDepth) {
        Error("nested deeper than " + std::to_string(LoadSession::MaxDepth) + " levels");
        return false;
    }
    // The result of read says nothing about faults, so success is measured by the session's error
    // count. An error at any level below counts: 3 before and 4 after means this record failed.
    const size_t errorsBefore = session->ErrorCount();
    // No key is reserved for a record, so "kind" in it is an ordinary field and unknown unless the
    // record asks for it.
    FieldReader reader(*session, *json, path, depth, {});
    try {
        // When read throws, the unknown-field check is skipped. Fields it had not yet asked for
        // would otherwise be reported as typos.
        read(record, reader);
        reader.ReportUnknownFields();
    } catch (const std::exception& error) {
        Error(error.what());
    }
    return session->ErrorCount() == errorsBefore;
}

// The flag tells an authored null, {true, nullptr}, from a failure, {false, nullptr}. An object
// can also come back with false when its content had errors, so callers must test the flag before
// using the pointer, as To does.
std::pair<bool, std::shared_ptr<Runtime::Object>> FieldValue::ToObject(Runtime::TypeId expected, IsA isA) {
    if (json->is_null()) return {true, nullptr};
    if (!json->is_object()) {
        Error(Expected("an object with \"ref\" or \"kind\"", *json));
        return {false, nullptr};
    }
    if (depth >= LoadSession::MaxDepth) {
        Error("nested deeper than " + std::to_string(LoadSession::MaxDepth) + " levels");
        return {false, nullptr};
    }

    // "ref" is looked for first and excludes other keys: in {"ref": "a", "kind": "B"} the "kind"
    // is reported as an unknown field and no object is created.
    if (auto reference = json->find("ref"); reference != json->end()) {
        bool ok = true;
        for (const auto& [key, value] : json->items()) {
            if (key != "ref") {
                session->Error(JoinPath(path, key), "unknown field (a reference holds only \"ref\")");
                ok = false;
            }
        }
        if (!reference->is_string() || reference->get_ref<const std::string&>().empty()) {
            session->Error(JoinPath(path, "ref"), Expected("an asset name", *reference));
            return {false, nullptr};
        }
        const std::string& name = reference->get_ref<const std::string&>();
        LoadSession::Referent referent = session->FindAsset(name);
        if (!referent.Value) {
            // A broken asset was declared, but its object could not be made. Calling it missing
            // would mislead, so the reference fails without a further error.
            if (!referent.Broken) Error("reference to missing asset " + Quoted(name));
            return {false, nullptr};
        }
        if (!isA(*referent.Value)) {
            Error("asset " + Quoted(name) + " is a " + std::string(referent.Kind) + ", not a " + expected.FullName());
            return {false, nullptr};
        }
        return {ok, referent.Value};
    }

    auto kindField = json->find("kind");
    const std::string kindPath = JoinPath(path, "kind");
    if (kindField == json->end()) {
        Error("expected \"ref\" (an asset) or \"kind\" (an inline object) in an object");
        return {false, nullptr};
    }
    if (!kindField->is_string()) {
        session->Error(kindPath, Expected("a string", *kindField));
        return {false, nullptr};
    }
    const std::string& kindName = kindField->get_ref<const std::string&>();
    const KindRegistry::Kind* kind = session->Kinds().Find(kindName);
    if (!kind) {
        std::string message = "unknown kind " + Quoted(kindName);
        // An empty result means no registered name is near enough, and the message then ends
        // without a suggestion.
        if (std::string_view closest = session->Kinds().Closest(kindName); !closest.empty()) {
            message += " (did you mean " + Quoted(closest) + "?)";
        }
        session->Error(kindPath, message);
        return {false, nullptr};
    }
    if (kind->IsAsset) {
        // An inline asset would belong to nobody: no name, no notification.
        session->Error(kindPath, "kind " + Quoted(kindName) + " is an asset: refer to it with {\"ref\": name}");
        return {false, nullptr};
    }

    const size_t errorsBefore = session->ErrorCount();
    std::shared_ptr<Runtime::Object> object;
    try {
        object = kind->Create();
    } catch (const std::exception& error) {
        Error("creating a " + kindName + " failed: " + error.what());
        return {false, nullptr};
    }
    // The registered class is tested on the new instance, before its fields are read, so an object
    // of the wrong type produces one error and not a list of faults in its fields.
    if (!object || !isA(*object)) {
        Error("kind " + Quoted(kindName) + " is not a " + expected.FullName());
        return {false, nullptr};
    }
    FieldReader reader(*session, *json, path, depth, InlineKeys);
    try {
        kind->Read(*object, reader);
        reader.ReportUnknownFields();
    } catch (const std::exception& error) {
        Error(error.what());
    }
    // Compares error counts as ToRecord does, so a fault in a nested object also makes the
    // enclosing one fail.
    return {session->ErrorCount() == errorsBefore, std::move(object)};
}

// ---- FieldReader -----------------------------------------------------------

FieldReader::FieldReader(LoadSession& session, const nlohmann::json& object, std::string path, int depth,
                         std::span<const std::string_view> reserved)
    : session(&session), object(&object), path(std::move(path)), depth(depth), reserved(reserved) {}

// Asking is enough to make the field known, even if the caller then decides not to read it.
bool FieldReader::Has(std::string_view field) {
    Ignore(field);
    return object->contains(field);
}

// Each name is kept once, however often it is asked for. It is stored as a string of its own, so
// the caller's view may end after the call.
void FieldReader::Ignore(std::string_view field) {
    if (std::find(asked.begin(), asked.end(), field) == asked.end()) asked.emplace_back(field);
}

// The name is noted before the lookup, so an absent field becomes known as well. That makes it a
// candidate for the hint: if Read asks for "color" and the data holds "colr", the absent "color"
// can be suggested.
std::optional<FieldValue> FieldReader::Field(std::string_view field) {
    Ignore(field);
    auto found = object->find(field);
    if (found == object->end()) return std::nullopt;
    return FieldValue(*session, *found, FieldPath(field), depth + 1);
}

void FieldReader::Missing(std::string_view field) const {
    session->Error(FieldPath(field), "missing required field");
}

void FieldReader::Error(std::string_view field, std::string_view message) const {
    session->Error(FieldPath(field), message);
}

void FieldReader::Error(std::string_view message) const {
    session->Error(path, message);
}

std::string FieldReader::FieldPath(std::string_view field) const {
    return JoinPath(path, field);
}

void FieldReader::ReportUnknownFields() const {
    // The views point into the strings of asked, which does not change during the loop. Reserved
    // keys are not added, so they are accepted but not offered as a suggestion on their own
    // account.
    std::vector<std::string_view> known(asked.begin(), asked.end());
    for (const auto& [key, value] : object->items()) {
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        std::string message = "unknown field";
        if (std::string_view closest = detail::ClosestSpelling(key, known); !closest.empty()) {
            message += " (did you mean " + Quoted(closest) + "?)";
        }
        session->Error(FieldPath(key), message);
    }
}

}  // namespace Platform::Assets
