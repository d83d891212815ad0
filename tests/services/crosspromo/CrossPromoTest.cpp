/*
 * Follows a cross-promotion from feed to click. CrossPromoData downloads the banners and videos a
 * feed lists, writes them below a temporary data folder and records them in a cache variable;
 * CrossPromoSystem reads the same variable to show a video, whose click opens a store link. Tests
 * either set a feed and run the downloads to their end, or put records into the cache directly and
 * ask for an interstitial. Links are caught by a recording opener, so none leaves the test.
 */
#include "../connectivity/ConnectivityFixture.h"

#include "engine/TempFolder.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "services/crosspromo/CrossPromoSystem.h"
#include "ui/views/PlatformLinks.h"

namespace services::testing {
namespace {

// A video with what the countdown needs: content, and the number on a display.
engine::SceneObject* VideoTemplate(engine::SceneObject* parent) {
    engine::SceneObject* root = engine::Engine::Current().Scenes().CreateObject("Video");
    root->SetParent(parent);
    auto* video = root->AddComponent<CrossPromoVideo>();
    engine::SceneObject* content = engine::Engine::Current().Scenes().CreateObject("Content");
    content->SetParent(root);
    // Starts hidden, so a test that finds it active knows that showing the video switched it on.
    content->SetActive(false);
    engine::SceneObject* display = engine::Engine::Current().Scenes().CreateObject("Countdown");
    display->SetParent(content);
    engine::SceneObject* number = engine::Engine::Current().Scenes().CreateObject("Seconds");
    // The text sits one level below the display that gets hidden; the countdown test climbs from
    // the text's owner to its parent to find it.
    number->SetParent(display);
    video->content = engine::Handle<engine::SceneObject>(content);
    video->closeCountdownText = engine::Handle<engine::Text>(number->AddComponent<engine::Text>());
    return root;
}

class CrossPromoTest : public ConnectivityFixture {
protected:
    void SetUp() override {
        ConnectivityFixture::SetUp();
        // Redirected before any asset is created, so the cache files land in the temporary folder.
        engine::Paths::SetDataFolder(folder.path());
        // Has to be a real picture, because banners that do not decode are refused. The build must
        // have produced this icon before the tests run.
        picture = *engine::Files::ReadAll(std::filesystem::path(VIALMIX_BINARY_DIR) / "assets/sprites/icon_large.png");
        server.SetRoute("/banner.png", {200, picture, "image/png"});
        server.SetRoute("/clip.mp4", {200, "a clip", "video/mp4"});
        auto& assets = E().Assets();
        feed = assets.Create<CrossPromoFeedVariable_Configurable>("CrossPromoFeed");
        feed->SetKey("cross_promo_feed");
        cache = assets.Create<CrossPromoCacheDataVariable>("CrossPromoCache");
        data = assets.Create<CrossPromoData>("CrossPromoData");
        data->crossPromoFeed = feed;
        data->cacheData = cache;
        system = assets.Create<CrossPromoSystem>("CrossPromoSystem");
        // The same cache variable that the downloads write to; with a separate one, the system
        // would never see a downloaded file.
        system->cacheData = cache;
        system->data = data;
        system->videoTemplate = VideoTemplate;
        system->templateParent = engine::Handle<engine::SceneObject>(E().Scenes().CreateObject("Canvas"));
        // The recorder captures this fixture, so the previous opener is kept and put back in
        // TearDown before the fixture is gone.
        previousOpener = ui::PlatformLinks::SetOpener([this](const std::string& link) { opened.push_back(link); });
    }
    void TearDown() override {
        ui::PlatformLinks::SetOpener(previousOpener);
        engine::Paths::SetDataFolder({});
        ConnectivityFixture::TearDown();
    }

