#pragma once

#include <string>

#include "platform/runtime/Object.h"

namespace Halvex::SceneManagement::Presentation {

// The clip player a transition presenter drives: plays a clip of its object
// by name and knows each clip's length in seconds. Implemented by the
// engine's clip-animation component.
class ILegacyAnimation : public virtual Platform::Runtime::Object {
public:
    virtual void Play(const std::string& clipName) = 0;
    virtual float ClipLength(const std::string& clipName) const = 0;
};

}  // namespace Halvex::SceneManagement::Presentation
