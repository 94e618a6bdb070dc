#pragma once

#include <string>
#include <utility>

namespace Halvex::Attributes {

// The markers the editor's inspector reads off serialized fields. They carry
// their settings and do nothing at run time.
struct PropertyAttribute {};

// Shows the field only while the field named `ConditionalSourceField` is
// set; with `Inverse`, only while it is cleared.
struct OnlyShowIfAttribute : PropertyAttribute {
    OnlyShowIfAttribute(std::string conditionalSourceField, bool inverse)
        : ConditionalSourceField(std::move(conditionalSourceField)), Inverse(inverse) {}
    std::string ConditionalSourceField;
    bool Inverse;
};

// Shows the field without letting it be edited.
struct ReadOnlyAttribute : PropertyAttribute {};

// Lets the inspector choose the concrete class of a polymorphic field (a
// condition, a command, an animation).
struct SubclassPicker : PropertyAttribute {};

// Draws a button labelled `ButtonText` that calls the method `MethodName`.
struct ButtonAttribute : PropertyAttribute {
    ButtonAttribute(std::string methodName, std::string buttonText)
        : ButtonText(std::move(buttonText)), MethodName(std::move(methodName)) {}
    std::string ButtonText;
    std::string MethodName;
};

}  // namespace Halvex::Attributes
