#include "app/Game.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Paths.h"
#include "engine/PreferenceStore.h"
#include "engine/AudioSystem.h"
#include "engine/DrawListPainter.h"
#include "engine/SceneRenderer.h"
#include "engine/SdlAudioDevice.h"
#include "engine/SdlBackend.h"
#include "platform/AnalyticsClient.h"
#include "platform/CrashLog.h"
#include "platform/RemoteConfigClient.h"

namespace app {
namespace {

std::filesystem::path AssetsFolder(const LaunchOptions& options) {
    if (!options.assetsDir.empty()) return options.assetsDir;
    return std::filesystem::path(VIALMIX_SOURCE_DIR) / "assets";
}

void WireOutsideServices(const std::filesystem::path& assets) {
    const auto data = engine::Paths::DataFolder();
    engine::PreferenceStore::Instance().Reopen(data);
    platform::CrashLog::Instance().SetFile(data / "crash.jsonl");
    platform::AnalyticsClient::Instance().SetFile(data / platform::AnalyticsClient::kFileName);
    platform::RemoteConfigClient::Instance().SetDefaultDocumentPath(assets / "remote_config.json");
}

}  // namespace

int RunGame(const LaunchOptions& options) {
    if (!options.dataDir.empty()) engine::Paths::SetDataFolder(options.dataDir);
    const auto assets = AssetsFolder(options);
    WireOutsideServices(assets);

    std::unique_ptr<engine::Backend> backend;
    if (!options.headless) {
        engine::SdlSettings settings;
        const std::filesystem::path built = std::filesystem::path(VIALMIX_BINARY_DIR) / "assets";
        settings.spritesFolder = (built / "sprites").string();
        settings.soundsFolder = (built / "sounds").string();
        settings.screenshotPath = options.screenshot;
        settings.screenshotFrames = options.screenshot.empty() ? -1 : std::max(options.frames, 1);
        std::string error;
        backend = engine::SdlBackend::Create(settings, error);
        if (!backend) {
            std::fprintf(stderr, "vialmix: cannot open a window (%s); try --headless\n", error.c_str());
            return 1;
        }
    }
    engine::SdlBackend* window = dynamic_cast<engine::SdlBackend*>(backend.get());
    engine::Engine& engine = engine::Engine::Reset(std::move(backend));
    if (window) {
        engine::AudioSystem::Main().SetDevice(std::make_unique<engine::SdlAudioDevice>(window->Audio()));
        // After the scene renderer has built this frame's list (it was attached first).
        auto painter = std::make_shared<engine::DrawListPainter>();
        engine.Loop().AddPhaseHandler(engine::Phase::Draw, [painter, window](const engine::Time& time) {
            painter->Paint(engine::SceneRenderer::Main().LastDrawList(), window->Device(), time.realtimeSinceStartup);
        });
    }
    // The stand-ins deliver their callbacks on the main thread, once a frame.
    engine.Loop().AddPhaseHandler(engine::Phase::EarlyUpdate, [](const engine::Time&) {
        platform::RemoteConfigClient::Instance().Poll();
        platform::AnalyticsClient::Instance().Poll();
    });

    // Data assets live under assets/data; the other files in assets/ are
    // documents read by their own services.
    engine::AssetLoadResult loaded;
    if (std::filesystem::is_directory(assets / "data")) loaded = engine.Assets().LoadFolder(assets / "data");
    for (const auto& error : loaded.errors) engine::LogError(error);

    if (options.frames >= 0) {
        engine.Loop().RunFrames(options.frames);
    } else if (options.headless) {
        // Without a window nothing ends the loop yet: one second of frames shows it runs.
        engine.Loop().RunFrames(60);
    } else {
        engine.Loop().Run();
    }
    engine::PreferenceStore::Instance().Flush();
    // The mixer goes with the window; nothing may play through it afterwards.
    if (window) engine::AudioSystem::Main().SetDevice(nullptr);
    std::printf("Vialmix: ran %lld frames and stopped cleanly.\n",
                static_cast<long long>(engine.GetTime().frameCount));
    return loaded.Ok() ? 0 : 1;
}

}  // namespace app
