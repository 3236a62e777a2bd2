#include "platform/runtime/Paths.h"
#include "platform/settings/Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override { rt::setConfigFolder(dir.path()); }
    void TearDown() override { rt::setConfigFolder({}); }
    QTemporaryDir dir;
    const long root = Registry::HKEY_CURRENT_USER;
};
} // namespace

TEST_F(RegistryTest, MissingKeyOrValueReadsAsDefault)
{
    EXPECT_EQ(Registry::getString(root, "Quorvel", "Quorvel0", "none"), "none");
    Registry::createKey(root, "Quorvel");
    EXPECT_TRUE(Registry::keyExists(root, "Quorvel"));
    EXPECT_EQ(Registry::getString(root, "Quorvel", "Quorvel0", "none"), "none");
}

TEST_F(RegistryTest, SavesReadsAndDeletes)
{
    Registry::saveString(root, "Quorvel", "Quorvel0", "123.456.");
    Registry::saveString(root, "Other", "A", "x");
    EXPECT_EQ(Registry::getString(root, "Quorvel", "Quorvel0"), "123.456.");
    Registry::deleteKey(root, "Quorvel");
    EXPECT_FALSE(Registry::keyExists(root, "Quorvel"));
    EXPECT_EQ(Registry::getString(root, "Quorvel", "Quorvel0", "gone"), "gone");
    EXPECT_EQ(Registry::getString(root, "Other", "A"), "x");
}

TEST_F(RegistryTest, StoreIsReadableByItsOwnerOnly)
{
    Registry::saveString(root, "Quorvel", "Quorvel3", "secret");
    const auto permissions = QFile::permissions(Registry::storeFilePath());
    EXPECT_TRUE(permissions & QFileDevice::ReadOwner);
    EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                QFileDevice::WriteOther));
}

// A store that cannot be written is reported by every routine that changes
// it, and the values read afterwards are the ones the file holds.
TEST_F(RegistryTest, ChangesThatCannotBeWrittenAreReported)
{
    EXPECT_TRUE(Registry::saveString(root, "Quorvel", "Quorvel0", "old"));
    EXPECT_TRUE(Registry::deleteKey(root, "Missing"));

    // The store's name taken by a folder: the file cannot be written.
    QTemporaryDir other;
    rt::setConfigFolder(other.path());
    ASSERT_TRUE(QDir().mkpath(Registry::storeFilePath()));
    EXPECT_FALSE(Registry::saveString(root, "Quorvel", "Quorvel0", "new"));
    EXPECT_FALSE(Registry::createKey(root, "Quorvel"));
    EXPECT_EQ(Registry::getString(root, "Quorvel", "Quorvel0", "none"), "none");

    // A file where the folder should be: the folder cannot be made.
    QFile blocker(other.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    rt::setConfigFolder(other.filePath("blocked/Quorvel"));
    EXPECT_FALSE(Registry::saveString(root, "Quorvel", "Quorvel0", "new"));

    rt::setConfigFolder(dir.path());
    EXPECT_EQ(Registry::getString(root, "Quorvel", "Quorvel0"), "old");
}
