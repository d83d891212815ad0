#pragma once
// The audio service's pool of audio sources: the service initialises it with
// extendAmount under the sources' parent when it starts, takes sources with
// GetObject and gives them back with InsertObject (which deactivates them,
// silencing them). Initialized() tells whether it has been filled.

#include "framework/runtime/AudioSourceComponent.h"
#include "framework/runtime/ComponentPool.h"

namespace framework {

class AudioSourcePool : public ComponentPool<AudioSourceComponent> {
    using Base = ComponentPool<AudioSourceComponent>;
    VIALMIX_TYPE(AudioSourcePool, Base)
public:
    AudioSourcePool() = default;
};

}  // namespace framework
