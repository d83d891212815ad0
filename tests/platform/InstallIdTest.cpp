/*
 * Checks that the install id is 32 lower-case hex digits, stays the same once made, and is
 * replaced when the stored value has another form. The preference store is a process-wide object
 * that each test points at its own temporary folder. Reopening the same folder stands for a new
 * process, and opening another folder stands for a second install.
 */
#include <gtest/gtest.h>

#include "engine/TempFolder.h"
#include "engine/io/PreferenceStore.h"
#include "platform/InstallId.h"

namespace platform {
namespace {

class InstallIdTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PreferenceStore::Instance().Reopen(folder.path()); }
    // TearDown runs before the members are destroyed, so the store is pointed elsewhere while the
    // folder still exists.
    void TearDown() override { engine::PreferenceStore::Instance().Reopen({}); }
    testing_support::TempFolder folder{"install-id"};
};

// Made once, then the same id for the life of the install (a new process
// included); a second install has another.
TEST_F(InstallIdTest, MadeAtFirstUseAndKeptAcrossProcesses) {
    const std::string first = InstallId::Get();
    ASSERT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(InstallId::Get(), first);
    engine::PreferenceStore::Instance().Reopen(folder.path());
    EXPECT_EQ(InstallId::Get(), first);

    testing_support::TempFolder other("install-id-other");
    engine::PreferenceStore::Instance().Reopen(other.path());
    EXPECT_NE(InstallId::Get(), first);
}

TEST_F(InstallIdTest, AStoredValueThatIsNoIdIsReplaced) {
    // The third value has the right length but capital letters, and the last has the right letters
    // but only 16 digits, so case and length are each tested alone.
    for (const char* stored : {"", "not-an-id", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef"}) {
        SCOPED_TRACE(stored);
        engine::PreferenceStore::Instance().SetString(InstallId::kKey, stored);
        const std::string id = InstallId::Get();
        EXPECT_NE(id, stored);
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(engine::PreferenceStore::Instance().GetString(InstallId::kKey), id);
    }
}

}  // namespace
}  // namespace platform
