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
    unsetenv("TINTORA_DATA_DIR");
    unsetenv("TINTORA_GALLERY_DIR");
    EXPECT_FALSE(DataFolders::ResolveDataFolder("").empty());
    const std::string gallery = DataFolders::ResolveGalleryFolder("");
    EXPECT_EQ(gallery.substr(gallery.size() - 8), "/Tintora");
}
