#pragma once
// A web page the game opens in the browser, as data: OpenLink() opens `_link`
// through the checked opener (https page addresses only; anything else is
// refused with a logged error).

#include <string>

#include "engine/core/Asset.h"

namespace services {

class LinkOpener : public engine::Asset {
    VIALMIX_TYPE(LinkOpener, engine::Asset)
public:
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("_link", link);
    }
    // False when the address was refused.
    bool OpenLink() const;

    std::string link;
};

}  // namespace services
