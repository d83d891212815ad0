#pragma once
// What a desktop can say about having a network: an interface other than
// loopback is up and has an address.

namespace engine {

bool AnyNetworkInterfaceUp();

}  // namespace engine
