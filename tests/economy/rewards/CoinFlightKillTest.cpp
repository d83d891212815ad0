/*
 * Kills a forked child in the middle of a coin flight, then checks from the parent what reached
 * the disk and what the next start pays. The child runs the whole game up to the menu, starts a
 * flight and reports arrivals by hand. Its opening balance comes back through a file, because the
 * two processes share no variables.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "app/GameFixture.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/rewards/RewardsGiver.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene2d/ParticleSystem.h"
#include "ui/winscreen/CoinsAnimator.h"

namespace economy {
namespace {

// A run killed in the middle of the chest's coin flight: whatever had landed
// is kept, the rest is owed, and the next start pays exactly what is owed.
class CoinFlightKillTest : public app::testing::GameFixture {
protected:
    static engine::SceneObject* Find(const std::string& path) {
        engine::Scene* main = E().Scenes().GetSceneByName(app::kMainSceneName);
        return main ? main->Find(path) : nullptr;
    }
    // A missing key gives -1, which no expected balance or debt equals.
    int OnDisk(const char* key) const {
        engine::PreferenceStore fresh(folder.path());
        return fresh.Has(key) ? std::stoi(fresh.GetString(key)) : -1;
    }
    bool AtMenu() { return RunUntil([] { return Screen() == "MainMenuState"; }, 600); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) E().Loop().RunFrame();
    }
};

TEST_F(CoinFlightKillTest, AFlightCutShortIsPaidExactlyOnceAtTheNextStart) {
    constexpr int kFlight = 50;
    const std::filesystem::path startFile = folder.path() / "start_coins";
    // Nothing landed, part of the flight landed, and all but one coin landed.
    for (int arrived : {0, 20, 49}) {
        SCOPED_TRACE(std::to_string(arrived) + " of 50 arrived");
        // The game must be down before the fork, so that the child starts its own on the same
        // save.
        Stop();
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            Start();
            if (!AtMenu()) _exit(3);
            auto* coins = Asset<Resource_HardCurrency>("PlayerData_Coins");
            auto* flight = Find("UI/ChestCanvas")->GetComponent<ui::CoinsAnimator>();
            auto* burst = Find("UI/ChestCanvas/CoinsParticles");
            auto* giver = burst->GetComponent<RewardsGiver>();
            // The temporary stream closes at the end of this statement. A killed process runs no
            // destructors, so a stream still open could lose its text.
            std::ofstream(startFile) << coins->Value();
            flight->PlayCoinsAnimation({0.f, 0.f}, kFlight, nullptr);
            // The coins land as the test says, not as they fly.
            burst->GetComponent<engine::ParticleSystem>()->SetEnabled(false);
            if (arrived > 0) giver->SetProgress(arrived);
            Frames(3);  // the save that follows a change
            std::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        int start = 0;
        // Read anew each round, since every round leaves the balance 50 higher.
        std::ifstream(startFile) >> start;
        EXPECT_EQ(OnDisk("PlayerData_Coins"), start + arrived);
        // With 20 arrived, the wallet on disk is 20 higher and 30 are owed; the next start pays
        // those 30 and brings the debt to 0.
        EXPECT_EQ(OnDisk("PlayerData_CoinsToAward"), kFlight - arrived) << "at the next start, +" << kFlight - arrived;

        Start();
        ASSERT_TRUE(AtMenu());
        EXPECT_EQ(Asset<Resource_HardCurrency>("PlayerData_Coins")->Value(), start + kFlight);
        EXPECT_EQ(Asset<framework::IntVariable>("PlayerData_CoinsToAward")->Value(), 0);
        Frames(3);
        EXPECT_EQ(OnDisk("PlayerData_Coins"), start + kFlight) << "never more";
    }
}

}  // namespace
}  // namespace economy
