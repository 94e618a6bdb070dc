#pragma once

#include <string>

#include "platform/assets/FieldReader.h"
#include "toolkit/conditions/ScriptableCondition.h"

namespace Halvex::ScriptableConditions {

// True the first time it is ever evaluated, false ever after: its use is
// remembered under `uniqueKey`. The first evaluation that yields true burns
// the key in the same step; the fall to false at a later evaluation burns it
// again.
class OnlyOnce : public ScriptableCondition {
public:
    // --- Editor-set field ---
    // A new random GUID text for a condition made in the editor.
    std::string uniqueKey;

    OnlyOnce();
    explicit OnlyOnce(std::string uniqueKey) : uniqueKey(std::move(uniqueKey)) {}

    // The key must be authored: a key made up at every load would never
    // remember anything.
    void Read(Platform::Assets::FieldReader& reader);

protected:
    virtual void InvalidateKey(const std::string& key) = 0;
    virtual bool IsKeyValid(const std::string& key) const = 0;

    bool GetIsFulfilled() const override { return IsKeyValid(uniqueKey); }
    void OnFulfilled() override { InvalidateKey(uniqueKey); }
    // An empty key gets a new GUID text and marks the condition changed.
    void OnValidateInternal(bool& isDirty) override;
};

}  // namespace Halvex::ScriptableConditions
