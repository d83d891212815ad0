#include "framework/storage/SaveFileLibrary.h"

namespace framework {

namespace {
class NoSaveFiles : public SaveFileLibrary {
public:
    bool FileExists(const SaveFileSettings&) const override { return false; }
    bool KeyExists(std::string_view, const SaveFileSettings&) const override { return false; }
    std::optional<std::string> Load(std::string_view, const SaveFileSettings&) const override { return std::nullopt; }
};

// Built on first use, so it is ready however early it is called. The pointer is never null, which
// lets Current() dereference it unchecked.
std::shared_ptr<SaveFileLibrary>& Installed() {
    static std::shared_ptr<SaveFileLibrary> library = std::make_shared<NoSaveFiles>();
    return library;
}
}  // namespace

SaveFileLibrary& SaveFileLibrary::Current() { return *Installed(); }

void SaveFileLibrary::Install(std::shared_ptr<SaveFileLibrary> library) {
    // The old library may be destroyed here, so do not keep a reference from Current() across this
    // call.
    Installed() = library ? std::move(library) : std::make_shared<NoSaveFiles>();
}

}  // namespace framework
