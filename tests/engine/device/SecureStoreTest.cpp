/*
 * Checks the secure store through its files: a value written by one store is read by another
 * opened under the same name. Damage to the data or the key must cost the old values but leave a
 * store that works.
 */
#include "engine/device/SecureStore.h"
#include "engine/storage/Files.h"
#include "tests/engine/support/TestEngine.h"

namespace Testing {
namespace {

using namespace Engine;
using SecureStoreTest = EngineTest;

TEST_F(SecureStoreTest, KeepsValuesSealedInFilesOfTheOwner)
{
    SecureStore store("vault");
    store.Save("password", "old");
    // The last byte is not valid UTF-8, so this also shows that values are kept as plain bytes.
    store.Save("password", "hunter2\xff");
    store.Save("gone", "soon");
    store.Delete("gone");

    const SecureStore reopened("vault");
    EXPECT_EQ(reopened.Load("password"), "hunter2\xff");
    EXPECT_FALSE(reopened.Contains("gone"));
    using enum std::filesystem::perms;
    for (const char* name : {"vault.data", "vault.key"}) {
        EXPECT_EQ(Files::Read(DataPath() / name).value().find("hunter2"), std::string::npos);
        EXPECT_EQ(std::filesystem::status(DataPath() / name).permissions() & (group_all | others_all), none);
    }
}

TEST_F(SecureStoreTest, SetsAsideWhatItCannotOpenAndStartsAfresh)
{
    const std::pair<std::string, std::string> damages[] = {
        {"cut.data", "short"}, {"forged.data", std::string(80, 'x')}, {"keyless.key", ""}};
    for (const auto& [file, content] : damages) {
        const std::string name = std::filesystem::path(file).stem();
        // This store is gone before its file is damaged, so the next one has to read from disk.
        SecureStore(name).Save("key", "value");
        Files::WriteAtomically(DataPath() / file, content);
        // Read after the damage: for the first two cases it is the damaged content, for the lost
        // key the intact data that can no longer be opened. The copy set aside must match it.
        const auto sealed = Files::Read(DataPath() / (name + ".data"));

        SecureStore store(name);
        EXPECT_TRUE(TakeError("is damaged"));
        EXPECT_FALSE(store.Contains("key"));
        store.Save("key", "new");
        EXPECT_EQ(SecureStore(name).Load("key"), "new");
        EXPECT_EQ(Files::Read(DataPath() / (name + ".data.damaged")), sealed);
    }
}

} // namespace
} // namespace Testing
