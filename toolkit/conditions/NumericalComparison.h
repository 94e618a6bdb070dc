#pragma once

#include <concepts>

#include "platform/reactive/IReadOnlyReactiveProperty.h"
#include "platform/runtime/Exceptions.h"
#include "toolkit/conditions/NumericalComparisonOperator.h"
#include "toolkit/conditions/ScriptableCondition.h"

namespace Halvex::ScriptableConditions {

// Compares an observable value with a constant and follows the value. A
// subclass provides only the property, the operator and the constant.
template <std::totally_ordered T>
class NumericalComparison : public ScriptableCondition {
public:
    // -1, 0 or +1: `value` less than, equal to or greater than `other`.
    static int CompareTo(const T& value, const T& other) {
        if (value < other) return -1;
        if (other < value) return 1;
        return 0;
    }

    // Whether a comparison result satisfies the operator; an operator outside
    // the enumeration is an ArgumentException.
    static bool Satisfies(NumericalComparisonOperator comparisonOperator, int comparison) {
        switch (comparisonOperator) {
            case NumericalComparisonOperator::IsGreater:
                return comparison == 1;
            case NumericalComparisonOperator::IsGreaterOrEqual:
                return comparison == 0 || comparison == 1;
            case NumericalComparisonOperator::IsLesser:
                return comparison == -1;
            case NumericalComparisonOperator::IsLesserOrEqual:
                return comparison == -1 || comparison == 0;
            case NumericalComparisonOperator::IsEqual:
                return comparison == 0;
        }
        throw Platform::Runtime::ArgumentException("Value does not fall within the expected range.");
    }

protected:
    virtual Platform::Reactive::IReadOnlyReactiveProperty<T>& Property() const = 0;
    virtual NumericalComparisonOperator ComparisonOperator() const = 0;
    virtual T ValueToCompareTo() const = 0;

    // The operator is read first, then the value is compared with the
    // constant.
    bool GetIsFulfilled() const override {
        const NumericalComparisonOperator comparisonOperator = ComparisonOperator();
        return Satisfies(comparisonOperator, CompareTo(Property().Value(), ValueToCompareTo()));
    }
    void OnEnable() override { this->template AddUpdateObservable<T>(Property()); }
    void OnDisable() override {}
};

}  // namespace Halvex::ScriptableConditions
