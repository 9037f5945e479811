/*
 * Checks the order in which the data and gallery folders are chosen, by setting and then removing
 * the environment variables around the calls.
 */
#include "app/DataFolders.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace tintora;

TEST(DataFolders, CommandLineBeatsEnvironmentBeatsStandardLocation) {
    setenv("TINTORA_DATA_DIR", "/tmp/from-env", 1);
    setenv("TINTORA_GALLERY_DIR", "/tmp/gallery-env", 1);
    EXPECT_EQ(DataFolders::ResolveDataFolder("/tmp/from-cli"), "/tmp/from-cli");
    EXPECT_EQ(DataFolders::ResolveDataFolder(""), "/tmp/from-env");
    EXPECT_EQ(DataFolders::ResolveGalleryFolder(""), "/tmp/gallery-env");
    // Both variables must go before the standard location can be reached.
    unsetenv("TINTORA_DATA_DIR");
    unsetenv("TINTORA_GALLERY_DIR");
    EXPECT_FALSE(DataFolders::ResolveDataFolder("").empty());
    // The gallery root: the saver adds the album folder, so it is not named twice.
    const std::string gallery = DataFolders::ResolveGalleryFolder("");
    EXPECT_FALSE(gallery.empty());
    // Eight is the length of "/Tintora", so this compares the path's ending.
    EXPECT_NE(gallery.substr(gallery.size() - 8), "/Tintora");
}
