// The remote-configuration document reader on any document, as far as the
// game's variables: the stand-in client reads it (a document that is not a
// JSON object is refused and the values kept), every value answers each typed
// read, and every remote-configurable asset of the game's data syncs from it
// (a value its reader rejects is logged and skipped, never thrown). Input:
// the document.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "framework/events/BoolEvent.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/variables/IConfigurable.h"
#include "gameplay/level/LevelsConfigurable.h"
#include "platform/RemoteConfigClient.h"

namespace {

std::filesystem::path Document() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vialmix-fuzz-remote-" + std::to_string(getpid()) + ".json");
    return path;
}

framework::BoolEvent* fetched = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Engine& e = engine::Engine::Reset();
    const auto loaded = e.Assets().LoadFolder(std::filesystem::path(VIALMIX_SOURCE_DIR) / "assets" / "data");
    if (!loaded.Ok()) fuzz::Fail("the game's data does not load: " + loaded.errors.front());
    fetched = e.Assets().Create<framework::BoolEvent>("fuzz fetch");
    for (engine::Asset* asset : e.Assets().FindAll<engine::Asset>())
        if (auto* c = dynamic_cast<framework::IConfigurable*>(asset)) c->SetOnFetch(fetched);
    if (auto* levels = e.Assets().Find<gameplay::LevelsConfigurable>("LevelsConfigurable")) {
        levels->onFetch = fetched;
        levels->Enable();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const std::string text = in.Rest();
    std::ofstream(Document(), std::ios::binary | std::ios::trunc) << text;
    platform::RemoteConfigClient& client = platform::RemoteConfigClient::Instance();
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    const bool object = !doc.is_discarded() && doc.is_object();
    if (client.LoadDocument(Document()) != object) fuzz::Fail("the client and the JSON reader disagree on a document");
    if (object) {
        for (const auto& [key, value] : doc.items()) {
            client.GetValue(key);
            client.GetInt64(key);
            client.GetBool(key);
            client.GetDouble(key);
        }
    }
    fetched->Invoke(true);
    framework::Dispatcher::ResetForTests();
    return 0;
}
