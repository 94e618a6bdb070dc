#pragma once

#include <memory>

#include "platform/assets/FieldReader.h"
#include "toolkit/conditions/ScriptableCondition.h"

namespace Halvex::ScriptableConditions {

// The negation of its child, followed at once. Disabling it resets the child
// (not merely disables it) while still listening, so a Not over a true child
// ends disabled with the value true.
class Not final : public ScriptableCondition {
public:
    // --- Editor-set field ---
    std::shared_ptr<ScriptableCondition> condition;

    Not() = default;
    explicit Not(std::shared_ptr<ScriptableCondition> condition) : condition(std::move(condition)) {}

    void Read(Platform::Assets::FieldReader& reader) { reader.Read("condition", condition); }

protected:
    bool GetIsFulfilled() const override { return !Require(condition, "condition").Value(); }
    void OnEnable() override {
        ScriptableCondition& child = Require(condition, "condition");
        child.Enable();
        AddUpdateObservable<bool>(child);
    }
    void OnDisable() override { Require(condition, "condition").Reset(); }
};

}  // namespace Halvex::ScriptableConditions
