#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/assets/FieldReader.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScope.h"
#include "toolkit/conditions/ScriptableCondition.h"

namespace Halvex::ScriptableConditions {

// A condition over child conditions, which it enables and disables. It
// evaluates at once when enabled and again at the end of every frame in
// which any child published a value (the current values delivered when it
// subscribes included), however many times: until then its value is stale.
// Children keep their values when the composite is disabled.
class Composite : public ScriptableCondition {
public:
    using ScriptableCondition::GetIsFulfilled;

    // --- Editor-set field ---
    std::vector<std::shared_ptr<ScriptableCondition>> conditions;

    Composite() = default;
    explicit Composite(std::vector<std::shared_ptr<ScriptableCondition>> conditions)
        : conditions(std::move(conditions)) {}
    ~Composite() override;

    void Read(Platform::Assets::FieldReader& reader) { reader.Read("conditions", conditions); }

protected:
    bool GetIsFulfilled() const override { return GetIsFulfilled(std::span(conditions)); }
    // The composite's truth from its children's values.
    virtual bool GetIsFulfilled(std::span<const std::shared_ptr<ScriptableCondition>> children) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Coalesces every request of a frame into one evaluation at the frame's
    // last post-late-update point. An evaluation that throws leaves the flag
    // set, so the composite ignores its children until enabled again.
    void RequestUpdateNextFrame();
    Platform::Tasks::Task<void> UpdateAtEndOfFrame(Platform::Tasks::CancellationToken token);

    std::shared_ptr<Platform::Reactive::CompositeDisposable> subscriptions;
    bool isUpdatingNextFrame = false;
    // Goes first with the composite, so a pending end-of-frame evaluation
    // never reaches a destroyed one.
    Platform::Tasks::TaskScope endOfFrame;
};

// True when every child is true (reading stops at the first false one); no
// children is true.
class And final : public Composite {
public:
    using Composite::Composite;
    using Composite::GetIsFulfilled;

protected:
    bool GetIsFulfilled(std::span<const std::shared_ptr<ScriptableCondition>> children) const override;
};

// True when some child is true (reading stops at the first true one); no
// children is false.
class Or final : public Composite {
public:
    using Composite::Composite;
    using Composite::GetIsFulfilled;

protected:
    bool GetIsFulfilled(std::span<const std::shared_ptr<ScriptableCondition>> children) const override;
};

}  // namespace Halvex::ScriptableConditions
