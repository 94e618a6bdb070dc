#pragma once

#include <memory>

#include "platform/reactive/ReactiveProperty.h"
#include "toolkit/conditions/ScriptableCondition.h"

namespace Halvex::ScriptableConditions::Testing {

// A condition that follows a bool input the test sets, and counts its
// evaluations and OnFulfilled calls.
class Flag final : public ScriptableCondition {
public:
    explicit Flag(bool initial = false)
        : input(std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(initial)) {}

    void Set(bool value) { input->SetValue(value); }
    // Evaluates now, as a kind does when an input changes.
    void Evaluate() { UpdateIsFulfilled(); }

    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> input;
    mutable int evaluations = 0;
    int fulfilledCalls = 0;

protected:
    bool GetIsFulfilled() const override {
        ++evaluations;
        return input->Value();
    }
    void OnEnable() override { AddUpdateObservable<bool>(*input); }
    void OnDisable() override {}
    void OnFulfilled() override { ++fulfilledCalls; }
};

}  // namespace Halvex::ScriptableConditions::Testing
