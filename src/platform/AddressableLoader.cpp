/*
 * Turns catalogue addresses into sprite names through polled operations. ReadCatalog fills the
 * address map, the three Async calls look an address up there, and each hands back an operation
 * whose step runs when something asks IsDone. A remote picture passes through the cache folder:
 * the download step writes it only after its size and hash match, and a load reads it back, hashes
 * it again and decodes it on another thread. Nothing chains download and load, so a caller
 * downloads first and releases each load handle at the end.
 */
#include "platform/AddressableLoader.h"

#include <future>

#include <nlohmann/json.hpp>

#include "engine/core/EngineLog.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/RuntimeSprites.h"
#include "engine/sdl/ImageDecoder.h"

namespace platform {

// A step returns true when it has called Finish, and it is then dropped together with what it
// captured, such as the request or the decoded picture. It is cleared here rather than inside the
// step, because a function object must not destroy itself while it runs. Later calls only report
// done_.
bool AddressableOperation::IsDone() {
    if (!done_ && step_ && step_(*this)) step_ = nullptr;
    return done_;
}

AddressableLoader& AddressableLoader::Instance() {
    static AddressableLoader loader;
    return loader;
}

bool AddressableLoader::ReadCatalog(std::string_view json, std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object() || !doc.contains("entries") || !doc["entries"].is_array()) {
        error = "the catalogue is not an object with an \"entries\" array";
        return false;
    }
    // Entries are gathered in a local map, so a fault in a later entry leaves entries_ untouched.
    std::map<std::string, Entry, std::less<>> read;
    int index = 0;
    for (const auto& e : doc["entries"]) {
        const std::string where = "entry " + std::to_string(index++);
        // Gives an empty string for a field that is absent or not a string. An entry that is not
        // an object contains no fields, so it is reported as having no address.
        auto text = [&](const char* field) -> std::string {
            return e.contains(field) && e[field].is_string() ? e[field].get<std::string>() : std::string();
        };
        Entry entry;
        entry.address = text("address");
        entry.sprite = text("sprite");
        entry.file = text("file");
        entry.sha256 = text("sha256");
        if (entry.address.empty()) {
            error = where + ": \"address\" is missing";
            return false;
        }
        // Equal emptiness means both fields are set or both are missing. With sprite "bg_ocean"
        // and no file the sides are false and true, so the entry passes.
        if (entry.sprite.empty() == entry.file.empty()) {
            error = where + " (" + entry.address + "): exactly one of \"sprite\" and \"file\" is needed";
            return false;
        }
        if (entry.Remote()) {
            // The name is appended to both the cache folder and the base URL, so it must not name
            // another folder. The test is for the two dots anywhere, so "a..b.png" is refused too.
            if (entry.file.find('/') != std::string::npos || entry.file.find("..") != std::string::npos) {
                error = where + " (" + entry.address + "): \"file\" must be a plain file name";
                return false;
            }
            // A zero, a negative number and a fraction such as 12.0 are all refused. The size
            // later serves as the body limit of the request and as the first cache check.
            if (!e.contains("size") || !e["size"].is_number_integer() || e["size"].get<long long>() <= 0) {
                error = where + " (" + entry.address + "): \"size\" must be a positive whole number";
                return false;
            }
            entry.size = e["size"].get<long long>();
            if (entry.sha256.size() != 64) {
                error = where + " (" + entry.address + "): \"sha256\" must be 64 hexadecimal digits";
                return false;
            }
        }
        // The last entry wins when an address appears twice. The move takes effect only in the
        // assignment, after the key has been read from the entry.
        read[entry.address] = std::move(entry);
    }
    // Replacing the map invalidates pointers that Find returned earlier, which is why the
    // operations below keep copies of their entry.
    entries_ = std::move(read);
    return true;
}

