/*
 * Gives each basic content type a concrete asset class by fixing the type argument of
 * ReactiveAsset. The argument names the content type itself, and Boxing decides how one value of
 * it is held: the object set by shared pointer, engine components by handle, and plain values
 * directly.
 */
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include "core/reactive_assets/ReactiveAsset.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Transform.h"
#include "platform/engine/ui/Vector2.h"
#include "platform/engine/ui/Vector3.h"
#include "platform/runtime/Object.h"

namespace Halvex::ReactiveAssets {

// A set of objects by identity, shared by reference.
class ObjectHashSet final : public Platform::Runtime::Object, public std::unordered_set<Platform::Runtime::ObjectPtr> {
public:
    using std::unordered_set<Platform::Runtime::ObjectPtr>::unordered_set;
};

// The library's basic assets, one per content type. They add nothing to
// ReactiveAsset; their kind names are their class names.
class ObjectHashSetReactiveAsset final : public ReactiveAsset<ObjectHashSet> {};
// The scene tree owns the component, so a value is held as a handle and reads as absent once the
// component is destroyed.
class LayoutRectReactiveAsset final : public ReactiveAsset<Platform::Engine::RectTransform> {};
class ScrollViewReactiveAsset final : public ReactiveAsset<Platform::Engine::ScrollRect> {};
// A string counts as a value type: it is never absent, and its default is the empty string.
class StringReactiveAsset final : public ReactiveAsset<std::string> {};
class TransformReactiveAsset final : public ReactiveAsset<Platform::Engine::Transform> {};
class BoolReactiveAsset final : public ReactiveAsset<bool> {};
// The default colour under Boxing is transparent black, not the white of a newly constructed
// Color.
class ColorReactiveAsset final : public ReactiveAsset<Platform::Engine::Color> {};
class FloatReactiveAsset final : public ReactiveAsset<float> {};
class IntReactiveAsset final : public ReactiveAsset<std::int32_t> {};
class Vector2ReactiveAsset final : public ReactiveAsset<Platform::Engine::Vector2> {};
class Vector3ReactiveAsset final : public ReactiveAsset<Platform::Engine::Vector3> {};

}  // namespace Halvex::ReactiveAssets
