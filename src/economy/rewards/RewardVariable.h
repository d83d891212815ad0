#pragma once
// Persistent rewards saved as their JSON text, and their remote-configurable
// forms. A configurable reward re-reads its key (its save key) on enable and
// on every fetch: an empty remote text keeps the reward; any other text is
// loaded exactly as a stored text would be, and one that is not JSON for the
// record is logged with the key and the reward kept.

#include "economy/rewards/ZR_Reward.h"
#include "framework/variables/ConfigurableVariable.h"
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

template <class Variable>
class ConfigurableRecord : public framework::ConfigurableVariable<Variable> {
    using Base = framework::ConfigurableVariable<Variable>;
    VIALMIX_TYPE(ConfigurableRecord, Base)
public:
    void Sync(bool) override {
        const std::string text = Base::Client().GetValue(this->ConfigName());
        if (text.empty()) return;
        this->Guarded(text, [&] {
            // Read once before taking it, so a rejected text never becomes
            // the variable's stored text.
            (void)this->GetSerializer().Deserialize(text);
            this->Serialized_Load(text);
        });
    }

protected:
    ConfigurableRecord() = default;
};

class RewardVariable_Configurable : public ConfigurableRecord<RewardVariable> {
    using Base = ConfigurableRecord<RewardVariable>;
    VIALMIX_TYPE(RewardVariable_Configurable, Base)
public:
    RewardVariable_Configurable() = default;
};

class MultipleRewardsVariable_Configurable : public ConfigurableRecord<MultipleRewardsVariable> {
    using Base = ConfigurableRecord<MultipleRewardsVariable>;
    VIALMIX_TYPE(MultipleRewardsVariable_Configurable, Base)
public:
    MultipleRewardsVariable_Configurable() = default;
};

}  // namespace economy
