#pragma once
// A list of conditions embedded in another asset: met when none of them is
// invalid (so an empty list is met). A missing entry counts as invalid.

#include <string_view>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "framework/systems/Condition.h"

namespace framework {

struct Conditions {
    std::vector<Condition*> conditions;

    // Lists the array under `name` (the owner's field name, "_conditions" by default).
    void Fields(engine::FieldVisitor& v, std::string_view name = "_conditions") { v.Field(name, conditions); }

    bool HasConditions() const { return !conditions.empty(); }
    // True at the first condition, in order, that is not valid.
    bool ConditionsViolated() const {
        const Condition* ignored = nullptr;
        return ConditionsViolated(ignored);
    }
    // The same; `failed` receives the first failing condition and is left
    // unchanged when none fails.
    bool ConditionsViolated(const Condition*& failed) const {
        for (const Condition* c : conditions)
            if (!c || !c->IsValid()) {
                failed = c;
                return true;
            }
        return false;
    }
    bool ConditionsMet() const { return !ConditionsViolated(); }
};

}  // namespace framework