bool AddressableLoader::LoadCatalog(const std::filesystem::path& file, std::string& error) {
    const auto text = engine::Files::ReadAll(file);
    if (!text) {
        error = file.string() + ": cannot be read";
        return false;
    }
    if (ReadCatalog(*text, error)) return true;
    error = file.string() + ": " + error;
    return false;
}

const AddressableLoader::Entry* AddressableLoader::Find(std::string_view address) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto it = entries_.find(address);
    return it == entries_.end() ? nullptr : &it->second;
}

std::filesystem::path AddressableLoader::CacheFolder() const {
    return cacheFolder_.empty() ? engine::Paths::DataFolder() / kCacheFolderName : cacheFolder_;
}

std::filesystem::path AddressableLoader::CachedFile(const Entry& entry) const { return CacheFolder() / entry.file; }

// Answers whether the cached file can stand in for a download. The size is compared first because
// it is cheap; the whole file is read and hashed, on the calling thread, only when the size fits.
bool AddressableLoader::CachedAndVerified(const Entry& entry) const {
    std::error_code ec;
    const auto path = CachedFile(entry);
    // For a missing file file_size sets ec and returns its error value, so the entry counts as not
    // cached and nothing is thrown.
    if (static_cast<long long>(std::filesystem::file_size(path, ec)) != entry.size || ec) return false;
    const auto bytes = engine::Files::ReadAll(path);
    return bytes && engine::crypto::Sha256Hex(*bytes) == entry.sha256;
}

namespace {
// An operation that ends at its first step with `error` (empty: success).
AddressableHandle Ended(const std::string& address, std::string error, long long size = 0, std::string sprite = {}) {
    // The outcome is fixed now but applied in the first IsDone, so an early failure reaches the
    // caller the same way as real work does.
    auto op = std::make_shared<AddressableOperation>([error, size, sprite](AddressableOperation& o) {
        o.size_ = size;
        o.sprite_ = sprite;
        o.progress_ = 1.f;
        o.Finish(error);
        return true;
    });
    op->address_ = address;
    return op;
}
}  // namespace

// For a remote entry of 12345 bytes the answer is 12345 until a matching file is in the cache,
// then 0. A local sprite gives 0 as well.
AddressableHandle AddressableLoader::GetDownloadSizeAsync(const std::string& address) {
    calls_.push_back("size " + address);
    const Entry* entry = Find(address);
    if (!entry) return Ended(address, "no catalogue entry for \"" + address + "\"");
    if (failSizeQuery) return Ended(address, "the download size of \"" + address + "\" could not be read");
    const long long size = entry->Remote() && !CachedAndVerified(*entry) ? entry->size : 0;
    return Ended(address, {}, size);
}

AddressableHandle AddressableLoader::DownloadDependenciesAsync(const std::string& address) {
    calls_.push_back("download " + address);
    const Entry* found = Find(address);
    if (!found) return Ended(address, "no catalogue entry for \"" + address + "\"");
    // The cache is checked before the switches and the base URL, so a picture already downloaded
    // succeeds even while offline.
    if (!found->Remote() || CachedAndVerified(*found)) return Ended(address, {});
    if (failDownload) return Ended(address, "the download of \"" + address + "\" failed");
    if (offline) return Ended(address, "no connection");
    if (baseUrl_.empty()) return Ended(address, "remote assets are off: the base URL setting is empty");
    // The entry is copied because the step may run after the catalogue has been replaced.
    const Entry entry = *found;
    auto request = engine::HttpRequest::Create(baseUrl_ + "/" + entry.file);
    request->SetMaxBodyBytes(static_cast<std::size_t>(entry.size));
    request->Send();
    const std::filesystem::path target = CachedFile(entry);
    // The operation reaches its step as a parameter. Capturing its own shared pointer instead
    // would make a cycle that lasts until the step is dropped.
    auto op = std::make_shared<AddressableOperation>([request, entry, target](AddressableOperation& o) {
        if (!request->IsDone()) return false;
        if (request->Result() != engine::HttpResult::Success) {
            o.Finish("the download of " + request->Url() + " failed: " + request->Error());
        } else if (static_cast<long long>(request->Body().size()) != entry.size) {
            o.Finish("the download of " + request->Url() + " has " + std::to_string(request->Body().size()) +
                     " bytes, the catalogue says " + std::to_string(entry.size));
        } else if (engine::crypto::Sha256Hex(request->Body()) != entry.sha256) {
            o.Finish("the download of " + request->Url() + " does not match the catalogue's SHA-256");
        } else {
            // The target is written only once size and hash have matched, so a bad body never
            // replaces a cached file.
            std::string error;
            if (engine::Files::WriteAtomic(target, request->Body(), &error)) {
                o.progress_ = 1.f;
                o.Finish();
            } else {
                o.Finish(error);
            }
        }
        return true;
    });
    op->address_ = address;
    return op;
}

