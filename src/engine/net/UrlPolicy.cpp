/*
 * Splits a URL with libcurl's URL parser and judges its scheme and host, so the decision rests on
 * parsed parts rather than text searches. CheckUrl returns at the first rule that fails, with its
 * reason; allowed turns true only after the last one.
 */
#include "engine/net/UrlPolicy.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {

namespace {
struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// Copies the part out because curl allocates it and curl_free must release it; an absent part
// comes back empty.
std::string Part(CURLU* u, CURLUPart what) {
    char* text = nullptr;
    if (curl_url_get(u, what, &text, 0) != CURLUE_OK || !text) return {};
    std::string out(text);
    curl_free(text);
    return out;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

UrlVerdict CheckUrl(std::string_view url) {
    UrlVerdict verdict;
    if (url.empty()) {
        verdict.reason = "empty URL";
        return verdict;
    }
    std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
    const std::string text(url);
    // No default scheme: "example.org/x" must not quietly become http.
    if (!u || curl_url_set(u.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        verdict.reason = "malformed URL";
        return verdict;
    }
    const std::string scheme = Lower(Part(u.get(), CURLUPART_SCHEME));
    const std::string host = Lower(Part(u.get(), CURLUPART_HOST));
    // Both flags are set before the checks, so a refusal below still reports them.
    verdict.https = scheme == "https";
    verdict.loopback = host == "127.0.0.1" || host == "[::1]" || host == "::1" || host == "localhost";
    if (scheme != "http" && scheme != "https") {
        verdict.reason = "scheme \"" + scheme + "\" is not allowed (only http and https)";
        return verdict;
    }
    if (host.empty()) {
        verdict.reason = "no host";
        return verdict;
    }
    if (scheme == "http" && !verdict.loopback) {
        verdict.reason = "plain http is allowed only to the loopback address";
        return verdict;
    }
    verdict.allowed = true;
    return verdict;
}

}  // namespace engine
