/*
 * Resolves the table's asset names to pointers at load, gives a first start its balances, credits
 * coins still owed and looks up prices. OnLoaded fills the table that SetDefaultValues and
 * GetCostByResource walk, so unless code has filled it, neither finds a row before that.
 * SetRemainingValues moves the pending coins into the owned ones and then asks for one save, which
 * is made only when a single game data holds both.
 */
#include "economy/resources/CurrencyManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "framework/runtime/Log.h"

namespace economy {

VIALMIX_REGISTER_TYPE(CurrencyManager);

void CurrencyManager::SetDefaultValues() {
    // A row that lacks its stock or its start count is skipped, and that stock keeps the balance
    // it has.
    for (const auto& row : currencies)
        if (row.currency && row.startCurrency) row.currency->SetValue(row.startCurrency->Value());
    if (coinsOwned && startCoins) coinsOwned->SetValue(startCoins->Value());
}

void CurrencyManager::SetRemainingValues() {
    if (!coinsToAward || !coinsOwned) return;
    // With 120 coins and 30 pending, the coins become 150, the pending count 0, and both are
    // saved. With -5 pending the coins stay at 120, but the count is still cleared and saved.
    const int pending = coinsToAward->Value();
    if (pending == 0) return;
    // Unchecked 32-bit sum, as every balance change: wraps, never undefined.
    if (pending > 0)
        coinsOwned->SetValue(static_cast<int>(static_cast<std::uint32_t>(coinsOwned->Value()) +
                                              static_cast<std::uint32_t>(pending)));
    // Cleared before the save, so the raised coins and the zero go out together. A save between
    // the two steps would leave the debt on disk beside coins that already include it, and the
    // next start would credit it again.
    coinsToAward->SetValue(0);
    SaveCoinsTogether();
}

bool CurrencyManager::GameDataHoldsBoth() const {
    if (!gameData) return false;
    const auto& held = gameData->dataVariables;
    // Compares addresses: the game data must list these very assets, not others with equal values.
    auto holds = [&](const engine::Asset* v) { return std::find(held.begin(), held.end(), v) != held.end(); };
    return holds(coinsOwned) && holds(coinsToAward);
}

void CurrencyManager::SaveCoinsTogether() {
    // Only a game data that holds both writes them in the same transaction;
    // any other save could split the pair.
    if (!GameDataHoldsBoth()) {
        // The values in memory have already changed by now; only the save is withheld.
        framework::Log::Error(Name() + ": the coins and the pending coins are not in one game data; not saved together.");
        return;
    }
    gameData->Save();
}

int CurrencyManager::GetCostByResource(const Resource_SoftCurrency* resource) const {
    // A listed resource without a cost variable is priced 0. The throw is reached only when no row
    // matches.
    for (const auto& row : currencies)
        if (row.currency == resource) return row.currencyCost ? row.currencyCost->Value() : 0;
    throw std::runtime_error(kResourceNotFoundMessage);
}

void CurrencyManager::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_startCoins", startCoins);
    v.Field("_coinsToAward", coinsToAward);
    v.Field("_coinsOwned", coinsOwned);
    v.Field("_gameData", gameData);
    v.Field("_currencies", rawCurrencies_);
}

void CurrencyManager::OnLoaded() {
    // Emptied first, so loading again does not repeat the errors of the load before.
    loadErrors_.clear();
    if (coinsOwned && coinsToAward && !GameDataHoldsBoth()) {
        loadErrors_.push_back(Name() + ": _gameData must hold both _coinsOwned and _coinsToAward");
        ReportLoadError("_gameData", "must hold both _coinsOwned and _coinsToAward");
    }
    // Null means the data gave no rows, and a table filled in code is then kept. An empty array,
    // by contrast, empties the table.
    if (rawCurrencies_.is_null()) return;
    currencies.clear();
    // `text` goes on from the field's name: "[2] is not an object".
    auto fail = [this](std::string text) {
        loadErrors_.push_back(Name() + ": _currencies" + text);
        ReportLoadError("_currencies", "_currencies" + text);
    };
    if (!rawCurrencies_.is_array()) return fail(" is not an array");
    auto& assets = engine::Engine::Current().Assets();
    for (std::size_t i = 0; i < rawCurrencies_.size(); ++i) {
        const auto& row = rawCurrencies_[i];
        const std::string at = "[" + std::to_string(i) + "]";
        if (!row.is_object()) {
            fail(at + " is not an object");
            continue;
        }
        // The second argument is a null pointer whose only use is its type, which selects the
        // asset type to search for.
        auto find = [&](const char* field, auto* typeTag) {
            using T = std::remove_pointer_t<decltype(typeTag)>;
            // An absent or non-text field gives null without an error, as does an empty name. Only
            // a name that finds no asset is reported.
            if (!row.contains(field) || !row[field].is_string()) return static_cast<T*>(nullptr);
            const auto name = row[field].get<std::string>();
            T* found = assets.Find<T>(name);
            if (!found && !name.empty()) fail(at + " field '" + field + "': no asset named '" + name + "'");
            return found;
        };
        Currency c;
        c.currency = find("_currency", static_cast<Resource*>(nullptr));
        c.startCurrency = find("_startCurrency", static_cast<framework::IntVariable_Configurable*>(nullptr));
        c.currencyCost = find("_currencyCost", static_cast<framework::IntVariable_Configurable*>(nullptr));
        // The row is kept even when some of its names were not found, so readers of the table must
        // expect null in each of its three pointers.
        currencies.push_back(c);
    }
}

}  // namespace economy
