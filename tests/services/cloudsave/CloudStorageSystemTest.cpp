// The cloud save's service shell: it starts at once, and marking a variable
// it does not synchronise is an error, never a silent success.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "framework/runtime/LogCapture.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/StringVariable.h"
#include "services/cloudsave/AuthSystem.h"
#include "services/cloudsave/CloudStorageSystem.h"
#include "services/cloudsave/FirebaseDependeciesFixer.h"

namespace services {
namespace {

// Resets the engine on both sides of each test, so nothing held by the current engine passes from
// one case to the next.
class CloudStorageSystemTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    // Counts matching lines, not matches: each comparison adds 0 or 1, so a line that holds the
    // text twice still counts once.
    static int Lines(const std::vector<std::string>& lines, const std::string& part) {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
};

TEST_F(CloudStorageSystemTest, TheServicesReportInitialisedAsSoonAsStarted) {
    CloudStorageSystem storage("CloudStorageSystem");
    AuthSystem auth("AuthSystem");
    FirebaseDependeciesFixer fixer("FirebaseDependeciesFixer");
    // The casts give the braced list a single element type; three different pointer types could
    // not form one.
    for (framework::ZamrockSystem* s : {static_cast<framework::ZamrockSystem*>(&storage),
                                        static_cast<framework::ZamrockSystem*>(&auth),
                                        static_cast<framework::ZamrockSystem*>(&fixer)}) {
        SCOPED_TRACE(s->Name());
        EXPECT_FALSE(s->Initialized());
        s->Initialize();
        EXPECT_TRUE(s->Initialized());
    }
}

TEST_F(CloudStorageSystemTest, MarkingAVariableItDoesNotSynchroniseLogsTheError) {
    CloudStorageSystem storage("CloudStorageSystem");
    storage.Initialize();
    framework::IntVariable level;
    framework::StringVariable name;
    // The null entry must be reported like the two real variables, with one error line and no
    // crash.
    framework::ISerialized* variables[] = {&level, &name, nullptr};
    for (framework::ISerialized* v : variables) {
        // A new capture on each pass, opened before the call, keeps the expected count at 1; one
        // shared capture would read 1, 2, 3.
        framework::testing::LogCapture log;
        storage.SetVariableDirty(v);
        EXPECT_EQ(Lines(log.crash, CloudStorageSystem::NOT_CONTAINED_ERROR), 1);
    }
    EXPECT_TRUE(storage.VariablesToSync().empty());
}

}  // namespace
}  // namespace services
