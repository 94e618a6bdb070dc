#pragma once

#include "toolkit/conditions/ScriptableCondition.h"

namespace Halvex::ScriptableConditions {

// Always true.
class Always final : public ScriptableCondition {
protected:
    bool GetIsFulfilled() const override { return true; }
    void OnEnable() override {}
    void OnDisable() override {}
};

// True in a built game; this program is always one.
class IsLiveBuild final : public ScriptableCondition {
protected:
    bool GetIsFulfilled() const override { return true; }
    void OnEnable() override {}
    void OnDisable() override {}
};

}  // namespace Halvex::ScriptableConditions
