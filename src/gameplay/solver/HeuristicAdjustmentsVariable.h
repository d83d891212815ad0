#pragma once
// The solver's weight sets as a persistent record variable: the set is kept
// whole as the JSON array HeuristicAdjustmentSet writes (objects with
// "moves", "duration", "hasSameColor", "hasOtherColor", "splitColor",
// "firstBottleEmptiness", "positionPriority"). Live solves take its smallest
// set (HeuristicAdjustmentSet::Min). No set is written "null" and "null", a
// missing or an empty text read as none; any other text that is not a valid
// set throws, so the game-data store falls back to the default and says why.

#include <memory>
#include <stdexcept>

#include "framework/variables/CustomSerializer.h"
#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "gameplay/solver/HeuristicAdjustment.h"

namespace gameplay {

class HeuristicAdjustmentsSerializer : public framework::CustomSerializer<std::shared_ptr<HeuristicAdjustmentSet>> {
public:
    std::string Serialize(const std::shared_ptr<HeuristicAdjustmentSet>& t) const override {
        return t ? t->ToJson() : std::string("null");
    }
    std::shared_ptr<HeuristicAdjustmentSet> Deserialize(const framework::StoredText& data) const override {
        if (!data || data->empty() || *data == "null") return nullptr;
        std::string error;
        auto set = HeuristicAdjustmentSet::FromJson(*data, &error);
        if (!set) throw std::invalid_argument(error);
        return std::make_shared<HeuristicAdjustmentSet>(std::move(*set));
    }
};

class HeuristicAdjustmentsVariable
    : public framework::ReactiveVariable_CustomSerialized<std::shared_ptr<HeuristicAdjustmentSet>,
                                                          HeuristicAdjustmentsSerializer> {
    using Base = framework::ReactiveVariable_CustomSerialized<std::shared_ptr<HeuristicAdjustmentSet>,
                                                              HeuristicAdjustmentsSerializer>;
    VIALMIX_TYPE(HeuristicAdjustmentsVariable, Base)
public:
    HeuristicAdjustmentsVariable() = default;

    // The weight sets held, or an empty collection when none is held (the
    // form LevelSolver::SetHeuristicAdjustments takes).
    HeuristicAdjustmentSet Set() const {
        auto held = Value();
        return held ? *held : HeuristicAdjustmentSet();
    }
};

}  // namespace gameplay
