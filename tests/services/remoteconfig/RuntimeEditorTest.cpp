// The runtime config editor's shell: the shipped list of configurable
// variables, and a row that shows only for an entry of the list and names
// the variable it would edit.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "framework/events/SimpleEvent.h"
#include "framework/runtime/LogCapture.h"
#include "framework/variables/IConfigurable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "services/remoteconfig/RCRE_Bridge.h"
#include "services/remoteconfig/RCRE_ConfigurableVariablesReferencer.h"
#include "services/remoteconfig/RCRE_Controller.h"
#include "services/remoteconfig/RCRE_Row.h"

namespace services {
namespace {

class RuntimeEditorTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    static engine::Engine& E() { return engine::Engine::Current(); }
};

TEST_F(RuntimeEditorTest, TheShippedListHoldsConfigurableVariablesWithTheirRemoteTypes) {
    const auto result = E().Assets().LoadFolder(std::filesystem::path(VIALMIX_SOURCE_DIR) / "assets" / "data");
    ASSERT_TRUE(result.Ok()) << result.errors.front();
    auto* referencer = E().Assets().Find<RCRE_ConfigurableVariablesReferencer>(RCRE_Bridge::RCRE_CONFIG_PATH);
    ASSERT_NE(referencer, nullptr);
    ASSERT_FALSE(referencer->configurableVariables.empty());
    for (engine::Asset* a : referencer->configurableVariables) {
        auto* c = dynamic_cast<framework::IConfigurable*>(a);
        ASSERT_NE(c, nullptr) << a->Name();
        EXPECT_TRUE(referencer->types.count(c->ConfigName())) << c->ConfigName();
    }
    struct Row {
        const char* key;
        RemoteConfigTypes type;
    };
    const Row rows[] = {{"start_coins", RemoteConfigTypes::Long},
                        {"gdpr_enabled", RemoteConfigTypes::Bool},
                        {"geo_ip_url", RemoteConfigTypes::String},
                        {"bottles_config", RemoteConfigTypes::String}};
    for (const Row& row : rows) EXPECT_EQ(referencer->types.at(row.key), row.type) << row.key;
}

TEST_F(RuntimeEditorTest, ARowShowsOnlyForAnEntryAndNamesItsVariable) {
    auto owned = std::make_unique<RCRE_ConfigurableVariablesReferencer>(RCRE_Bridge::RCRE_CONFIG_PATH);
    RCRE_ConfigurableVariablesReferencer* referencer = owned.get();
    E().Assets().Add(std::move(owned));
    framework::IntVariable_Configurable coins;
    framework::SimpleEvent notAVariable("NotAVariable");
    referencer->configurableVariables = {&coins, &notAVariable};

    engine::SceneObject* editor = E().Scenes().CreateObject("Editor");
    auto* controller = editor->AddComponent<RCRE_Controller>();
    controller->totalNumberOfItems = 2;
    engine::SceneObject* line = E().Scenes().CreateObject("Row", editor);
    auto* canvas = line->AddComponent<engine::Canvas>();
    auto* raycaster = line->AddComponent<engine::GraphicRaycaster>();
    auto* row = line->AddComponent<RCRE_Row>();
    row->canvas = canvas;
    row->graphicRaycaster = raycaster;
    E().Loop().RunFrame();
    ASSERT_EQ(row->Controller(), controller);
    ASSERT_EQ(row->Referencer(), referencer);

    struct Case {
        int index;
        bool shown;
    };
    for (const Case c : {Case{-1, false}, Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.index);
        row->SetIndex(c.index);
        EXPECT_EQ(row->Index(), c.index);
        EXPECT_EQ(canvas->Enabled(), c.shown);
        EXPECT_EQ(raycaster->Enabled(), c.shown);
    }

    framework::testing::LogCapture log;
    row->SetIndex(0);
    EXPECT_EQ(row->SerializedData(), static_cast<framework::ISerialized*>(&coins));
    row->SetIndex(2);
    EXPECT_EQ(row->SerializedData(), nullptr);
    EXPECT_TRUE(log.crash.empty());
    row->SetIndex(1);
    row->OnEditJsonButtonPressed();
    ASSERT_EQ(log.crash.size(), 1u);
    EXPECT_NE(log.crash[0].find(RCRE_Row::NOT_SERIALIZED_ERROR), std::string::npos);
}

}  // namespace
}  // namespace services
