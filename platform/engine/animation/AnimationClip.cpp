/*
 * Holds curves bound to child paths and poses an object tree from them at a given time. Curves
 * arrive through AddCurve or Read, and both refresh keysLength, the length that applies while none
 * is set. SampleAnimation looks up each path anew on every call and passes the curve's value to
 * Pose, so the clip keeps no pointers into the trees it poses.
 */
#include "platform/engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/assets/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Transform.h"
#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

namespace {

GameObject* FindChild(GameObject& parent, std::string_view name) {
    for (std::size_t index = 0; index < parent.ChildCount(); ++index) {
        GameObject& child = parent.Child(index);
        if (child.Name() == name) return &child;
    }
    return nullptr;
}

// The object at a '/'-separated path below `root`; empty parts are skipped.
GameObject* FindPath(GameObject& root, std::string_view path) {
    GameObject* current = &root;
    // For "Panel/Icon" the first round finds "Panel" and leaves "Icon"; the second has no slash,
    // takes the rest and empties the path. A missing child makes current null and ends the loop.
    while (current != nullptr && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) current = FindChild(*current, part);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current;
}

void Pose(GameObject& target, AnimatedProperty property, float value) {
    switch (property) {
        // The alphas are handled first because their targets need no Transform.
        case AnimatedProperty::CanvasGroupAlpha:
            if (auto* group = target.GetComponent<CanvasGroup>()) group->alpha = value;
            return;
        case AnimatedProperty::GraphicAlpha:
            if (auto* graphic = target.GetComponent<Graphic>()) graphic->SetAlpha(value);
            return;
        default:
            break;
    }
    auto* transform = target.GetComponent<Transform>();
    if (transform == nullptr) return;
    // Position and scale are read whole so that a curve changes one axis and keeps the others,
    // which lets separate x, y and z curves build up one pose.
    Vector3 position = transform->LocalPosition();
    Vector3 scale = transform->LocalScale();
    switch (property) {
        case AnimatedProperty::LocalPositionX:
            position.x = value;
            break;
        case AnimatedProperty::LocalPositionY:
            position.y = value;
            break;
        case AnimatedProperty::LocalPositionZ:
            position.z = value;
            break;
        case AnimatedProperty::LocalScaleX:
            scale.x = value;
            break;
        case AnimatedProperty::LocalScaleY:
            scale.y = value;
            break;
        case AnimatedProperty::LocalScaleZ:
            scale.z = value;
            break;
        case AnimatedProperty::RotationZ: {
            Vector3 angles = transform->LocalEulerAngles();
            angles.z = value;
            transform->SetLocalEulerAngles(angles);
            return;
        }
        default:
            return;
    }
    // Relies on the enum order: the three position values come first, and rotation and the alphas
    // have already returned, so what remains is a scale. A new property placed among them has to
    // keep this true.
    if (property <= AnimatedProperty::LocalPositionZ) {
        transform->SetLocalPosition(position);
    } else {
        transform->SetLocalScale(scale);
    }
}

}  // namespace

void AnimationCurveBinding::Read(Assets::FieldReader& reader) {
    reader.Read("path", path);
    reader.ReadRequired("property", property);
    reader.ReadRequired("curve", curve);
}

AnimationClip::AnimationClip(std::string clipName, WrapMode wrapMode)
    : clipName(std::move(clipName)), wrapMode(wrapMode) {}

void AnimationClip::SetLength(float seconds) {
    // The finite check is needed besides the sign check, since NaN < 0 is false.
    if (!std::isfinite(seconds) || seconds < 0) {
        throw Runtime::ArgumentException("A clip's length must be a finite number of seconds, not negative");
    }
    length = seconds;
}

void AnimationClip::AddCurve(std::string path, AnimatedProperty property, Tweening::AnimationCurve curve) {
    curves.push_back(AnimationCurveBinding{std::move(path), property, std::move(curve)});
    UpdateKeysLength();
}

void AnimationClip::UpdateKeysLength() {
    keysLength = 0;
    for (const AnimationCurveBinding& binding : curves) keysLength = std::max(keysLength, binding.curve.EndTime());
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    // Curves apply in the order they were added, so of two that pose the same property of one
    // object the later wins.
    for (const AnimationCurveBinding& binding : curves) {
        if (GameObject* target = FindPath(root, binding.path))
            Pose(*target, binding.property, binding.curve.Evaluate(time));
    }
}

void AnimationClip::Read(Assets::FieldReader& reader) {
    const std::string& assetName = Name();
    // "clips/Wobble" gives "Wobble". This is set before the field is read, so an authored clipName
    // replaces it.
    clipName = assetName.substr(assetName.rfind('/') + 1);  // npos + 1 is 0: the whole name
    reader.Read("clipName", clipName);
    float authoredLength = 0;
    if (reader.Read("length", authoredLength)) {
        if (authoredLength < 0) {
            // A negative length is reported to the reader and not stored, so the clip's length
            // stays as it was.
            reader.Error("length", "must not be negative");
        } else {
            length = authoredLength;
        }
    }
    reader.Read("wrapMode", wrapMode);
    reader.Read("curves", curves);
    // Has to follow the reading of the curves, whose latest key it looks for.
    UpdateKeysLength();
}

}  // namespace Platform::Engine
