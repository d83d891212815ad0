// The game's own translation tables: every key any table has is in every
// table, so no player ever reads a key in place of a text, and the keys the
// code and the data rely on are all there.

#include <gtest/gtest.h>

#include <set>

#include "economy/resources/Resource.h"
#include "engine/core/Engine.h"
#include "framework/systems/ZamrockGameConfig_Localization.h"
#include "services/localization/LocalizationExtensions.h"
#include "services/localization/LocalizationSystem.h"
#include "services/localization/UI_LanguageButton.h"
#include "ui/views/BackButtonSystem.h"

namespace services {
namespace {

using framework::Language;

class TranslationTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        const auto result = engine::Engine::Current().Assets().LoadFolder(std::filesystem::path(VIALMIX_SOURCE_DIR) /
                                                                          "assets" / "data");
        ASSERT_TRUE(result.Ok()) << result.errors.front();
        config = engine::Engine::Current().Assets().Find<framework::ZamrockGameConfig_Localization>(
            "GameConfig_Localization");
        ASSERT_NE(config, nullptr);
    }
    void TearDown() override { engine::Engine::Reset(); }

    std::string Name(Language l) const { return std::string(*framework::EnumExtensions::Name(l)); }

    framework::ZamrockGameConfig_Localization* config = nullptr;
};

TEST_F(TranslationTablesTest, EveryKeyIsTranslatedInEveryTable) {
    const std::vector<Language> languages = {Language::English, Language::French, Language::German, Language::Russian};
    ASSERT_EQ(config->SupportedLanguageNames(), (std::vector<std::string>{"English", "French", "German", "Russian"}));
    std::set<std::string> keys;
    for (Language l : languages) {
        const auto* table = config->Table(l);
        ASSERT_NE(table, nullptr) << Name(l);
        for (const auto& [key, text] : *table) keys.insert(key);
    }
    for (Language l : languages) {
        const auto& table = *config->Table(l);
        for (const std::string& key : keys) {
            auto it = table.find(key);
            EXPECT_TRUE(it != table.end()) << "\"" << key << "\" missing from the " << Name(l) << " table";
            if (it != table.end()) {
                EXPECT_FALSE(it->second.empty()) << "\"" << key << "\" empty in " << Name(l);
            }
        }
        auto time = table.find(LocalizationExtensions::kTimeFormatKey);
        ASSERT_TRUE(time != table.end());
        EXPECT_EQ(std::count(time->second.begin(), time->second.end(), ';'), 3) << Name(l);
        EXPECT_EQ(std::count(time->second.begin(), time->second.end(), '{'), 4) << Name(l);
    }
    EXPECT_EQ(config->Table(Language::English)->at("time_format"), "{0}d;{0}h;{0}m;{0}s");
}

TEST_F(TranslationTablesTest, TheKeysCodeAndDataNameAreThere) {
    std::vector<std::string> needed = {ui::BackButtonSystem::kQuitKey, ui::BackButtonSystem::kYesKey,
                                       ui::BackButtonSystem::kNoKey, "sys_success", "sys_account_linked_message",
                                       "sys_error", "sys_account_link_error", "sys_login_error",
                                       "sys_no_internet_title", "sys_no_internet_message", "sys_generic_ok"};
    for (const auto& pair : config->supportedLanguages) {
        needed.push_back(UI_LanguageButton::LabelKey(pair.language));
        needed.push_back(LocalizationSystem::LanguageNameKey(pair.language));
    }
    for (auto* wallet : engine::Engine::Current().Assets().FindAll<economy::Resource>())
        if (!wallet->LocalizationKey.empty()) needed.push_back(wallet->LocalizationKey);
    EXPECT_GE(needed.size(), 11u + 8u + 6u);
    const auto& english = *config->Table(Language::English);
    for (const std::string& key : needed) EXPECT_TRUE(english.count(key)) << "\"" << key << "\"";
}

TEST_F(TranslationTablesTest, RussianSwapsTheDefaultFontForTheCondensedOne) {
    ASSERT_TRUE(config->fonts.has_value());
    EXPECT_EQ(config->fonts->at("default").at(Language::Russian), "condensed");
    EXPECT_EQ(config->fonts->at("default").count(Language::English), 0u);
}

}  // namespace
}  // namespace services
