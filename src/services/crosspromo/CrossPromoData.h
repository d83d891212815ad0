#pragma once
// The cross-promotion feed, the cache record and the files behind it.
// DownloadFeed downloads, one at a time, each feed entry that no cached file
// matches by link, and records it.
//
// The feed is remote input, so before anything lands in the cache:
// - links are https only (plain http only to this machine's loopback names);
// - a file is capped (kMaxImageBytes, kMaxVideoBytes) and an image must
//   decode as a picture;
// - the bytes go to a temporary name, are renamed to the cached name and only
//   then recorded, so a crash never leaves a record without its file.
// A failed download logs kDownloadFailedMessage and leaves the record as it was.
// Main thread; decoding a downloaded image runs on a worker.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"
#include "services/crosspromo/CrossPromoVariables.h"

namespace services {

class CrossPromoData : public engine::Asset {
    VIALMIX_TYPE(CrossPromoData, engine::Asset)
public:
    static constexpr std::size_t kMaxImageBytes = 2u * 1024u * 1024u;
    static constexpr std::size_t kMaxVideoBytes = 20u * 1024u * 1024u;
    static constexpr std::string_view kDownloadFailedMessage = "Could not download and save the file. Error: ";

    // Data: "_crossPromoFeed", "_cacheData", "Updated".
    void Fields(engine::FieldVisitor& v) override;

    // Downloads every feed entry not cached yet, one after the other.
    engine::Routine DownloadFeed();
    engine::Routine DownloadData(DownloadData data, CachedFileType type);

    // Whether some cached file came from this link.
    bool IsCached(const std::string& link) const;
    // Drops cache entries whose id is not a GUID or whose file is missing (logged).
    void DropBrokenCacheEntries();
    // Why a link may not be fetched; empty when it may.
    static std::string RefuseLink(std::string_view link);

    CrossPromoFeedVariable_Configurable* crossPromoFeed = nullptr;
    CrossPromoCacheDataVariable* cacheData = nullptr;
    bool Updated = false;  // not read
    std::vector<std::string> downloadQueue;

private:
    bool feedRunning_ = false;
};

}  // namespace services