    // The address depends only on the path, so calling this again with the same arguments gives an
    // equal entry, which the tests use for comparison.
    DownloadData Entry(const std::string& path, const std::string& store = "https://store.example/app") {
        return {"project", server.Url(path), {320, 100}, "", store};
    }
    void SetFeed(std::vector<DownloadData> banners, std::vector<DownloadData> videos) {
        feed->SetValue(std::make_shared<CrossPromoFeed>(CrossPromoFeed{std::move(banners), std::move(videos)}));
    }
    // Runs the feed's downloads to their end.
    void DownloadAll() {
        engine::RoutineScheduler::Main().Start(data->DownloadFeed());
        // Both conditions are needed: an empty queue says nothing about a routine that is still at
        // work. A failed ASSERT here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(Until([&] { return data->downloadQueue.empty() && engine::RoutineScheduler::Main().Count() == 0; }));
    }
    std::vector<CrossPromoCachedFile> Cached() const {
        // A cache variable that was never set holds null, which is read as no files.
        return cache->Value() ? cache->Value()->cachedFiles : std::vector<CrossPromoCachedFile>{};
    }
    static std::vector<std::string> FilesInCache() {
        std::vector<std::string> names;
        std::error_code ec;
        // With the error code, a folder that does not exist yields no entries instead of throwing,
        // so "never created" and "empty" look the same.
        for (const auto& e : std::filesystem::directory_iterator(CrossPromoCachedFile::Folder(), ec))
            names.push_back(e.path().filename().string());
        return names;
    }
    // Makes a cache record without a download: a new id, plus a small file at the path that
    // belongs to it. The "/x" link has no route, and the tests that use this helper never start a
    // download.
    CrossPromoCachedFile Recorded(const std::string& store, CachedFileType type) {
        CrossPromoCachedFile f{NewGuid(), Entry("/x", store), type};
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(engine::Files::WriteAtomic(f.GetPath(), "bytes"));
        return f;
    }

