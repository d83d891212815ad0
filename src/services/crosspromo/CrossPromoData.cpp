/*
 * Brings feed entries into the cache one by one. DownloadFeed lists banners, then videos, and
 * awaits DownloadData for each link not yet recorded; that routine checks the link, fetches it,
 * test-decodes images, writes the file and finally records it. Within DownloadData an `error` text
 * carries the outcome: the later steps run only while it is empty, and it is logged at the end.
 * `downloadQueue` holds the links in flight, so one link is not fetched twice at the same time.
 */
#include "services/crosspromo/CrossPromoData.h"

#include <algorithm>
#include <future>

#include "engine/io/Files.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/UrlPolicy.h"
#include "engine/sdl/ImageDecoder.h"
#include "framework/runtime/Log.h"

namespace services {

VIALMIX_REGISTER_TYPE(CrossPromoData);

void CrossPromoData::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_crossPromoFeed", crossPromoFeed);
    v.Field("_cacheData", cacheData);
    v.Field("Updated", Updated);
}

std::string CrossPromoData::RefuseLink(std::string_view link) {
    const engine::UrlVerdict verdict = engine::CheckUrl(link);
    if (!verdict.allowed) return "the link \"" + std::string(link) + "\" is refused: " + verdict.reason;
    // Plain http passes only for a loopback host; an allowed verdict alone is not enough.
    if (!verdict.https && !verdict.loopback) return "the link \"" + std::string(link) + "\" is not https";
    return {};
}

bool CrossPromoData::IsCached(const std::string& link) const {
    if (!cacheData || !cacheData->Value()) return false;
    const auto& files = cacheData->Value()->cachedFiles;
    // Links are compared as exact text, so the same file under a changed link counts as new.
    return std::any_of(files.begin(), files.end(), [&](const auto& f) { return f.downloadData.link == link; });
}

void CrossPromoData::DropBrokenCacheEntries() {
    if (!cacheData || !cacheData->Value()) return;
    // The edit is made on a copy that is set as a whole, so a holder of the old record keeps an
    // unchanged list. If nothing was dropped, the variable is not set at all.
    auto next = std::make_shared<CrossPromoCacheData>(*cacheData->Value());
    const std::size_t before = next->cachedFiles.size();
    std::erase_if(next->cachedFiles, [](const CrossPromoCachedFile& f) {
        std::error_code ec;
        // The id is checked first, so a path is built only from a well-formed GUID. The error_code
        // overload makes a file system error count as a missing file instead of throwing.
        if (IsGuid(f.id) && std::filesystem::is_regular_file(f.GetPath(), ec)) return false;
        framework::Log::Warning("Cross-promotion cache entry \"" + f.id + "\" dropped: " +
                                (IsGuid(f.id) ? "its file is missing" : "its id is not a GUID"));
        return true;
    });
    if (next->cachedFiles.size() != before) cacheData->SetValue(next);
}

engine::Routine CrossPromoData::DownloadFeed() {
    // A call made while a feed run is under way ends at once and does not wait for that run.
    if (feedRunning_ || !crossPromoFeed) co_return;
    feedRunning_ = true;
    // The feed is copied, so a configuration change during the awaits below does not disturb this
    // run.
    const CrossPromoFeed feed = crossPromoFeed->Feed();
    struct Item {
        services::DownloadData data;
        CachedFileType type;
    };
    std::vector<Item> items;
    for (const auto& d : feed.bannerData) items.push_back({d, CachedFileType::Image});
    for (const auto& d : feed.videoData) items.push_back({d, CachedFileType::Video});
    for (const Item& item : items) {
        // Checked just before each download, not when the list is built: a link that appears twice
        // in the feed is skipped the second time if the first download was recorded.
        if (IsCached(item.data.link)) continue;
        engine::Routine one = DownloadData(item.data, item.type);
        co_await std::move(one);
    }
    feedRunning_ = false;
}

engine::Routine CrossPromoData::DownloadData(services::DownloadData data, CachedFileType type) {
    // A link already in flight ends this call at once, without waiting for the other download.
    // This exit and the refusal below come before the link is queued, so they have nothing to take
    // out again.
    if (std::find(downloadQueue.begin(), downloadQueue.end(), data.link) != downloadQueue.end()) co_return;
    if (const std::string refused = RefuseLink(data.link); !refused.empty()) {
        framework::Log::Error(std::string(kDownloadFailedMessage) + refused);
        co_return;
    }
    downloadQueue.push_back(data.link);
    auto request = engine::HttpRequest::Create(data.link);
    // The cap follows the type: 2,097,152 bytes for an image, 20,971,520 for a video.
    request->SetMaxBodyBytes(type == CachedFileType::Image ? kMaxImageBytes : kMaxVideoBytes);
    request->Send();
    co_await *request;
    std::string error;
    if (request->Result() != engine::HttpResult::Success) error = request->Error();
    // Videos skip this check and are stored as received.
    if (error.empty() && type == CachedFileType::Image) {
        // A picture that does not decode is not cached; decoding may take
        // longer than a frame, so it runs on a worker.
        auto decoded = std::make_shared<std::future<std::string>>(std::async(std::launch::async, [request] {
            // The worker shares ownership of the request, which keeps the body alive while it is
            // being decoded.
            std::string why;
            engine::ImageDecoder::DecodeBytes(request->Body(), &why);
            return why;
        }));
        auto ready = engine::WaitUntil(
            [decoded] { return decoded->wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        co_await ready;
        // The wait above ended only once the result was ready, so this does not block the main
        // thread.
        error = decoded->get();
    }
    if (error.empty()) {
        CrossPromoCachedFile file;
        file.id = NewGuid();
        file.downloadData = data;
        file.type = type;
        const auto path = file.GetPath();
        auto temporary = path;
        temporary += ".part";
        std::error_code ec;
        // Nothing more is done when the write fails: its reason is passed out through `error` and
        // logged below.
        if (!engine::Files::WriteAtomic(temporary, request->Body(), &error)) {
        } else if (std::filesystem::rename(temporary, path, ec); ec) {
            error = "cannot rename " + temporary.string() + ": " + ec.message();
            std::filesystem::remove(temporary, ec);
        } else if (cacheData) {
            auto next = std::make_shared<CrossPromoCacheData>(cacheData->Value() ? *cacheData->Value()
                                                                                  : CrossPromoCacheData{});
            next->cachedFiles.push_back(std::move(file));
            cacheData->SetValue(next);
        }
    }
    if (!error.empty()) framework::Log::Error(std::string(kDownloadFailedMessage) + error);
    // Success and failure both come through here, so a failed link can be tried again later.
    std::erase(downloadQueue, data.link);
}

}  // namespace services
