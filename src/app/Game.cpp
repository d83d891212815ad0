#include "app/Game.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AssetFolder.h"
#include "app/AutoPlayer.h"
#include "app/Shutdown.h"
#include "app/scenes/EventsScreenBuilder.h"
#include "app/scenes/GameScenes.h"
#include "app/scenes/SceneAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/DrawListPainter.h"
#include "engine/render/Mesh2D.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "engine/io/Culture.h"
#include "engine/io/DeviceLocale.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/stage/SceneRenderer.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteTable.h"
#include "framework/runtime/Log.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelsLoader.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "monetization/analytics/AnalyticsSystem.h"
#include "platform/MediationScript.h"
#include "platform/AdMediation.h"
#include "platform/AddressableLoader.h"
#include "economy/rewards/ProgressHandler.h"
#include "monetization/analytics/reporters/ResourceSourceEvents.h"
#include "platform/AnalyticsClient.h"
#include "platform/AttributionClient.h"
#include "platform/CrashLog.h"
#include "platform/InstallId.h"
#include "platform/HeaderBidding.h"
#include "platform/LocalNotifications.h"
#include "platform/RemoteConfigClient.h"
#include "platform/StoreReview.h"
#include "services/assets/AssetManagementSystem.h"
#include "ui/states/UISystem.h"

