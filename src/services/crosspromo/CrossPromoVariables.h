#pragma once
// The persistent feed (remotely configured: read when enabled and on every
// fetch; an empty remote text keeps it, a rejected one is logged and kept)
// and the persistent cache record.

#include <memory>

#include "framework/variables/ConfigurableVariable.h"
#include "framework/variables/RecordVariable.h"
#include "services/crosspromo/CrossPromoRecords.h"

namespace services {

class CrossPromoFeedVariable : public framework::RecordVariable<CrossPromoFeed> {
    using Base = framework::RecordVariable<CrossPromoFeed>;
    VIALMIX_TYPE(CrossPromoFeedVariable, Base)
public:
    CrossPromoFeedVariable() = default;
};

class CrossPromoCacheDataVariable : public framework::RecordVariable<CrossPromoCacheData> {
    using Base = framework::RecordVariable<CrossPromoCacheData>;
    VIALMIX_TYPE(CrossPromoCacheDataVariable, Base)
public:
    CrossPromoCacheDataVariable() = default;
    // The record, made empty first when none is held.
    CrossPromoCacheData& Record() {
        if (!Value()) SetValue(std::make_shared<CrossPromoCacheData>());
        return *Value();
    }
};

class CrossPromoFeedVariable_Configurable : public framework::ConfigurableVariable<CrossPromoFeedVariable> {
    using Base = framework::ConfigurableVariable<CrossPromoFeedVariable>;
    VIALMIX_TYPE(CrossPromoFeedVariable_Configurable, Base)
public:
    CrossPromoFeedVariable_Configurable() = default;

    // The feed, made empty first when none is held.
    const CrossPromoFeed& Feed() {
        if (!Value()) SetValue(std::make_shared<CrossPromoFeed>());
        return *Value();
    }

    void Sync(bool) override {
        const std::string text = Client().GetValue(ConfigName());
        if (text.empty()) return;
        Guarded(text, [&] { SetValue(GetSerializer().Deserialize(text)); });
    }
};

}  // namespace services
