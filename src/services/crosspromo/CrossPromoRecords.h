#pragma once
// The cross-promotion feed and cache as stored and remotely configured (field
// names are the JSON keys):
//   feed:  {"bannerData": [<DownloadData>...], "videoData": [<DownloadData>...]}
//          DownloadData: {"project_id", "link", "resolution": {"x", "y"},
//                         "store_link_ios", "store_link_android"}
//   cache: {"cachedFiles": [{"id": "<GUID>", "downloadData": <DownloadData>, "type": 0|1}]}
// A cached file lives in the data folder's "cpcache" as its id plus ".png"
// (Image) or ".mp4" (Video).

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace services {

struct Vector2Int {
    int x = 0;
    int y = 0;
    friend bool operator==(const Vector2Int&, const Vector2Int&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Vector2Int, x, y)

struct DownloadData {
    std::string project_id;
    std::string link;
    Vector2Int resolution;
    std::string store_link_ios;
    std::string store_link_android;

    const std::string& GetStoreLink() const { return store_link_android; }
    friend bool operator==(const DownloadData&, const DownloadData&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DownloadData, project_id, link, resolution, store_link_ios,
                                                store_link_android)

struct CrossPromoFeed {
    std::vector<DownloadData> bannerData;
    std::vector<DownloadData> videoData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CrossPromoFeed, bannerData, videoData)

enum class CachedFileType : int { Video = 0, Image = 1 };

struct CrossPromoCachedFile {
    static constexpr const char* kFolderName = "cpcache";

    std::string id;
    DownloadData downloadData;
    CachedFileType type = CachedFileType::Video;

    static std::filesystem::path Folder();
    static const char* Extension(CachedFileType type) { return type == CachedFileType::Image ? ".png" : ".mp4"; }
    std::filesystem::path GetPath() const { return Folder() / (id + Extension(type)); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CrossPromoCachedFile, id, downloadData, type)

struct CrossPromoCacheData {
    std::vector<CrossPromoCachedFile> cachedFiles;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CrossPromoCacheData, cachedFiles)

// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in hexadecimal digits.
bool IsGuid(const std::string& text);
std::string NewGuid();

}  // namespace services
