#pragma once
// Which addresses the game may fetch. Hosts and URLs come from settings and
// remote configuration, so the rule is checked on every request and on every
// redirect hop: only http and https; plain http only to this machine's
// loopback names (127.0.0.1, ::1, localhost), everything else over https.

#include <string>
#include <string_view>

namespace engine {

struct UrlVerdict {
    bool allowed = false;
    std::string reason;  // why not, for the log; empty when allowed
    bool loopback = false;
    bool https = false;
};

UrlVerdict CheckUrl(std::string_view url);

}  // namespace engine
