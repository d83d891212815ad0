#pragma once
// The economy's table of power-ups (start count and coin price of each), the
// coins' start value and the coins still owed by a coin flight that the last
// run did not finish.
//
// Coins and coins still owed change together: both belong to one game-data
// asset ("_gameData") and SetRemainingValues ends with that asset's save, a
// single flush of the preference store. A crash before that flush leaves the
// previous pair on disk (credited again at the next start, never twice), a
// crash after it the new pair. A game-data asset that does not hold both is
// reported by LoadErrors() (and logged); the values are then left to whichever
// save holds them.
//
// Data: "_startCoins", "_coinsToAward", "_coinsOwned", "_gameData" name
// assets; "_currencies" is an array of {"_currency", "_startCurrency",
// "_currencyCost"} asset names (a missing name is a load error naming the row
// and field).

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "engine/core/Asset.h"
#include "framework/storage/ZamrockGameData.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/IntVariable_Configurable.h"

namespace economy {

inline constexpr const char* kResourceNotFoundMessage = "Resource was not found in the currency manager.";

struct Currency {
    Resource* currency = nullptr;
    framework::IntVariable_Configurable* startCurrency = nullptr;  // remote-configurable start count
    framework::IntVariable_Configurable* currencyCost = nullptr;   // remote-configurable coin price
};

class CurrencyManager : public engine::Asset {
    VIALMIX_TYPE(CurrencyManager, engine::Asset)
public:
    framework::IntVariable_Configurable* startCoins = nullptr;
    framework::IntVariable* coinsToAward = nullptr;
    std::vector<Currency> currencies;
    Resource_HardCurrency* coinsOwned = nullptr;
    // The game data holding both the coins and the pending coins.
    framework::ZamrockGameData* gameData = nullptr;

    // First start: every listed stock takes its start count, the coins the
    // start coins; through the Value setters, no analytics. Pending coins untouched.
    void SetDefaultValues();
    // Pending coins: 0 does nothing; negative is cleared without touching the
    // coins; positive is added to the coins and cleared. Both then go out in
    // the game data's next flush, made at once.
    void SetRemainingValues();
    // Coin price of the first row naming `resource` (by identity); throws
    // std::runtime_error(kResourceNotFoundMessage) when none does.
    int GetCostByResource(const Resource_SoftCurrency* resource) const;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;
    const std::vector<std::string>& LoadErrors() const { return loadErrors_; }

private:
    void SaveCoinsTogether();
    bool GameDataHoldsBoth() const;
    nlohmann::ordered_json rawCurrencies_;
    std::vector<std::string> loadErrors_;
};

}  // namespace economy
