/*
 * Walks the list from getifaddrs up to the first match; a failed query reads as no network.
 */
#include "engine/net/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {

bool AnyNetworkInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // Entries without an address carry null here.
        if (!i->ifa_addr) continue;
        up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

}  // namespace engine
