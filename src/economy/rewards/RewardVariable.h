/*
 * Four thin types that bind framework templates to the reward records, one pair for a single
 * ZR_Reward and one for ZR_Rewards. They add no state or logic of their own, so any change in how
 * they save or take remote values belongs in the templates.
 */
#pragma once
// Persistent rewards saved as their JSON text, and their remote-configurable
// forms (see ConfigurableRecord).

#include "economy/rewards/ZR_Reward.h"
#include "framework/variables/ConfigurableRecord.h"
#include "framework/variables/RecordVariable.h"

namespace economy {

class RewardVariable : public framework::RecordVariable<ZR_Reward> {
    using Base = framework::RecordVariable<ZR_Reward>;
    VIALMIX_TYPE(RewardVariable, Base)
public:
    RewardVariable() = default;
};

class MultipleRewardsVariable : public framework::RecordVariable<ZR_Rewards> {
    using Base = framework::RecordVariable<ZR_Rewards>;
    VIALMIX_TYPE(MultipleRewardsVariable, Base)
public:
    MultipleRewardsVariable() = default;
};

// ConfigurableRecord takes the variable type, not the ZR_Reward record inside it, so this form is
// built on RewardVariable.
class RewardVariable_Configurable : public framework::ConfigurableRecord<RewardVariable> {
    using Base = framework::ConfigurableRecord<RewardVariable>;
    VIALMIX_TYPE(RewardVariable_Configurable, Base)
public:
    RewardVariable_Configurable() = default;
};

// Built on MultipleRewardsVariable in the same way.
class MultipleRewardsVariable_Configurable : public framework::ConfigurableRecord<MultipleRewardsVariable> {
    using Base = framework::ConfigurableRecord<MultipleRewardsVariable>;
    VIALMIX_TYPE(MultipleRewardsVariable_Configurable, Base)
public:
    MultipleRewardsVariable_Configurable() = default;
};

}  // namespace economy