namespace app {
namespace {

void WireOutsideServices(const AssetFolder& assets) {
    const auto data = engine::Paths::DataFolder();
    engine::PreferenceStore::Instance().Reopen(data);
    platform::CrashLog::Instance().SetFile(data / "crash.jsonl");
    platform::AnalyticsClient::Instance().SetFile(data / platform::AnalyticsClient::kFileName);
    platform::AttributionClient::Instance().SetFile(data / platform::AttributionClient::kFileName);
    platform::StoreReview::Instance().SetFile(data / platform::StoreReview::kFileName);
    platform::InstallId::Get();  // made at the first start
    platform::RemoteConfigClient::Instance().SetDefaultDocumentPath(assets.RemoteConfig());
    platform::LocalNotifications::Instance().SetFolder(data);
    platform::AdMediation::Instance().SetFile(data / platform::AdMediation::kFileName);
    platform::HeaderBidding::Instance().SetFile(data / platform::HeaderBidding::kFileName);
}

// The headless autoplay run plays the level it finds with the solver's moves
// through injected taps and quits once it has won `--levels` levels. A run
// that does not reach the first level in kStartFrameLimit frames, or spends
// kLevelFrameLimit frames on one level, has stalled: it stops and says so.
constexpr int kStartFrameLimit = 60 * 60;
constexpr int kLevelFrameLimit = 60 * 120;

void Append(std::vector<std::string>& to, std::vector<std::string> more) {
    for (auto& m : more) to.push_back(std::move(m));
}

// The loader reads the level set of the assets folder with that folder's key;
// a set the game cannot read leaves nothing to play.
std::vector<std::string> PrepareLevelSet(gameplay::LevelsLoader& loader, const AssetFolder& assets) {
    loader.levelsJson = (loader.levelsJson.empty() ? assets.LevelSet() : assets.Resolve(loader.levelsJson)).string();
    framework::ZamrockUtility_Encryption* key = loader.encryptionTool;
    if (key) key->SetSettingsFile(key->SettingsFile().empty() ? assets.Encryption() : assets.Resolve(key->SettingsFile()));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(loader.levelsJson, ec)) return {loader.levelsJson + ": level set not found"};
    if (!key) return {loader.levelsJson + ": the level loader has no decipherer (_encryptionTool)"};
    if (!std::filesystem::is_regular_file(key->SettingsFile(), ec))
        return {key->SettingsFile() + ": encryption settings not found (the level set's key)"};
    const gameplay::LevelsDeserialization& reader = loader.Reader();
    if (!reader.IsAvailable())
        return {loader.levelsJson + ": the level set cannot be deciphered with the key in " + key->SettingsFile()};
    gameplay::LevelModel first;
    const auto status = gameplay::LevelsDeserialization::ParseRecord(reader.Text(), 1, first);
    if (status != gameplay::LevelReadStatus::Ok)
        return {loader.levelsJson + ": level 1 " + std::string(gameplay::LevelsDeserialization::Describe(status))};
    return {};
}

// Returns why the run failed; empty when it won its levels (or was asked to quit).
std::string RunAutoplay(engine::Engine& engine, const LaunchOptions& options, const std::vector<std::string>& problems) {
    AutoPlayer player(engine.Loop());
    auto* playing = engine.Assets().Find<framework::IntVariable>("PlayerData_PlayingLevel");
    const auto started = std::chrono::steady_clock::now();
    long long menuFrame = -1, levelFrame = -1;
    int firstLevel = 0, level = 0, won = 0;
    std::string failure;
    for (long long frame = 0; !engine.Loop().QuitRequested() && problems.empty(); ++frame) {
        engine.Loop().RunFrame();
        const std::string did = player.Tick();
        if (did == "play" && menuFrame < 0) {
            menuFrame = engine.GetTime().frameCount;
            // Said at once: the crash harness reads it from a run it kills.
            std::printf("Vialmix autoplay: main menu interactive at frame %lld.\n", menuFrame);
            std::fflush(stdout);
        }
        if (player.MenuPlays() == 0 || !playing) {
            if (frame < kStartFrameLimit) continue;
            failure = "autoplay: no level started within " + std::to_string(kStartFrameLimit) + " frames";
            break;
        }
        if (levelFrame < 0) {
            firstLevel = level = playing->Value();
            levelFrame = frame;
        } else if (playing->Value() > level) {
            level = playing->Value();
            levelFrame = frame;
            if (++won >= options.levels) break;
        } else if (frame - levelFrame > kLevelFrameLimit) {
            failure = "autoplay: level " + std::to_string(level) + " not won within " +
                             std::to_string(kLevelFrameLimit) + " frames";
            break;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("Vialmix autoplay: %d pours; level %d reached; %.3f s of wall time.\n", player.PoursTapped(),
                playing ? playing->Value() : 0, seconds);
    if (won > 0)
        std::printf("Vialmix autoplay: won levels %d-%d (%d) in %.3f s, %.2f levels per second.\n", firstLevel,
                    firstLevel + won - 1, won, seconds, won / seconds);
    return failure;
}

// The simulated device over the frame: black notch and home-bar strips (the
// ad network's banner is an overlay of the frame's draw list).
void DrawDeviceStrips(engine::SdlBackend& sdl) {
    const engine::ScreenInfo screen = sdl.Screen();
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const float top = h - (screen.safeArea.y + screen.safeArea.height);
    const float bottom = screen.safeArea.y;
    engine::Mesh2D mesh;
    // Screen pixels here run y down.
    const auto band = [&mesh, w](float y0, float y1, engine::Color c) {
        if (y1 <= y0) return;
        const engine::Vertex quad[4] = {{{0.f, y0}, c, {}}, {{w, y0}, c, {}}, {{w, y1}, c, {}}, {{0.f, y1}, c, {}}};
        mesh.AddConvex(quad, 4);
    };
    band(0.f, top, {0.f, 0.f, 0.f, 1.f});
    band(h - bottom, h, {0.f, 0.f, 0.f, 1.f});
    if (!mesh.Empty()) sdl.Device().DrawMesh(mesh, 0);
}

}  // namespace

std::filesystem::path BuiltAssetsFolder() { return AssetFolder::Built().root; }

std::vector<std::string> StartGame(engine::Engine& engine, const std::filesystem::path& assetsRoot) {
    const AssetFolder assets{assetsRoot};
    std::error_code ec;
    if (!std::filesystem::is_directory(assets.root, ec)) return {assets.root.string() + ": assets folder not found"};
    if (!std::filesystem::is_directory(assets.Data(), ec))
        return {assets.Data().string() + ": data folder not found (the game's data assets)"};
    // The stand-ins deliver their callbacks on the main thread, once a frame.
    engine.Loop().AddPhaseHandler(engine::Phase::EarlyUpdate, [](const engine::Time& time) {
        platform::RemoteConfigClient::Instance().Poll();
        platform::AnalyticsClient::Instance().Poll();
        platform::AttributionClient::Instance().Poll();
        platform::AdMediation::Instance().Poll(time.realtimeSinceStartup);
        platform::HeaderBidding::Instance().Poll(time.realtimeSinceStartup);
        // Last frame's lines reach the file before this frame saves anything.
        platform::AnalyticsClient::Instance().Flush();
    });
    // Without a sound driver the clips still have their lengths, so plays
    // start and end as they would be heard.
    if (engine::HeadlessAudioDevice* headless = engine::AudioSystem::Main().Headless())
        headless->RegisterWavFolder(assets.Sounds());
    // A new process of the game meets SDKs that know nothing of it yet.
    platform::AdMediation::Instance().Restart();
    platform::HeaderBidding::Instance().Restart();
    // Full-screen ads show their placeholder; with no one to close it
    // (headless) it closes itself.
    platform::AdMediation::Instance().ShowPlaceholders(true, engine.Headless() != nullptr);
    // Every load error counts: a field the data failed to set keeps a default
    // that no screen was designed around, so the game does not guess whether
    // it is still playable.
    std::vector<std::string> problems = engine.Assets().LoadFolder(assets.Data()).errors;
    for (auto& e : problems) e = (assets.Data() / e).string();
    // Services may not name the analytics service, so the two meet here.
    if (auto* assetService = engine.Assets().Find<services::AssetManagementSystem>("AssetManagementSystem"))
        assetService->SetReporter(engine.Assets().Find<monetization::AnalyticsSystem>("AnalyticsSystem"));
    // Nor may economy name the reporters: a chest prize credited at the start
    // (the game closed while it was open) is reported as the chest screen's is.
    if (auto* progress = engine.Assets().Find<economy::ProgressHandler>("ProgressHandler"))
        if (auto* sources = engine.Assets().Find<monetization::ResourceSourceEvents>("ResourceSourceEvents"))
            progress->onKeptRewardCredited += framework::Listener<const economy::ResourceReward&>(
                [sources](const economy::ResourceReward& reward) { sources->LogResourcesOnChestOpen(reward); });
    std::vector<std::string> sprites = engine::SpriteTable::Load(assets.SpriteTable(), engine::SpriteCatalog::Main());
    for (const auto& e : sprites) engine::LogError(e);
    Append(problems, std::move(sprites));
    // Without its catalogue the content loads nothing and the scenes keep
    // their built-in pictures: logged, not fatal.
    std::string catalogueError;
    if (!platform::AddressableLoader::Instance().LoadCatalog(assets.Addressables(), catalogueError))
        engine::LogError(catalogueError);
    SceneSettings settings;
    if (auto* loader = engine.Assets().Find<gameplay::LevelsLoader>("LevelsLoader")) {
        std::vector<std::string> levels = PrepareLevelSet(*loader, assets);
        for (const auto& e : levels) engine::LogError(e);
        Append(problems, std::move(levels));
        settings.levelSetFile = loader->levelsJson;
    }
    // The simulated leaderboard's names and countries lists live beside the data.
    for (auto* store : engine.Assets().FindAll<leaderboards::FakeLeaderboardCaching>()) {
        store->ResolveFiles(assets.root);
        std::vector<std::string> lists = store->CheckFiles();
        for (const auto& e : lists) engine::LogError(e);
        Append(problems, std::move(lists));
    }
    RegisterGameScenes(engine.Scenes(), settings);
    engine.Scenes().LoadScene(kLoadingSceneName, engine::LoadSceneMode::Single);
    Append(problems, TakeMissingSceneAssets());
    return problems;
}

bool ApplyBannerScript(const std::filesystem::path& assetsRoot) {
    platform::AdMediation& mediation = platform::AdMediation::Instance();
    const std::filesystem::path file = AssetFolder{assetsRoot}.BannerScript();
    if (std::optional<platform::MediationScript> script = platform::MediationScript::ReadFile(mediation.Script(), file.string())) {
        mediation.SetScript(*script);
        platform::HeaderBidding::Instance().SetScript(*script);
        return true;
    }
    engine::LogError("--banner: the banner script " + file.string() + " was not read; banners stay empty");
    return false;
}

void EnableDeveloperTools(engine::Engine& engine) {
    if (auto* on = engine.Assets().Find<framework::BoolVariable>(kDeveloperModeAsset)) on->SetValue(true);
    else engine::LogError(std::string("--developer: no variable \"") + kDeveloperModeAsset + "\" in the assets");
}

int RunGame(const LaunchOptions& options) {
    if (!options.dataDir.empty()) engine::Paths::SetDataFolder(options.dataDir);
    // The device's locale is the player's culture (numbers, casing); its
    // language picks the game's language on a first start.
    engine::Culture::SetCurrent(engine::DeviceLocale::LocaleName(engine::DeviceLocale::FromEnvironment()));
    const AssetFolder assets = options.assetsDir.empty() ? AssetFolder::Built() : AssetFolder{options.assetsDir};
    std::error_code ec;
    if (!std::filesystem::is_directory(assets.root, ec)) {
        std::fprintf(stderr, "vialmix: assets folder not found: %s\n", assets.root.c_str());
        return 1;
    }
    WireOutsideServices(assets);
    platform::LocalNotifications::Instance().SetLaunchIntent(options.notification);

    std::unique_ptr<engine::Backend> backend;
    engine::SdlBackend* sdl = nullptr;
    if (!options.headless) {
        engine::SdlSettings settings;
        settings.spritesFolder = assets.Sprites().string();
        settings.soundsFolder = assets.Sounds().string();
        settings.safeTop = options.insetTop;
        settings.safeBottom = options.insetBottom;
        settings.screenshotPath = options.screenshot;
        settings.screenshotFrames = options.screenshot.empty() ? -1 : std::max(options.frames, 1);
        std::string error;
        auto window = engine::SdlBackend::Create(settings, error);
        if (!window) {
            std::fprintf(stderr, "vialmix: cannot open a window (%s); --headless runs the game without one\n",
                         error.c_str());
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
            DrawDeviceStrips(*sdl);
        });
    if (engine.Headless() && (options.insetTop > 0 || options.insetBottom > 0)) {
        const engine::ScreenInfo screen = engine.Headless()->Screen();
        const float top = static_cast<float>(std::min(options.insetTop, screen.height));
        const float bottom = static_cast<float>(std::min(options.insetBottom, screen.height - static_cast<int>(top)));
        engine.Headless()->SetSafeArea({0.f, bottom, static_cast<float>(screen.width), screen.height - top - bottom});
    }
    std::vector<std::string> problems = StartGame(engine, assets.root);
    if (options.banner && !ApplyBannerScript(assets.root)) problems.push_back("--banner: no banner script");
    if (options.developer) EnableDeveloperTools(engine);
    SetDeveloperEventsFile(options.developer ? options.eventsFile : std::string());
    Shutdown::CatchTerminationSignals(engine.Loop());
    // The main scene is built frames later, when the loading screen lets it in.
    const int watching = engine.Loop().AddPhaseHandler(engine::Phase::EndOfFrame, [&](const engine::Time&) {
        Append(problems, TakeMissingSceneAssets());
        if (!problems.empty()) engine.Loop().RequestQuit();
    });

    int exitCode = 0;
    if (!problems.empty()) {
        // Nothing runs on broken assets.
    } else if (options.frames >= 0 || (!options.headless && !options.autoplay)) {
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
        const std::string failure = RunAutoplay(engine, options, problems);
        if (!failure.empty()) {
            std::fprintf(stderr, "vialmix: %s\n", failure.c_str());
            exitCode = 1;
        }
    }
    engine.Loop().RemovePhaseHandler(watching);
    if (!problems.empty()) {
        std::fprintf(stderr, "vialmix: the game cannot start; its assets in %s have %zu problem%s:\n",
                     assets.root.c_str(), problems.size(), problems.size() == 1 ? "" : "s");
        for (const auto& p : problems) std::fprintf(stderr, "  %s\n", p.c_str());
        exitCode = 1;
    }
    exitCode = Shutdown::Finish(engine, exitCode);
    // The mixer goes with the window; nothing may play through it afterwards.
    if (sdl) engine::AudioSystem::Main().SetDevice(nullptr);
    if (exitCode == 0)
        std::printf("Vialmix: ran %lld frames and stopped cleanly.\n",
                    static_cast<long long>(engine.GetTime().frameCount));
    return exitCode;
}

}  // namespace app
