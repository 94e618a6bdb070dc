#pragma once

#include "platform/assets/FieldReader.h"

namespace Halvex::Selectables::Presentation {

// The look of one interaction state. A state left disabled shows the normal
// state's look instead.
class SelectableAnimationStateConfig {
public:
    virtual ~SelectableAnimationStateConfig() = default;

    bool IsEnabled = false;

protected:
    // Concrete configurations read this first, then their own fields.
    void ReadBase(Platform::Assets::FieldReader& reader) { reader.Read("IsEnabled", IsEnabled); }
};

}  // namespace Halvex::Selectables::Presentation