    testing_support::TempFolder folder{"crosspromo"};
    std::string picture;
    CrossPromoFeedVariable_Configurable* feed = nullptr;
    CrossPromoCacheDataVariable* cache = nullptr;
    CrossPromoData* data = nullptr;
    CrossPromoSystem* system = nullptr;
    std::vector<std::string> opened;
    ui::PlatformLinks::Opener previousOpener;
};

TEST_F(CrossPromoTest, EachFeedEntryIsDownloadedOnceIntoTheCacheAndRecorded) {
    SetFeed({Entry("/banner.png")}, {Entry("/clip.mp4")});
    DownloadAll();
    const auto files = Cached();
    ASSERT_EQ(files.size(), 2u);
    // The banner is recorded ahead of the video, and the checks below rely on that order.
    EXPECT_EQ(files[0].type, CachedFileType::Image);
    EXPECT_EQ(files[1].type, CachedFileType::Video);
    for (const auto& f : files) {
        EXPECT_TRUE(IsGuid(f.id)) << f.id;
        EXPECT_EQ(f.GetPath().parent_path().filename(), "cpcache");
    }
    EXPECT_EQ(engine::Files::ReadAll(files[0].GetPath()), picture);
    EXPECT_EQ(engine::Files::ReadAll(files[1].GetPath()), "a clip");
    EXPECT_EQ(files[1].downloadData, Entry("/clip.mp4"));
    EXPECT_EQ(FilesInCache().size(), 2u) << "no temporary file left";
    // The feed is unchanged, so the second run finds both links in the cache: the hits stay at 2
    // and no record is doubled.
    DownloadAll();
    EXPECT_EQ(server.TotalHits(), 2) << "cached links are not fetched again";
    EXPECT_EQ(Cached().size(), 2u);
}

TEST_F(CrossPromoTest, UnsafeOrBrokenFilesAreNotCached) {
    struct Case {
        const char* name;
        DownloadData entry;
        bool image;
    };
    // A real picture padded past the cap: it would decode, only its size is wrong.
    server.SetRoute("/big.png", {200, picture + std::string(CrossPromoData::kMaxImageBytes, '\0'), "image/png"});
    server.SetRoute("/text.png", {200, "not a picture", "image/png"});
    server.SetRoute("/gone.mp4", {404});
    // Each entry is refused for a different reason, but the outcome must be the same: no record,
    // no file left behind and one log line.
    const Case cases[] = {
        {"a file link", {"p", "file:///etc/passwd", {}, "", ""}, true},
        {"plain http off this machine", {"p", "http://example.com/banner.png", {}, "", ""}, true},
        {"an oversize image", Entry("/big.png"), true},
        {"an image that does not decode", Entry("/text.png"), true},
        {"a missing video", Entry("/gone.mp4"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the count of 1 belongs to this case alone.
        log.crash.clear();
        // Images travel in the banner list and videos in the other, so the flag decides which
        // checks the entry meets.
        if (c.image) SetFeed({c.entry}, {});
        else SetFeed({}, {c.entry});
        DownloadAll();
        EXPECT_TRUE(Cached().empty());
        EXPECT_TRUE(FilesInCache().empty());
        EXPECT_EQ(Count(log.crash, std::string(CrossPromoData::kDownloadFailedMessage)), 1);
    }
}

TEST_F(CrossPromoTest, WithNothingCachedTheInterstitialLogsAndShowsNothing) {
    EXPECT_EQ(system->ShowInterstitial("no_fill"), nullptr);
    EXPECT_EQ(Count(log.crash, "CrossPromo.ShowInterstitial"), 1);
    // Not even a hidden copy of the template may be left under the canvas.
    EXPECT_TRUE(system->templateParent->Children().empty());
}

TEST_F(CrossPromoTest, TheFirstCachedVideoIsShownAndItsClickOpensOnlyAnHttpsStoreLink) {
    auto first = Recorded("https://store.example/first", CachedFileType::Video);
    auto second = Recorded("https://store.example/second", CachedFileType::Video);
    auto plain = Recorded("http://store.example/plain", CachedFileType::Video);
    // Two videos are cached, so the opened link shows which was picked: the first in the list. The
    // plain http one is kept for the second half.
    cache->SetValue(std::make_shared<CrossPromoCacheData>(CrossPromoCacheData{{first, second}}));
    CrossPromoVideo* video = system->ShowInterstitial("no_internet");
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->videoInProgress);
    EXPECT_TRUE(video->content->ActiveSelf());
    video->Click();
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/first"});

    // Emptied so that the final check sees only what the second click does.
    opened.clear();
    cache->SetValue(std::make_shared<CrossPromoCacheData>(CrossPromoCacheData{{plain}}));
    // A video with a plain http store link is still shown; only its click does nothing.
    system->ShowInterstitial("no_fill")->Click();
    EXPECT_TRUE(opened.empty());
}

TEST_F(CrossPromoTest, TheCountdownReadsFiveAndHidesAfterFiveSecondsOfFrames) {
    cache->SetValue(std::make_shared<CrossPromoCacheData>(
        CrossPromoCacheData{{Recorded("https://store.example/a", CachedFileType::Video)}}));
    CrossPromoVideo* video = system->ShowInterstitial("no_fill");
    ASSERT_NE(video, nullptr);
    engine::SceneObject* display = video->closeCountdownText->Owner()->Parent();
    // Set as soon as the video is shown, before a frame has run.
    EXPECT_EQ(video->closeCountdownText->text, "5");
    // At 60 frames a second this is about 4.97 seconds: the display is still up, and the 0.03 left
    // reads as "0", since the number is rounded down.
    Frames(298);
    EXPECT_TRUE(display->ActiveSelf());
    EXPECT_EQ(video->closeCountdownText->text, "0");
    // 301 frames make about 5.02 seconds, just past the end. Stopping a little before and a little
    // after avoids resting on the exact frame.
    Frames(3);
    EXPECT_FALSE(display->ActiveSelf());
}

TEST_F(CrossPromoTest, CacheEntriesWithoutAGuidOrAFileAreDropped) {
    auto good = Recorded("https://store.example/a", CachedFileType::Image);
    // Borrows the download data of the good entry, so only its id is wrong.
    CrossPromoCachedFile badId{"../../escape", good.downloadData, CachedFileType::Image};
    // The id is valid this time, but no file was ever written for it.
    CrossPromoCachedFile noFile{NewGuid(), good.downloadData, CachedFileType::Video};
    // The good entry stands between the two broken ones, so removing its neighbours must neither
    // skip it nor take it along.
    cache->SetValue(std::make_shared<CrossPromoCacheData>(CrossPromoCacheData{{badId, good, noFile}}));
    data->DropBrokenCacheEntries();
    ASSERT_EQ(Cached().size(), 1u);
    EXPECT_EQ(Cached()[0].id, good.id);
    // One line for each dropped entry, so neither disappears silently.
    EXPECT_EQ(Count(log.crash, "dropped"), 2);
}

}  // namespace
}  // namespace services::testing
