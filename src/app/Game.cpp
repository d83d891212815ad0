#include "app/Game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <memory>

#include "app/AutoPlayer.h"
#include "app/Shutdown.h"
#include "app/scenes/GameScenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/DrawListPainter.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/stage/SceneRenderer.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/render/SpriteCatalog.h"
#include "framework/runtime/Log.h"
#include "framework/variables/IntVariable.h"
#include "platform/AnalyticsClient.h"
#include "platform/CrashLog.h"
#include "platform/RemoteConfigClient.h"
#include "ui/states/UISystem.h"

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

// Headless with no frame count (or --autoplay without one): the autoplay run. It plays level 1 with the
// solver's moves through injected taps and quits once level 2 has started
// (or after kAutoplayFrameLimit frames, whatever happens).
constexpr int kAutoplayFrameLimit = 60 * 120;
constexpr int kAutoplayLastLevel = 1;

// Sprite sizes and borders as the art tool wrote them: layout, native sizes and
// the bottles' tap areas follow them, with or without a window.
void RegisterSprites(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        engine::LogWarning("No sprite table at " + file.string() + "; sprites have no size");
        return;
    }
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("sprites")) {
        engine::LogError("Sprite table unreadable: " + file.string());
        return;
    }
    const float ppu = doc.value("pixelsPerUnit", 100.f);
    for (const auto& [name, entry] : doc["sprites"].items()) {
        engine::SpriteInfo info;
        info.pixelsPerUnit = ppu;
        const auto size = entry.value("size", std::vector<float>{0.f, 0.f});
        const auto border = entry.value("border", std::vector<float>{0.f, 0.f, 0.f, 0.f});
        if (size.size() == 2) info.width = size[0], info.height = size[1];
        if (border.size() == 4) info.border = {border[0], border[1], border[2], border[3]};
        engine::SpriteCatalog::Main().Register(name, info);
    }
}

}  // namespace

std::filesystem::path BuiltAssetsFolder() { return std::filesystem::path(VIALMIX_BINARY_DIR) / "assets"; }

void StartGame(engine::Engine& engine, const std::filesystem::path& assets) {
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
    RegisterSprites(BuiltAssetsFolder() / "sprites" / "sprites.json");
    SceneSettings settings;
    settings.levelSetFile = (BuiltAssetsFolder() / "levels.txt").string();
    RegisterGameScenes(engine.Scenes(), settings);
    engine.Scenes().LoadScene(kLoadingSceneName, engine::LoadSceneMode::Single);
}

int RunGame(const LaunchOptions& options) {
    if (!options.dataDir.empty()) engine::Paths::SetDataFolder(options.dataDir);
    const auto assets = AssetsFolder(options);
    WireOutsideServices(assets);

    std::unique_ptr<engine::Backend> backend;
    engine::SdlBackend* sdl = nullptr;
    if (!options.headless) {
        engine::SdlSettings settings;
        const std::filesystem::path built = BuiltAssetsFolder();
        settings.spritesFolder = (built / "sprites").string();
        settings.soundsFolder = (built / "sounds").string();
        settings.screenshotPath = options.screenshot;
        settings.screenshotFrames = options.screenshot.empty() ? -1 : std::max(options.frames, 1);
        std::string error;
        auto window = engine::SdlBackend::Create(settings, error);
        if (!window) {
            std::fprintf(stderr, "vialmix: cannot open a window (%s); try --headless\n", error.c_str());
            return 1;
        }
        sdl = window.get();
        backend = std::move(window);
    }
    framework::Log::InstallAsEngineSink();
    engine::Engine& engine = engine::Engine::Reset(std::move(backend));
    auto painter = std::make_shared<engine::DrawListPainter>();
    if (sdl) engine::AudioSystem::Main().SetDevice(std::make_unique<engine::SdlAudioDevice>(sdl->Audio()));
    if (sdl)
        engine.Loop().AddPhaseHandler(engine::Phase::Draw, [sdl, painter](const engine::Time& t) {
            painter->Paint(engine::SceneRenderer::Main().LastDrawList(), sdl->Device(), t.realtimeSinceStartup);
        });
    StartGame(engine, assets);
    Shutdown::CatchTerminationSignals(engine.Loop());

    if (options.frames >= 0 || (!options.headless && !options.autoplay)) {
        std::unique_ptr<AutoPlayer> player;
        int ticking = 0;
        if (options.autoplay) {
            player = std::make_unique<AutoPlayer>(engine.Loop());
            AutoPlayer* p = player.get();
            ticking = engine.Loop().AddPhaseHandler(engine::Phase::EndOfFrame, [p](const engine::Time&) { p->Tick(); });
        }
        if (options.frames >= 0) engine.Loop().RunFrames(options.frames);
        else engine.Loop().Run();
        if (ticking) engine.Loop().RemovePhaseHandler(ticking);
    } else {
        AutoPlayer player(engine.Loop());
        auto* playing = engine.Assets().Find<framework::IntVariable>("PlayerData_PlayingLevel");
        const auto started = std::chrono::steady_clock::now();
        long long menuFrame = -1;
        for (int i = 0; i < kAutoplayFrameLimit && !engine.Loop().QuitRequested(); ++i) {
            engine.Loop().RunFrame();
            const std::string did = player.Tick();
            if (did == "play" && menuFrame < 0) menuFrame = engine.GetTime().frameCount;
            if (player.MenuPlays() > 0 && playing && playing->Value() > kAutoplayLastLevel) break;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("Vialmix autoplay: main menu interactive at frame %lld; %d pours; level %d reached; %.3f s of wall time.\n",
                    menuFrame, player.PoursTapped(), playing ? playing->Value() : 0, seconds);
    }
    const int exitCode = Shutdown::Finish(engine, 0);
    // The mixer goes with the window; nothing may play through it afterwards.
    if (sdl) engine::AudioSystem::Main().SetDevice(nullptr);
    if (exitCode == 0)
        std::printf("Vialmix: ran %lld frames and stopped cleanly.\n",
                    static_cast<long long>(engine.GetTime().frameCount));
    return exitCode;
}

}  // namespace app
