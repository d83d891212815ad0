/*
 * Seeds the cross-promo cache with one clip, shows it over the main menu and presses back twice,
 * checking after each press whether the video lives and a popup has focus.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/io/Files.h"
#include "services/crosspromo/CrossPromoSystem.h"

namespace app {
namespace {

class CrossPromoEndToEndTest : public testing::GameFixture {};

// Over the main menu: the back key does nothing while the countdown runs, then
// closes the video (and does not ask to quit the game).
TEST_F(CrossPromoEndToEndTest, TheInterstitialAnswersTheBackKeyOnceItsCloseButtonShows) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 60 * 30));
    services::CrossPromoCachedFile file{services::NewGuid(), {"p", "https://cdn.example/v.mp4", {}, "", ""},
                                        services::CachedFileType::Video};
    // The clip is written to the path the entry itself reports, before the entry is published and
    // a video requested.
    ASSERT_TRUE(engine::Files::WriteAtomic(file.GetPath(), "a clip"));
    Asset<services::CrossPromoCacheDataVariable>("CrossPromoCache")
        ->SetValue(std::make_shared<services::CrossPromoCacheData>(services::CrossPromoCacheData{{file}}));
    auto* system = Asset<services::CrossPromoSystem>("CrossPromoSystem");
    // The handle turns false once the video is gone, so it can still be tested after the close.
    engine::Handle<services::CrossPromoVideo> video(system->ShowInterstitial("no_fill"));
    ASSERT_TRUE(video);
    auto popup = [] { return System()->IsFocusedStatePopup(); };

    E().Headless()->InjectBackKey();
    // A condition that never holds makes RunUntil spend its full frame count.
    RunUntil([] { return false; }, 10);
    EXPECT_TRUE(video) << "still counting down";
    EXPECT_FALSE(popup()) << "no quit question behind the video";
    // With the 10 frames above, the second press comes after 310 frames.
    RunUntil([] { return false; }, 60 * 5);
    E().Headless()->InjectBackKey();
    RunUntil([] { return false; }, 10);
    EXPECT_FALSE(video);
    EXPECT_FALSE(popup()) << "the back key closed the video, it did not ask to quit";
}

}  // namespace
}  // namespace app
