#pragma once
// Where the asset manager reports its loads and downloads. The analytics
// service implements it; until it is wired, reports are dropped.

#include <string>

namespace services {

class IAssetLoadReporter {
public:
    virtual ~IAssetLoadReporter() = default;
    // "addressables_load": after an asset load, successful or not.
    virtual void LogAddressableLoad(bool success, const std::string& path) = 0;
    // "addressables_download": after a dependency download, successful or not.
    virtual void LogAddressableDownload(bool success, const std::string& path) = 0;
};

}  // namespace services
