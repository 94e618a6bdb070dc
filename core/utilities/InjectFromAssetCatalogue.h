#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/utilities/InspectorAttributes.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeName.h"

// Scene utilities:
// - Scene utilities (`halvex_core_utilities`): the inspector attributes and
//   the asset lookups are inert (there is no editor): `RunOn` is false,
//   `GetAsset` throws a plain `Runtime::Exception("")`, lookups find nothing.
//   `PlaySynchronizedAnimationClip` and `RandomizeAnimationTime` use the
//   engine's `AnimationClip` and `LegacyAnimation`. The random draw is the
//   engine's global `Runtime::Random`.

namespace Halvex::Attributes {

// Marks a field that the editor fills with a project asset of `type`,
// optionally the one named `name`. There is no editor in this program, so
// the run-time side is inert: nothing is filled and lookups refuse.
class InjectFromAssetCatalogue : public PropertyAttribute {
public:
    explicit InjectFromAssetCatalogue(Platform::Runtime::TypeId type) : type(type) {}
    InjectFromAssetCatalogue(std::string name, Platform::Runtime::TypeId type) : type(type), name(std::move(name)) {}

    // Fills the marked fields of `obj` in the editor and reports whether
    // anything changed; outside the editor it is false at once.
    static bool RunOn(Platform::Runtime::Object& obj);

    // The asset for the field. Outside the editor it fails with a plain
    // error without message.
    Platform::Runtime::ObjectPtr GetAsset() const;

    Platform::Runtime::TypeId type;
    std::string name;

private:
    Platform::Runtime::ObjectPtr GetAsset(const std::string& filter) const;
};

}  // namespace Halvex::Attributes
