#include "toolkit/animations/serializable/CompositeAnimation.h"

#include <utility>

#include "platform/assets/FieldReader.h"

namespace Halvex::Animations {

namespace {
// An authored list may hold nulls (an unset element); they play nothing.
template <class Action>
void ForEachChild(const std::vector<std::shared_ptr<SerializableAnimation>>& children, Action action) {
    for (const auto& child : children) {
        if (child) action(*child);
    }
}
}  // namespace

Platform::Engine::Routine CompositeAnimation::Play(std::function<void()> onComplete) {
    // Taken now, so a list edited while the composite plays changes nothing
    // of this play.
    const std::vector<std::shared_ptr<SerializableAnimation>> children = animations;
    std::vector<Platform::Engine::Routine> routines;
    routines.reserve(children.size());
    routinesLeft = static_cast<int>(children.size());
    for (const auto& child : children) {
        if (child) {
            routines.push_back(child->Play([this] { --routinesLeft; }));
        } else {
            --routinesLeft;
        }
    }
    while (routinesLeft > 0) {
        for (Platform::Engine::Routine& routine : routines) routine.MoveNext();
        co_yield nullptr;
    }
    if (onComplete) onComplete();
}

void CompositeAnimation::Skip() {
    ForEachChild(animations, [](SerializableAnimation& child) { child.Skip(); });
}

void CompositeAnimation::Reset() {
    ForEachChild(animations, [](SerializableAnimation& child) { child.Reset(); });
}

void CompositeAnimation::Read(Platform::Assets::FieldReader& reader) {
    reader.Read("animations", animations);
}

}  // namespace Halvex::Animations
