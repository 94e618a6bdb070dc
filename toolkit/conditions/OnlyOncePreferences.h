#pragma once

#include <string>

#include "toolkit/conditions/OnlyOnce.h"

namespace Halvex::ScriptableConditions {

// A once-only condition remembered in the engine's key-value preferences
// under its key itself: 1 once used, a missing entry or 0 while unused. It
// writes the store directly, so the preference store's change event and
// cached properties know nothing of it.
class OnlyOncePreferences final : public OnlyOnce {
public:
    using OnlyOnce::OnlyOnce;

protected:
    void InvalidateKey(const std::string& key) override;
    bool IsKeyValid(const std::string& key) const override;
    void OnEnable() override {}
    void OnDisable() override {}
};

}  // namespace Halvex::ScriptableConditions
