#pragma once
// Stand-in for the platform's addressable asset loader. A catalogue maps
// addresses to sprites:
//   {"entries": [
//     {"address": "Backgrounds/1[1]", "sprite": "bg_ocean"},                  local: a built-in sprite
//     {"address": "Backgrounds/2[1]", "file": "bg_night.png",
//      "size": 12345, "sha256": "<lower-case hex>"}]}                         remote: a downloaded picture
// Remote files are fetched through the HTTP object from the base URL (a
// setting; empty: every remote download fails, logged) into the cache folder
// (the data folder's "addressables" unless set), and a file counts as
// downloaded only when its size and SHA-256 match the catalogue. Loading a
// remote address decodes its file off the main thread and registers the
// picture as the run-time sprite named by the address; releasing the load's
// handle drops it again.
//
// Every call returns an operation, awaited in a routine (`co_await *op`);
// operations end on the main thread, in the first frame pass after their work
// is done, never inside the call. Calls are recorded for tests. Main thread.
//
// Test switches: fail the next size queries, downloads or loads, or be
// offline (downloads fail).

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace platform {

class AddressableOperation {
public:
    explicit AddressableOperation(std::function<bool(AddressableOperation&)> step) : step_(std::move(step)) {}

    // Runs the pending step once; true once the operation has ended.
    bool IsDone();
    bool Succeeded() const { return done_ && error_.empty(); }
    // Why it failed; empty while running and on success.
    const std::string& Error() const { return error_; }
    // Fraction of a download received, 0 to 1.
    float PercentComplete() const { return progress_; }
    // A size query's answer: the bytes still to download (0: nothing).
    long long DownloadSize() const { return size_; }
    // A load's result: the sprite name of the asset; empty after a failure.
    const std::string& Sprite() const { return sprite_; }
    const std::string& Address() const { return address_; }

    // The scheduler keeps a pointer to `done`, so the awaiter owns it.
    struct Awaiter {
        std::function<bool()> done;
        bool await_ready() const { return done(); }
        bool await_suspend(engine::detail::RoutineCoroutine self) {
            return engine::detail::SuspendPredicate(self.promise(), done);
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() {
        return Awaiter{[this] { return IsDone(); }};
    }

    // Set by the loader's steps.
    void Finish(std::string error = {}) {
        done_ = true;
        error_ = std::move(error);
        if (!error_.empty()) sprite_.clear();
    }
    std::string address_;
    std::string sprite_;
    long long size_ = 0;
    float progress_ = 0.f;
    bool released_ = false;

private:
    std::function<bool(AddressableOperation&)> step_;
    bool done_ = false;
    std::string error_;
};

using AddressableHandle = std::shared_ptr<AddressableOperation>;

class AddressableLoader {
public:
    static constexpr const char* kCacheFolderName = "addressables";

    static AddressableLoader& Instance();

    struct Entry {
        std::string address;
        std::string sprite;  // local: a built-in sprite
        std::string file;    // remote: the file's name under the base URL and in the cache
        long long size = 0;
        std::string sha256;
        bool Remote() const { return !file.empty(); }
    };

    // Replaces the catalogue; false with `error` naming the entry and field at
    // the first problem (the catalogue is then left as it was).
    bool ReadCatalog(std::string_view json, std::string& error);
    bool LoadCatalog(const std::filesystem::path& file, std::string& error);
    const Entry* Find(std::string_view address) const;

    void SetBaseUrl(std::string url) { baseUrl_ = std::move(url); }
    const std::string& BaseUrl() const { return baseUrl_; }
    // Empty: the data folder's "addressables".
    void SetCacheFolder(std::filesystem::path folder) { cacheFolder_ = std::move(folder); }
    std::filesystem::path CacheFolder() const;
    // The cached file of a remote entry.
    std::filesystem::path CachedFile(const Entry& entry) const;

    AddressableHandle GetDownloadSizeAsync(const std::string& address);
    AddressableHandle DownloadDependenciesAsync(const std::string& address);
    AddressableHandle LoadAssetAsync(const std::string& address);
    // Ends a load's handle: its run-time sprite is dropped. Twice is harmless.
    void Release(const AddressableHandle& handle);
    // Load handles not yet released.
    int OpenHandles() const { return openHandles_; }

    // Test switches.
    bool failSizeQuery = false;
    bool failDownload = false;
    bool failLoad = false;
    bool offline = false;

    // "size <address>", "download <address>", "load <address>", "release <address>".
    const std::vector<std::string>& Calls() const { return calls_; }
    // Back to an empty catalogue, no switches, no record; base URL and cache folder cleared.
    void ResetForTests();

private:
    bool CachedAndVerified(const Entry& entry) const;

    std::map<std::string, Entry, std::less<>> entries_;
    std::string baseUrl_;
    std::filesystem::path cacheFolder_;
    int openHandles_ = 0;
    std::vector<std::string> calls_;
};

}  // namespace platform
