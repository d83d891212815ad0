// Model records: the shipped default, refusal of a bad record, the tables,
// an unknown model, and the application to the pool.

#include <gtest/gtest.h>

#include "gameplay/bottle/BottleConfigurationManager.h"
#include "gameplay/bottle/BottleConfigurationVariable.h"
#include "gameplay/bottle/BottleLineAnimator.h"
#include "gameplay/bottle/PourFixture.h"

namespace gameplay::testing {
namespace {

// Adds nothing to PourFixture. It only gives these tests a suite name of their own, so table,
// manager, display and animators all come from the base.
class BottleConfiguration : public PourFixture {};

TEST_F(BottleConfiguration, ShippedDefaultModelGivesFiveEntryTables) {
    const BottleConfigurationData& d = *table->Find(1);
    const auto tilt = d.TiltTable(), fill = d.FillTable();
    // The sizes are asserted, not just expected, because the loop and the checks on entry 4 would
    // read past the end of a shorter table.
    ASSERT_EQ(tilt.size(), 5u);
    ASSERT_EQ(fill.size(), 5u);
    EXPECT_EQ(fill[0], 0.f);
    for (int i = 1; i < 5; ++i) {
        EXPECT_GT(tilt[i], tilt[i - 1]);
        EXPECT_GT(fill[i], fill[i - 1]);
    }
    // Entry c of the fill table is the key whose time is where c layers reach the lip.
    const auto& keys = d.fillAmountCurve.Keys();
    // Tables are indexed by layer count, and the two run through the curve in opposite directions:
    // four layers take their fill from key 1 and zero layers from key 5, while the tilt for zero
    // layers is the time of key 1.
    EXPECT_EQ(fill[4], keys[1].value);
    EXPECT_EQ(tilt[0], keys[1].time);
    EXPECT_EQ(fill[0], keys[5].value);
}

TEST_F(BottleConfiguration, BadRecordIsRefusedNamingModelAndFieldAndThePreviousStays) {
    LogLines log;
    nlohmann::json doc = nlohmann::json::parse(table->Find(1)->ToJson().dump());
    nlohmann::json bad = doc;
    // Erasing one of the six keys leaves five, which is the count the message below must give.
    bad["_fillAmountCurve"].erase(2);
    nlohmann::json noPoint = doc;
    noPoint["_topLeftPoint"] = "left";
    // One merge carries four records, and each is judged by itself: 1 lacks a key, 30 has text
    // where a point belongs and x is not a model number, while 20 is accepted in spite of its
    // neighbours.
    const auto errors = table->Merge({{"1", bad}, {"20", doc}, {"30", noPoint}, {"x", doc}});
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Bottle model 1: _fillAmountCurve: needs exactly 6 keys, has 5");
    EXPECT_NE(errors[1].find("Bottle model 30: _topLeftPoint"), std::string::npos);
    EXPECT_NE(errors[2].find("'x'"), std::string::npos);
    EXPECT_EQ(log.Count("Bottle model 1: _fillAmountCurve"), 1);
    // Model 1 existed before the merge, so its refused replacement must leave the old six-key
    // record in place. Model 30 did not exist, so its refusal must leave no entry at all.
    ASSERT_NE(table->Find(1), nullptr);
    EXPECT_EQ(table->Find(1)->fillAmountCurve.Keys().size(), 6u);
    EXPECT_NE(table->Find(20), nullptr);
    EXPECT_EQ(table->Find(30), nullptr);
}

TEST_F(BottleConfiguration, ManagerAppliesAModelToThePoolAndRefusesUnknownOnes) {
    SetUpBottles({{1, 2}, {}});
    auto* object = engine::NewObject("Configuration");
    auto* manager2 = object->AddComponent<BottleConfigurationManager>();
    manager2->wiring.bottlesConfigurations = table;
    manager2->wiring.bottleManager = &manager;

    // The new model is a copy of model 1 with two fields changed, so both can be recognised on the
    // bottles after the switch.
    BottleConfigurationData other = *table->Find(1);
    other.bubblesArc = 45.f;
    other.topLeftPoint = {-0.4f, 1.3f};
    table->Set(5, other);
    // Taken before the refused call, so that a change made ahead of the lookup of model 9 would
    // show up.
    const auto before = B(0)->GetBottle()->RotationValues();
    EXPECT_FALSE(manager2->SetBottlesConfiguration(9));
    EXPECT_EQ(B(0)->GetBottle()->RotationValues(), before);

    ASSERT_TRUE(manager2->SetBottlesConfiguration(5));
    // Walks the whole pool, not just the two bottles set up above, because a bottle brought into
    // use later needs the same model.
    for (BottleController* c : manager.pool) {
        EXPECT_EQ(c->GetComponent<BottleLineAnimator>()->GetBubblesArc(), 45.f);
        EXPECT_FLOAT_EQ(c->GetBottle()->TopLeftPoint().x, -0.4f);
        const auto& fill = c->GetBottle()->FillAmounts();
        // Layer i ends where i + 1 layers reach, so range entry 0 is fill entry 1 and range entry
        // 2 is fill entry 3.
        EXPECT_EQ(c->GetBottle()->Graphics().colorsRange[0], fill[1]);
        EXPECT_EQ(c->GetBottle()->Graphics().colorsRange[2], fill[3]);
    }
    // Bottle 0 holds two layers, so its drawn level must be entry 2 of the newly applied table.
    EXPECT_EQ(B(0)->GetBottle()->Graphics().fillAmount, B(0)->GetBottle()->FillAmounts()[2]);
}

TEST_F(BottleConfiguration, DefaultModelRecordTravelsThroughItsVariable) {
    SetUpBottles({{1, 2}, {}});
    auto* object = engine::NewObject("Configuration");
    auto* manager2 = object->AddComponent<BottleConfigurationManager>();
    auto* stored = engine::Engine::Current().Assets().Create<BottleConfigurationVariable>("DefaultBottleConfiguration");
    manager2->wiring.bottlesConfigurations = table;
    manager2->wiring.bottleManager = &manager;
    manager2->wiring.defaultConfiguration = stored;
    BottleConfigurationData other = *table->Find(1);
    other.bubblesArc = 45.f;
    other.topLeftPoint = {-0.4f, 1.3f};
    table->Set(5, other);
    ASSERT_TRUE(manager2->SetBottlesConfiguration(5));

    manager2->SetDefaultData();
    ASSERT_TRUE(stored->Value());
    EXPECT_EQ(stored->Value()->bubblesArc, 45.f);
    const std::string text = stored->Serialized_Save();
    auto* read = engine::Engine::Current().Assets().Create<BottleConfigurationVariable>("Read");
    // The record goes out as text and into a second variable, so the equality below covers the
    // saved form and not just the object in memory.
    read->Serialized_Load(text);
    ASSERT_TRUE(read->Value());
    EXPECT_EQ(read->Value()->ToJson(), stored->Value()->ToJson());

    // Going back to model 1 first keeps the arc of 45 checked below from being a leftover of model
    // 5.
    ASSERT_TRUE(manager2->SetBottlesConfiguration(1));
    manager2->wiring.defaultConfiguration = read;
    manager2->LoadDefaultData();
    EXPECT_EQ(B(1)->GetComponent<BottleLineAnimator>()->GetBubblesArc(), 45.f) << "the stored record is applied";

    // The variable still holds a record when the first text is loaded, so an empty text must clear
    // it and not merely leave it alone.
    for (const char* none : {"", "null"}) {
        read->Serialized_Load(std::string(none));
        EXPECT_EQ(read->Value(), nullptr) << "'" << none << "'";
    }
    nlohmann::json bad = nlohmann::json::parse(text);
    bad["_fillAmountCurve"].erase(0);
    try {
        read->Serialized_Load(bad.dump());
        // Without this a load that throws nothing would pass the test silently.
        ADD_FAILURE() << "a broken record was read";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("_fillAmountCurve"), std::string::npos) << e.what();
    }
}

TEST_F(BottleConfiguration, DisplayRecordsRestingPositionsAndFadesWithTheScreen) {
    SetUpBottles({{1}, {2}, {3}, {4}});
    EXPECT_EQ(display->RowsNumber(), 1);
    EXPECT_TRUE(display->IsOnBottomRow(0));
    const auto resting = display->RestingPositions();
    // Four bottles share one row centred on x = 0, so the first and the last position cancel out.
    EXPECT_NEAR(resting[0].x + resting[3].x, 0.f, 1e-4f);
    // The unused pool bottles went back to their parking places.
    EXPECT_NEAR(resting[5].x, 35.f, 1e-4f);
    EXPECT_NEAR(animators[2]->OriginalPosition().x, resting[2].x, 1e-5f);
    LogLines log;
    // The cast makes the null a Bottle pointer. A bottle that is not on display gives x = 0 and
    // one log line, not a crash.
    EXPECT_EQ(display->GetBottlePosition(static_cast<const Bottle*>(nullptr)).x, 0.f);
    EXPECT_EQ(log.Count(BottleDisplay::NOT_FOUND_MESSAGE), 1);

    engine::Asset gameplayState, menuState;
    // Only gameplayState is listed as a showing state, so a change to menuState has to hide the
    // bottles.
    display->wiring.showBottlesStates = {&gameplayState};
    display->TriggerBottleDisplay(&menuState, false);
    Frames(2);
    EXPECT_EQ(B(0)->GetBottle()->Graphics().alpha, 0.f);  // no fade time set: at once
    display->TriggerBottleDisplay(&menuState, true);  // a popup changes nothing
    display->TriggerBottleDisplay(&gameplayState, false);
    Frames(2);
    EXPECT_EQ(B(0)->GetBottle()->Graphics().alpha, 1.f);
    EXPECT_EQ(B(0)->GetBottle()->Graphics().marginAlpha, 1.f);
    EXPECT_EQ(B(5)->GetBottle()->Graphics().alpha, 0.f) << "only the active bottles are shown";
}

}  // namespace
}  // namespace gameplay::testing
