/*
 * Rates fake devices and checks the whole path: device figures become scores, the scores become a
 * quality level, and the level reaches the engine and the components that switch effects off. A
 * test points the system at a FakeDevice and calls Initialize, which scores the device and sets
 * the level; figures, level and captured log lines are then read back. The engine is shared global
 * state, so the fixture resets it before and after a test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../FakeDevice.h"
#include "engine/TempFolder.h"
#include "engine/core/Engine.h"
#include "framework/runtime/LogCapture.h"
#include "monetization/audio/HapticData.h"
#include "monetization/audio/HapticSystem.h"
#include "monetization/audio/PerformanceAdjustmentComponent.h"
#include "monetization/audio/PerformanceAdjustmentSystem.h"

namespace monetization {
namespace {

using testing::FakeDevice;

class PerformanceTierTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    // The tier as the initializer starts it, on `device`.
    PerformanceAdjustmentSystem& Rate(const FakeDevice& device) {
        // The tier holds a pointer, so the device has to stay alive while the tier reads it.
        // Calling Rate again on the same tier rates the new device afresh, which the table test
        // relies on.
        tier.deviceInfo = &device;
        tier.Initialize();
        return tier;
    }
    static int EngineLevel() { return engine::Engine::Current().App().QualityLevel(); }
    static bool Has(const std::vector<std::string>& lines, const std::string& part) {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    framework::testing::LogCapture log;
    PerformanceAdjustmentSystem tier{"PerformanceAdjustmentSystem"};
};

// The expected figures fit MB / 512 for memory and cores * 0.75 + MHz / 600 for the processor,
// with the sum of the three scores divided by 6 as the average. For the mid phone that is 4096 /
// 512 = 8, 8 * 0.75 + 2000 / 600 = 9.333 and (5.625 + 8 + 9.333) / 6 = 3.826, so level 3.
TEST_F(PerformanceTierTest, DevicesAreRatedInSinglePrecisionAndGetTheirLevel) {
    struct Case {
        const char* name;
        int graphicsMemory, shaderLevel, systemMemory, processors, megahertz;
        float graphics, memory, processor, average;
        int level;
    };
    // Two rows end on level 0 in spite of averages of 3.6 and 4.8, because a shortage of memory
    // overrides the average. The rows at 1425 and 1424 MHz sit on either side of the top step: 30
    // / 6 is exactly 5, and one megahertz less drops to level 4.
    const Case cases[] = {
        {"mid phone", 2048, 50, 4096, 8, 2000, 5.625f, 8.f, 9.333333f, 3.826389f, 3},
        {"older phone", 1024, 35, 3072, 8, 1800, 3.3125f, 6.f, 9.f, 3.052083f, 3},
        {"too little memory", 4096, 50, 1000, 8, 3000, 8.75f, 1.953125f, 11.f, 3.617188f, 0},
        {"too little graphics memory", 512, 20, 8192, 8, 3000, 1.78125f, 16.f, 11.f, 4.796875f, 0},
        {"an average of exactly 5", 2048, 50, 8192, 8, 1425, 5.625f, 16.f, 8.375f, 5.f, 5},
        {"just below 5", 2048, 50, 8192, 8, 1424, 5.625f, 16.f, 8.373333f, 4.999722f, 4},
        {"average 5 or more", 4096, 50, 8192, 8, 2400, 8.75f, 16.f, 10.f, 5.791667f, 5},
        {"a weak but able device", 1024, 50, 1024, 1, 300, 4.0625f, 2.f, 1.25f, 1.21875f, 1},
    };
    for (const Case& c : cases) {
        FakeDevice device;
        device.graphicsMemory = c.graphicsMemory;
        device.shaderLevel = c.shaderLevel;
        device.systemMemory = c.systemMemory;
        device.processors = c.processors;
        device.megahertz = c.megahertz;
        PerformanceAdjustmentSystem& t = Rate(device);
        EXPECT_FLOAT_EQ(t.GraphicsScore(), c.graphics) << c.name;
        EXPECT_FLOAT_EQ(t.MemoryScore(), c.memory) << c.name;
        EXPECT_FLOAT_EQ(t.ProcessorScore(), c.processor) << c.name;
        EXPECT_FLOAT_EQ(t.AverageScore(), c.average) << c.name;
        EXPECT_FLOAT_EQ(t.TotalScore(), c.graphics + c.memory + c.processor) << c.name;
        EXPECT_FLOAT_EQ(t.TotalRam(), static_cast<float>(c.systemMemory)) << c.name;
        EXPECT_EQ(t.CurrentQualityLevel(), c.level) << c.name;
        EXPECT_EQ(EngineLevel(), c.level) << c.name;
        EXPECT_EQ(t.CanUseParticles(), c.level > 0) << c.name;
        EXPECT_TRUE(t.Initialized()) << c.name;
        EXPECT_TRUE(Has(log.crash, "[PerformanceAdjustmentSystem] Setting QualityLevel to: " + std::to_string(c.level)))
            << c.name;
    }
}

// The index of the band is the level: score 3 stops at band 4, which has index 3. A score of -1
// still gives level 0, and one beyond the last band gives the top level, 5, instead of running off
// the list.
TEST_F(PerformanceTierTest, ScoresFallIntoTheFirstBandAboveThem) {
    FakeDevice device;
    Rate(device);
    const std::pair<int, int> scoreToLevel[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {9, 5}};
    for (const auto& [score, level] : scoreToLevel) EXPECT_EQ(tier.GetQualityLevel(score), level) << score;
    EXPECT_TRUE(Has(log.crash, "[PerformanceAdjustmentSystem] - score: 3, qualityBand: 4, index: 3"));

    tier.useAverageScore = false;  // the total, 22.958: past every band
    // SetQualityLevel chooses its score anew, so the changed flag takes effect without another
    // Initialize.
    tier.SetQualityLevel();
    EXPECT_EQ(tier.CurrentQualityLevel(), 5);

    // One band is too few to rank by: the answer is level 0 with a warning, although 3 lies past
    // that band.
    tier.qualityBands = {1.f};
    EXPECT_EQ(tier.GetQualityLevel(3), 0);
    EXPECT_TRUE(Has(log.crash, PerformanceAdjustmentSystem::NO_BANDS_WARNING));
}

// The -1 keeps a figure not yet gathered apart from a real 0. Score 4 means level 4 once a device
// is rated, but 0 here.
TEST_F(PerformanceTierTest, BeforeAnyRatingEveryFigureIsMinusOneAndTheLevelZero) {
    EXPECT_EQ(tier.AverageScore(), -1.f);
    EXPECT_EQ(tier.TotalRam(), -1.f);
    EXPECT_EQ(tier.TotalMemory(), -1);
    EXPECT_EQ(tier.GetQualityLevel(4), 0);
}

TEST_F(PerformanceTierTest, MemorySnapshotInMegabytesAndWhatAFailedReadLeaves) {
    FakeDevice device;
    Rate(device);
    EXPECT_EQ(tier.TotalReservedMemory(), 300);
    EXPECT_EQ(tier.TotalAllocatedMemory(), 200);
    EXPECT_EQ(tier.TotalUnusedReservedMemory(), 100);
    EXPECT_EQ(tier.TotalMemory(), 4096);
    EXPECT_EQ(tier.AvailableMemory(), 1500);

    FakeDevice failing;
    failing.systemFails = true;
    PerformanceAdjustmentSystem other("Other");
    other.deviceInfo = &failing;
    other.Initialize();
    EXPECT_EQ(other.TotalReservedMemory(), 300);  // gathered before the failure
    // A failed read leaves 0, not the -1 of a system that has not run yet.
    EXPECT_EQ(other.TotalMemory(), 0);
    EXPECT_EQ(other.AvailableMemory(), 0);
    EXPECT_TRUE(other.Initialized());  // a failed read never stops start-up
    EXPECT_TRUE(Has(log.crash, "[GatherMemoryInfo] error: meminfo unreadable\n"));
}

TEST_F(PerformanceTierTest, AComponentSwitchesItsObjectOffAtOrBelowItsLevel) {
    struct Case {
        QualityLevel disableFor;
        int deviceLevel;
        bool stays;
    };
    // Low switches off on levels 0 and 1 and stays on 2; VeryLow already stays on 1; Ultra
    // switches off even on the top level.
    const Case cases[] = {
        {QualityLevel::Low, 0, false},     {QualityLevel::Low, 1, false},     {QualityLevel::Low, 2, true},
        {QualityLevel::VeryLow, 0, false}, {QualityLevel::VeryLow, 1, true},  {QualityLevel::Ultra, 5, false},
    };
    // Without processors the level follows the memory: (5.625 + MB / 512) / 6.
    const int memoryForLevel[] = {1000, 1536, 4096, 8192, 12288, 32768};
    for (const Case& c : cases) {
        engine::Engine::Reset();
        FakeDevice device;
        // With a processor score of 0 the memory alone moves the level: 1536 MB gives (5.625 + 3)
        // / 6 = 1.44, level 1, and 12288 MB gives (5.625 + 24) / 6 = 4.94, level 4. 1000 MB would
        // average 1.26 but is too little memory, hence level 0.
        device.processors = 0;
        device.megahertz = 0;
        device.systemMemory = memoryForLevel[c.deviceLevel];
        PerformanceAdjustmentSystem system("Tier");
        system.deviceInfo = &device;
        system.Initialize();
        ASSERT_EQ(system.CurrentQualityLevel(), c.deviceLevel);

        engine::Engine::Current().Scenes().CreateScene("main");
        engine::SceneObject* effect = engine::NewObject("Effect");
        // Inactive while the component is added, so that its system and level are set before the
        // object is activated and runs its frame.
        effect->SetActive(false);
        auto* adjust = effect->AddComponent<PerformanceAdjustmentComponent>();
        adjust->performanceAdjustmentSystem = &system;
        adjust->disableForQualityLevel = c.disableFor;
        effect->SetActive(true);
        engine::Engine::Current().Loop().RunFrame();
        EXPECT_EQ(effect->ActiveSelf(), c.stays)
            << "disable for " << static_cast<int>(c.disableFor) << " on level " << c.deviceLevel;
    }
}

TEST_F(PerformanceTierTest, HapticsKeepTheSwitchAndOnlyWarn) {
    HapticSystem haptics("HapticSystem");
    haptics.Initialize();
    EXPECT_TRUE(haptics.Initialized());
    HapticData light("HapticData_LightImpact");
    light.hapticSystem = &haptics;
    light.Play();
    light.Stop();
    int warnings = 0;
    // Compares the end of the line, which leaves room for a prefix. Play and Stop add one warning
    // apiece, hence 2.
    for (const auto& line : log.crash) warnings += line.ends_with(HapticData::NOT_ENABLED_WARNING);
    EXPECT_EQ(warnings, 2);
}

}  // namespace
}  // namespace monetization
