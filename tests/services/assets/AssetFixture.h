/*
 * Prepares an asset service, the process-wide loader it uses and a local server that plays the
 * remote host. One catalogue address leads to a built-in sprite and the other to a picture that
 * must be downloaded and checked. Tests start work through the system, let frames pass, then read
 * the reporter, the loader's call list and the sprite registries. Those shared objects are emptied
 * before and after each test.
 */
#pragma once
// The asset service on a headless engine, with the loader's catalogue made
// by the test, its cache in a temporary folder and a reporter that records.
// The remote picture is the build's own remote copy of bg_night.

#include <string>
#include <utility>
#include <vector>

#include "../connectivity/ConnectivityFixture.h"
#include "engine/TempFolder.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/RuntimeSprites.h"
#include "engine/render/SpriteCatalog.h"
#include "platform/AddressableLoader.h"
#include "services/assets/AssetManagementSystem.h"

namespace services::testing {

struct RecordingReporter : IAssetLoadReporter {
    std::vector<std::pair<bool, std::string>> loads, downloads;
    void LogAddressableLoad(bool ok, const std::string& path) override { loads.emplace_back(ok, path); }
    void LogAddressableDownload(bool ok, const std::string& path) override { downloads.emplace_back(ok, path); }
};

class AssetFixture : public ConnectivityFixture {
protected:
    static constexpr const char* kLocal = "Backgrounds/1[1]";
    static constexpr const char* kRemote = "Backgrounds/2[1]";

    // The base is set up first because E() and the server come from it; TearDown therefore calls
    // the base last.
    void SetUp() override {
        ConnectivityFixture::SetUp();
        engine::Paths::SetDataFolder(data.path());
        loader().ResetForTests();
        engine::RuntimeSprites::Main().Clear();
        // The build must have put this picture in its output folder before the tests run.
        picture = *engine::Files::ReadAll(std::filesystem::path(VIALMIX_BINARY_DIR) / "assets/remote/bg_night.png");
        SetCatalogue(picture);
        config = E().Assets().Create<ZamrockGameConfig_AssetManagement>("GameConfig_AssetManagement");
        system = E().Assets().Create<AssetManagementSystem>("AssetManagementSystem");
        // The system gets a pointer to the member, so a test may assign a new value to reporter
        // but the object itself has to stay.
        system->SetReporter(&reporter);
        server.SetRoute("/bg_night.png", {200, picture, "image/png"});
        loader().SetBaseUrl(server.Url(""));
    }
    void TearDown() override {
        loader().ResetForTests();
        engine::RuntimeSprites::Main().Clear();
        engine::Paths::SetDataFolder({});
        ConnectivityFixture::TearDown();
    }

    // The remote entry claims `bytes` (their size and hash).
    void SetCatalogue(const std::string& bytes) {
        // Size and hash are worked out from the given bytes. A server route that later serves
        // other bytes no longer matches the entry, which is how tests provoke a failed check.
        const std::string json = std::string(R"({"entries": [{"address": ")") + kLocal +
                                 R"(", "sprite": "bg_ocean"}, {"address": ")" + kRemote +
                                 R"(", "file": "bg_night.png", "size": )" + std::to_string(bytes.size()) +
                                 R"(, "sha256": ")" + engine::crypto::Sha256Hex(bytes) + R"("}]})";
        std::string error;
        ASSERT_TRUE(loader().ReadCatalog(json, error)) << error;
    }

    static platform::AddressableLoader& loader() { return platform::AddressableLoader::Instance(); }
    int CallsOf(const std::string& kind) const {
        int n = 0;
        // The match must start at position 0 and include the space, so "load" counts "load x" but
        // not "download x".
        for (const auto& c : loader().Calls()) n += c.rfind(kind + " ", 0) == 0;
        return n;
    }
    // Runs no frames itself; a test that needs the routine to go on has to run them.
    void Run(engine::Routine routine) { engine::RoutineScheduler::Main().Start(std::move(routine)); }

    testing_support::TempFolder data{"assets"};
    std::string picture;
    RecordingReporter reporter;
    ZamrockGameConfig_AssetManagement* config = nullptr;
    AssetManagementSystem* system = nullptr;
};

}  // namespace services::testing
