// A language change re-applying 300 enabled localised texts in one frame:
// each looks its key up in the new language's table, applies its text case
// and checks its font. Goal: under 2 ms for the frame. The floor is the same
// frame with no language change, measured in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/gui/Text.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/systems/ZamrockGameConfig_Localization.h"
#include "services/localization/LanguageVariable.h"
#include "services/localization/LocalizationSystem.h"
#include "services/localization/LocalizedText.h"

namespace {

using framework::Language;
// Times single frames over a scene of localised texts, with and without a new language set just
// before the frame. Setup resets the engine, loads the data assets, initialises the localisation
// system and creates the texts, all before the timed loop. Both benchmarks share that Setup and
// the same one-frame step, so the gap between their figures is the cost of the change. Each resets
// the engine again when it ends.
constexpr int kTexts = 300;

struct Setup {
    services::LocalizationSystem* system = nullptr;
    services::LanguageVariable* language = nullptr;

    Setup() {
        engine::Engine& e = engine::Engine::Reset();
        e.Scenes().CreateScene("bench");
        framework::Dispatcher::ResetForTests();
        engine::NewObject("dispatcher")->AddComponent<framework::Dispatcher>();
        e.Assets().LoadFolder(std::filesystem::path(VIALMIX_SOURCE_DIR) / "assets" / "data");
        system = e.Assets().Find<services::LocalizationSystem>("LocalizationSystem");
        language = e.Assets().Find<services::LanguageVariable>("Settings_Language");
        system->firstGame = nullptr;
        system->Initialize();
        auto* config = e.Assets().Find<framework::ZamrockGameConfig_Localization>("GameConfig_Localization");
        std::vector<std::string> keys;
        for (const auto& [key, text] : *config->Table(Language::English))
            if (key != "time_format") keys.push_back(key);
        const services::LocalizationSystem::TextCase cases[] = {services::LocalizationSystem::TextCase::AsIs,
                                                                services::LocalizationSystem::TextCase::UPPERCASE,
                                                                services::LocalizationSystem::TextCase::TitleCase};
        for (int i = 0; i < kTexts; ++i) {
            engine::SceneObject* o = engine::NewObject("text" + std::to_string(i));
            // Kept inactive while the components are added, so LocalizedText has its system and
            // text case set before the object is switched on.
            o->SetActive(false);
            auto* t = o->AddComponent<engine::Text>();
            // The text starts out as its key. Keys repeat once the table runs out: with 120 keys,
            // text 125 would take key 5. The English table must hold at least one key besides
            // time_format, or this divides by zero.
            t->text = keys[static_cast<std::size_t>(i) % keys.size()];
            auto* l = o->AddComponent<services::LocalizedText>();
            l->localizationSystem = system;
            // Texts 0, 1 and 2 get AsIs, UPPERCASE and TitleCase, then the cycle repeats, giving
            // 100 texts of each case.
            l->textCase = cases[i % 3];
            o->SetActive(true);
        }
        // Lets the new objects go through their first frames here, outside the timed loop.
        e.Loop().RunFrames(2);
    }
};

void BM_FrameWithoutLanguageChange(benchmark::State& state) {
    Setup s;
    for (auto _ : state) engine::Engine::Current().Loop().RunFrames(1);
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameWithoutLanguageChange)->Unit(benchmark::kMicrosecond);

void BM_LanguageChangeReapplies300Texts(benchmark::State& state) {
    Setup s;
    bool russian = false;
    for (auto _ : state) {
        // Alternates Russian, German, Russian and so on, so no iteration sets the language that
        // the one before it set.
        russian = !russian;
        s.language->SetValue(russian ? Language::Russian : Language::German);
        engine::Engine::Current().Loop().RunFrames(1);
    }
    state.counters["texts"] = kTexts;
    engine::Engine::Reset();
}
BENCHMARK(BM_LanguageChangeReapplies300Texts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
