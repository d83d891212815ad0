#pragma once
// The economy's table of power-ups (start count and coin price of each), the
// coins' start value and the coins still owed by a coin flight that the last
// run did not finish.
//
// Coins and coins still owed change together: SetRemainingValues writes both
// to the preference store in one flush, so a crash before that flush leaves
// the previous pair (credited again at the next start, never twice) and a
// crash after it leaves the new pair.
//
// Data: "_startCoins", "_coinsToAward", "_coinsOwned" name assets;
// "_currencies" is an array of {"_currency", "_startCurrency", "_currencyCost"}
// asset names (a missing name is a load error naming the row and field).

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "engine/Asset.h"
#include "engine/PreferenceStore.h"
#include "framework/variables/IntVariable.h"

namespace economy {

inline constexpr const char* kResourceNotFoundMessage = "Resource was not found in the currency manager.";

struct Currency {
    Resource* currency = nullptr;
    framework::IntVariable* startCurrency = nullptr;  // remote-configurable start count
    framework::IntVariable* currencyCost = nullptr;   // remote-configurable coin price
};

class CurrencyManager : public engine::Asset {
    VIALMIX_TYPE(CurrencyManager, engine::Asset)
public:
    framework::IntVariable* startCoins = nullptr;
    framework::IntVariable* coinsToAward = nullptr;
    std::vector<Currency> currencies;
    Resource_HardCurrency* coinsOwned = nullptr;
    // Where the coins pair is flushed; null means the process-wide store.
    engine::PreferenceStore* store = nullptr;

    // First start: every listed stock takes its start count, the coins the
    // start coins; through the Value setters, no analytics. Pending coins untouched.
    void SetDefaultValues();
    // Pending coins: 0 does nothing; negative is cleared without touching the
    // coins; positive is added to the coins and cleared. Saved together.
    void SetRemainingValues();
    // Coin price of the first row naming `resource` (by identity); throws
    // std::runtime_error(kResourceNotFoundMessage) when none does.
    int GetCostByResource(const Resource_SoftCurrency* resource) const;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;
    const std::vector<std::string>& LoadErrors() const { return loadErrors_; }

private:
    void SaveCoinsTogether();
    nlohmann::ordered_json rawCurrencies_;
    std::vector<std::string> loadErrors_;
};

}  // namespace economy
