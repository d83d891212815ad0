/*
 * Checks how the loader takes in a catalogue of local sprites and downloadable files, and how a
 * download fails when it cannot start. ReadCatalog replaces the entries in one go or refuses the
 * text and fills in an error; a download returns an operation that holds its own result and error.
 * The two tests are tables of cases, and a case gets a fresh loader so that no catalogue or switch
 * carries over.
 */
#include <gtest/gtest.h>

#include "platform/AddressableLoader.h"

namespace platform {
namespace {

// A SHA-256 in hex is 64 characters long; the "short hash" case has 2 and is refused.
const std::string kSha(64, 'a');

TEST(AddressableLoader, ACatalogueWithAProblemIsRefusedWholeNamingTheEntry) {
    struct Case {
        const char* name;
        std::string json;
        const char* error;  // empty: accepted
    };
    const Case cases[] = {
        {"local and remote", R"({"entries": [{"address": "a", "sprite": "bg"},
            {"address": "b", "file": "b.png", "size": 10, "sha256": ")" + kSha + R"("}]})", ""},
        {"not JSON", "{", "\"entries\" array"},
        {"no address", R"({"entries": [{"sprite": "bg"}]})", "entry 0: \"address\" is missing"},
        {"sprite and file", R"({"entries": [{"address": "a", "sprite": "bg", "file": "x.png"}]})", "exactly one"},
        {"a path for a file", R"({"entries": [{"address": "a", "file": "../x.png", "size": 1, "sha256": ")" + kSha +
                                   R"("}]})", "plain file name"},
        {"no size", R"({"entries": [{"address": "a", "file": "x.png", "sha256": ")" + kSha + R"("}]})", "\"size\""},
        {"short hash", R"({"entries": [{"address": "a", "file": "x.png", "size": 1, "sha256": "ab"}]})", "\"sha256\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddressableLoader loader;
        std::string error;
        // Loads a good catalogue first, so that a refusal can be told from an emptied loader:
        // "kept" has to survive a refusal and has to be gone after a success.
        ASSERT_TRUE(loader.ReadCatalog(R"({"entries": [{"address": "kept", "sprite": "bg"}]})", error));
        const bool ok = loader.ReadCatalog(c.json, error);
        EXPECT_EQ(ok, std::string(c.error).empty());
        if (!ok) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_NE(loader.Find("kept"), nullptr) << "the catalogue before stays";
        } else {
            EXPECT_EQ(loader.Find("kept"), nullptr);
            // An entry with a file is remote; one with a sprite is local.
            EXPECT_TRUE(loader.Find("b")->Remote());
        }
    }
}

TEST(AddressableLoader, RemoteDownloadsFailWithoutABaseUrlOrWhenSwitchedOff) {
    struct Case {
        const char* name;
        bool offline, failDownload;
        std::string baseUrl;
        const char* error;
    };
    // The last two cases have a base URL set, so the empty setting cannot be the reason they fail.
    const Case cases[] = {
        {"the shipped empty setting", false, false, "", "base URL setting is empty"},
        {"offline", true, false, "http://127.0.0.1:1", "no connection"},
        {"the download switch", false, true, "http://127.0.0.1:1", "failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddressableLoader loader;
        std::string error;
        ASSERT_TRUE(loader.ReadCatalog(R"({"entries": [{"address": "b", "file": "b.png", "size": 10, "sha256": ")" +
                                           kSha + R"("}]})",
                                       error));
        // A folder the test does not create, so that no cached copy of b.png stands in for the
        // download.
        loader.SetCacheFolder(std::filesystem::temp_directory_path() / "vialmix-no-such-cache");
        loader.SetBaseUrl(c.baseUrl);
        loader.offline = c.offline;
        loader.failDownload = c.failDownload;
        auto op = loader.DownloadDependenciesAsync("b");
        EXPECT_FALSE(op->Succeeded()) << "not done inside the call";
        // Nothing is polled or awaited first: these failures need no network traffic.
        ASSERT_TRUE(op->IsDone());
        EXPECT_NE(op->Error().find(c.error), std::string::npos) << op->Error();
    }
}

}  // namespace
}  // namespace platform
