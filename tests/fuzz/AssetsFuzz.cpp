// The JSON asset loader and the sprite table reader on any document: loading
// never throws or crashes, every error names the file it came from, and the
// sprite table's errors name it too. Assets of every registered type can be
// made, so each type's field list and load step meet the input. Input: a
// form byte (data assets or sprite table), then the document.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteTable.h"
#include "framework/runtime/Dispatcher.h"

namespace {

constexpr const char* kFile = "fuzz/input.json";

void CheckNamesTheFile(const std::string& error) {
    if (error.rfind(kFile, 0) != 0) fuzz::Fail("an error that does not name its file: " + error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Engine::Reset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const bool sprites = in.Pick(2) == 1;
    const std::string text = in.Rest();
    if (sprites) {
        engine::SpriteCatalog catalog;
        for (const auto& e : engine::SpriteTable::Read(text, kFile, catalog)) CheckNamesTheFile(e);
        return 0;
    }
    engine::AssetDatabase& assets = engine::Engine::Current().Assets();
    const engine::AssetLoadResult result = assets.LoadDocuments({{kFile, text}});
    for (const auto& e : result.errors) CheckNamesTheFile(e);
    for (const auto& w : result.warnings) CheckNamesTheFile(w);
    assets.Clear();
    framework::Dispatcher::ResetForTests();
    return 0;
}