AddressableHandle AddressableLoader::LoadAssetAsync(const std::string& address) {
    calls_.push_back("load " + address);
    // Counted before anything can fail, so a failed load also needs its Release to bring the count
    // back down.
    ++openHandles_;
    const Entry* found = Find(address);
    if (!found) return Ended(address, "no catalogue entry for \"" + address + "\"");
    if (failLoad) return Ended(address, "the load of \"" + address + "\" failed");
    if (!found->Remote()) return Ended(address, {}, 0, found->sprite);
    const Entry entry = *found;
    const std::filesystem::path path = CachedFile(entry);
    // Reading, checking and decoding stay off the main thread; only the
    // hand-over to the sprite store happens in the frame pass.
    auto decoded = std::make_shared<std::future<std::pair<engine::DecodedImage, std::string>>>(
        std::async(std::launch::async, [path, entry] {
            // The second member carries the error, and empty means the picture is usable. The task
            // touches only its copies of path and entry, so the loader may change meanwhile.
            std::pair<engine::DecodedImage, std::string> out;
            const auto bytes = engine::Files::ReadAll(path);
            if (!bytes) {
                out.second = "\"" + entry.address + "\" is not downloaded";
            } else if (engine::crypto::Sha256Hex(*bytes) != entry.sha256) {
                out.second = "the cached file of \"" + entry.address + "\" does not match the catalogue";
            } else {
                out.first = engine::ImageDecoder::DecodeBytes(*bytes, &out.second);
            }
            return out;
        }));
    // The future sits behind a shared pointer because std::function needs a copyable callable and
    // a future is not one. Dropping the operation early blocks until the task ends, as the last
    // future from std::async does.
    auto op = std::make_shared<AddressableOperation>([decoded, address](AddressableOperation& o) {
        // A zero wait only asks whether the task has finished, so a frame never stalls on
        // decoding.
        if (decoded->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        auto [image, error] = decoded->get();
        // A handle released while its picture was still decoding must not register it, since
        // Release has already run and nothing would drop the sprite afterwards.
        if (error.empty() && !o.released_ && !engine::RuntimeSprites::Main().Register(address, std::move(image)))
            error = "\"" + address + "\" decoded to an empty picture";
        if (error.empty()) o.sprite_ = address;
        o.Finish(error);
        return true;
    });
    op->address_ = address;
    return op;
}

void AddressableLoader::Release(const AddressableHandle& handle) {
    // The flag makes a second release do nothing, so the count falls once per handle.
    if (!handle || handle->released_) return;
    handle->released_ = true;
    calls_.push_back("release " + handle->Address());
    --openHandles_;
    const Entry* entry = Find(handle->Address());
    // Only remote entries were registered under their address; a local one names a built-in sprite
    // that has to stay.
    if (entry && entry->Remote()) engine::RuntimeSprites::Main().Release(handle->Address());
}

void AddressableLoader::ResetForTests() {
    entries_.clear();
    baseUrl_.clear();
    cacheFolder_.clear();
    openHandles_ = 0;
    calls_.clear();
    failSizeQuery = failDownload = failLoad = offline = false;
}

}  // namespace platform
