/*
 * Tests the life of loaded assets: who owns an entry, when it is released, and how downloads and
 * failures are reported. A path has one shared entry in memory that each load joins with an owner.
 * When the last owner unloads, the entry stays for a cache time of 10 seconds unless the unload is
 * forced. Remote paths go through DownloadDependencies first, then load from the verified file in
 * the cache.
 */
#include "AssetFixture.h"

#include "engine/core/Asset.h"

namespace services::testing {
namespace {

class AssetManagementSystemTest : public AssetFixture {
protected:
    // A stand-in owner: any object will do.
    engine::Asset* Owner(const char* name) {
        // The same name gives the same object again, so an unload written with Owner("a") names
        // the very owner that loaded.
        if (auto* a = E().Assets().Find<ZamrockGameConfig_AssetManagement>(name)) return a;
        return E().Assets().Create<ZamrockGameConfig_AssetManagement>(name);
    }
    std::shared_ptr<AssetInMemory> LoadNow(const std::string& path, const engine::Object* from, bool forced = false) {
        // The entry is returned at once and filled later, so frames run until loaded is set. It is
        // set after a failed load too, so success has to be read from the asset.
        auto entry = system->LoadAssetAsync(path, from, forced);
        EXPECT_TRUE(Until([&] { return entry->loaded.IsSet(); })) << path;
        return entry;
    }
};

TEST_F(AssetManagementSystemTest, TheLastOwnerStartsTheCacheTimeAndALoadWithinItKeepsTheEntry) {
    auto* a = Owner("a");
    auto* b = Owner("b");
    auto first = LoadNow(kLocal, a);
    int changes = 0;
    first->objectChanged += framework::Listener<>([&] { ++changes; });
    EXPECT_EQ(system->LoadAssetAsync(kLocal, b), first);
    EXPECT_EQ(first->asset, "bg_ocean");
    system->UnloadAsset(kLocal, a);
    // 11 s is more than the cache time, so the entry would be gone by now if the first unload had
    // started the countdown.
    Seconds(11);
    EXPECT_EQ(system->Find(kLocal), first) << "one owner is left";
    system->UnloadAsset(kLocal, b);
    Seconds(9);
    ASSERT_EQ(system->Find(kLocal), first) << "within the 10 s of cache time";
    EXPECT_GT(first->cacheTimeLeft, 0.f);
    EXPECT_EQ(system->LoadAssetAsync(kLocal, a), first);
    // 9 s and 5 s make 14 s since the last release, more than the 10 s allowed, so the entry can
    // be here only because the countdown stopped.
    Seconds(5);
    EXPECT_EQ(system->Find(kLocal), first) << "an owner came back: the release stopped";
    EXPECT_EQ(changes, 0);
    system->UnloadAsset(kLocal, a);
    Seconds(10.2);
    EXPECT_EQ(system->Find(kLocal), nullptr);
    // The test's own shared pointer keeps the entry object alive after the system drops it. Its
    // asset is emptied and its listeners hear of that once.
    EXPECT_TRUE(first->asset.empty());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(loader().OpenHandles(), 0);
    auto again = LoadNow(kLocal, a);
    EXPECT_NE(again, first);
    // Only the very first load and the one after the release reached the loader; the two that
    // joined the living entry did not.
    EXPECT_EQ(CallsOf("load"), 2);
}

TEST_F(AssetManagementSystemTest, AForcedReloadOfTheOnlyOwnerReleasesAtOnceAndLoadsAnew) {
    auto* a = Owner("a");
    auto first = LoadNow(kLocal, a);
    auto second = LoadNow(kLocal, a, true);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->asset.empty());
    EXPECT_EQ(second->asset, "bg_ocean");
    // The old entry is released without waiting for the cache time, which leaves just the handle
    // of the second load open.
    EXPECT_EQ(CallsOf("release"), 1);
    EXPECT_EQ(loader().OpenHandles(), 1);
}

TEST_F(AssetManagementSystemTest, AResourcesPathIsABuiltInSpriteWithoutDownloadOrHandle) {
    engine::SpriteCatalog::Main().Register("bg_test", {});
    config->assetsInResources = {"bg_test"};
    Run(system->DownloadDependencies("bg_test"));
    auto entry = system->LoadAssetAsync("bg_test", Owner("a"));
    // No frame has run since the call: a built-in sprite is ready as soon as LoadAssetAsync
    // returns.
    EXPECT_TRUE(entry->loaded.IsSet());
    EXPECT_EQ(entry->asset, "bg_test");
    EXPECT_EQ(entry->handle, nullptr);
    EXPECT_TRUE(loader().Calls().empty());
    // Even a forced unload counts only when it comes from an owner, and "b" never loaded this
    // path.
    system->UnloadAsset("bg_test", Owner("b"), true);
    EXPECT_EQ(system->Find("bg_test"), entry) << "not an owner: nothing happens";
    system->UnloadAsset("bg_test", Owner("a"), true);
    EXPECT_EQ(system->Find("bg_test"), nullptr);
    EXPECT_TRUE(engine::SpriteCatalog::Main().Find("bg_test")) << "built-in sprites stay";
    // The catalogue is shared by the process, so the test takes its sprite out again.
    engine::SpriteCatalog::Main().Unregister("bg_test");
}

TEST_F(AssetManagementSystemTest, ConcurrentLoadsShareOneLoadAndLeaveNoHandleOpen) {
    for (const char* path : {kLocal, kRemote}) {
        SCOPED_TRACE(path);
        // The call counts below are per path, so the loader starts afresh on each pass, and its
        // catalogue and base address are given again.
        loader().ResetForTests();
        SetCatalogue(picture);
        loader().SetBaseUrl(server.Url(""));
        Run(system->DownloadDependencies(path));
        // The && binds first: the remote path waits for the size query and the download report,
        // while the local path passes at once because nothing is downloaded for it.
        ASSERT_TRUE(Until([&] { return CallsOf("size") == 1 && !reporter.downloads.empty() || path == kLocal; }));
        auto* a = Owner("a");
        auto* b = Owner("b");
        auto first = system->LoadAssetAsync(path, a);
        auto second = system->LoadAssetAsync(path, b);
        EXPECT_EQ(first, second);
        ASSERT_TRUE(Until([&] { return first->loaded.IsSet(); }));
        EXPECT_EQ(first->asset.empty(), false);
        EXPECT_EQ(CallsOf("load"), 1);
        system->UnloadAsset(path, a);
        system->UnloadAsset(path, b);
        // Both owners have left, and 10.5 s is just past the cache time.
        Seconds(10.5);
        EXPECT_EQ(loader().OpenHandles(), 0);
        EXPECT_TRUE(system->InMemory().empty());
        reporter.downloads.clear();
    }
}

TEST_F(AssetManagementSystemTest, AReleaseWhileLoadingLeavesNoSpriteAndNoHandle) {
    Run(system->DownloadDependencies(kRemote));
    ASSERT_TRUE(Until([&] { return !reporter.downloads.empty(); }));
    auto entry = system->LoadAssetAsync(kRemote, Owner("a"), false, 0);
    // The load is still under way when its only owner leaves.
    system->UnloadAsset(kRemote, Owner("a"), true);
    // Loaded must still be set, or whoever waits on the entry would wait for ever. What arrives
    // late is thrown away, so neither a sprite nor a handle remains.
    ASSERT_TRUE(Until([&] { return entry->loaded.IsSet(); }));
    EXPECT_TRUE(entry->asset.empty());
    EXPECT_EQ(loader().OpenHandles(), 0);
    EXPECT_FALSE(engine::RuntimeSprites::Main().Has(kRemote));
}

TEST_F(AssetManagementSystemTest, NothingToDownloadGivesNoProgressAndNoReport) {
    std::vector<float> progress;
    Run(system->DownloadDependencies(kLocal, [&](float p) { progress.push_back(p); }));
    // A few frames give a wrong report the chance to appear before its absence is checked.
    Frames(3);
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(reporter.downloads.empty());
    EXPECT_EQ(CallsOf("download"), 0);
}

TEST_F(AssetManagementSystemTest, ARemoteAssetIsDownloadedOnceVerifiedAndRegisteredAsASprite) {
    std::vector<float> progress;
    Run(system->DownloadDependencies(kRemote, [&](float p) { progress.push_back(p); }));
    ASSERT_TRUE(Until([&] { return !reporter.downloads.empty(); }));
    EXPECT_EQ(reporter.downloads.front(), std::make_pair(true, std::string(kRemote)));
    ASSERT_FALSE(progress.empty());
    // Progress may repeat a value but never falls, and it ends at exactly 1.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.f);
    auto entry = LoadNow(kRemote, Owner("a"));
    EXPECT_EQ(entry->asset, kRemote);
    EXPECT_EQ(reporter.loads.back(), std::make_pair(true, std::string(kRemote)));
    ASSERT_NE(engine::SpriteCatalog::Main().Find(kRemote), nullptr);
    EXPECT_EQ(engine::SpriteCatalog::Main().Find(kRemote)->width, 540.f);
    EXPECT_TRUE(engine::RuntimeSprites::Main().Has(kRemote));

    // The next start finds the verified file in the cache.
    reporter.downloads.clear();
    Run(system->DownloadDependencies(kRemote));
    Frames(3);
    // The count is still 1 from the first download, so the second call did not ask the server
    // again.
    EXPECT_EQ(server.Hits("/bg_night.png"), 1);
    EXPECT_TRUE(reporter.downloads.empty());

    system->UnloadAsset(kRemote, Owner("a"), true);
    // A downloaded sprite leaves both registries on release, unlike a built-in one, which stays in
    // the catalogue.
    EXPECT_FALSE(engine::RuntimeSprites::Main().Has(kRemote));
    EXPECT_EQ(engine::SpriteCatalog::Main().Find(kRemote), nullptr);
}

TEST_F(AssetManagementSystemTest, AFailedDownloadIsLoggedReportedAndTheLoadFails) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool failSize;
    };
    // The second body has the size of the real picture, so only the hash can tell them apart. In
    // the third the server would send the right picture, so the failure comes from the size query
    // alone.
    const Case cases[] = {
        {"server error", 500, "", false},
        {"hash mismatch", 200, std::string(picture.size(), 'x'), false},
        {"size query fails", 200, picture, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.crash.clear();
        // Assigning empties the recorder but keeps its address, which the system still points to.
        reporter = {};
        server.SetRoute("/bg_night.png", {c.status, c.body, "image/png"});
        loader().failSizeQuery = c.failSize;
        Run(system->DownloadDependencies(kRemote));
        ASSERT_TRUE(Until([&] { return !reporter.downloads.empty(); }));
        EXPECT_FALSE(reporter.downloads.front().first);
        // The line break is part of the search text, so the message has to end there with nothing
        // added to it.
        EXPECT_EQ(Count(log.crash, std::string(AssetManagementSystem::kDownloadFailedMessage) + "\n"), 1)
            << ::testing::PrintToString(log.crash);
        auto entry = LoadNow(kRemote, Owner("a"));
        EXPECT_TRUE(entry->asset.empty());
        EXPECT_EQ(reporter.loads.back(), std::make_pair(false, std::string(kRemote)));
        // A file left in the cache would also let the next case pass without a download.
        EXPECT_FALSE(std::filesystem::exists(loader().CachedFile(*loader().Find(kRemote))));
        // Forced, so that the failed entry is gone at once and the next case starts a new load.
        system->UnloadAsset(kRemote, Owner("a"), true);
        loader().failSizeQuery = false;
    }
}

TEST_F(AssetManagementSystemTest, ResourcesByNameAndIndex) {
    // Registered out of order on purpose: an index counts through the names in sorted order, so
    // strip[0] is strip_a and strip[2] is strip_c. "stripe" begins with the same letters but is no
    // part of the strip, which is why strip[3] finds nothing.
    for (const char* name : {"strip_b", "strip_a", "strip_c", "stripe"}) engine::SpriteCatalog::Main().Register(name, {});
    const std::pair<const char*, const char*> cases[] = {
        {"strip_b", "strip_b"}, {"strip[0]", "strip_a"}, {"strip[2]", "strip_c"},
        {"strip[3]", ""},       {"strip[x]", ""},        {"missing", ""},
    };
    for (const auto& [path, sprite] : cases) EXPECT_EQ(AssetManagementSystem::LoadFromResources(path), sprite) << path;
    for (const char* name : {"strip_b", "strip_a", "strip_c", "stripe"}) engine::SpriteCatalog::Main().Unregister(name);
}

}  // namespace
}  // namespace services::testing
