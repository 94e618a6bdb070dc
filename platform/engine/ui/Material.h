#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/ui/Color.h"
#include "platform/runtime/Object.h"

namespace Platform::Engine {

// Stencil comparisons a material may ask for ("_StencilComp").
enum class StencilCompare : int {
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8
};

// How a picture is drawn: named properties a drawing reads. The renderer
// knows "_Color" (multiplied into the colour) and "_StencilComp" (with the
// value NotEqual a graphic draws only outside the masks above it).
class Material final : public Runtime::Object {
public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    bool HasProperty(const std::string& property) const {
        return ints.contains(property) || floats.contains(property) || colors.contains(property);
    }
    int GetInt(const std::string& property, int fallback = 0) const {
        auto found = ints.find(property);
        return found == ints.end() ? fallback : found->second;
    }
    void SetInt(const std::string& property, int value) { ints[property] = value; }
    float GetFloat(const std::string& property, float fallback = 0) const {
        auto found = floats.find(property);
        return found == floats.end() ? fallback : found->second;
    }
    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    Color GetColor(const std::string& property, Color fallback = Color::White()) const {
        auto found = colors.find(property);
        return found == colors.end() ? fallback : found->second;
    }
    void SetColor(const std::string& property, Color value) { colors[property] = value; }

    // The main colour, "_Color".
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color value) { SetColor("_Color", value); }

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::string name;
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Platform::Engine
