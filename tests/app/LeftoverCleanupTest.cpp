/*
 * Plants files named like interrupted atomic writes next to files that must survive, runs the
 * cleanup over a data and a gallery folder, and checks what is left. The planted names carry the
 * process id of a writer that has ended.
 */
#include "app/LeftoverCleanup.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace tintora;

namespace {
// The temporary name a writer that has since ended would have left for `name`.
std::string LeftoverOf(const std::string& name) {
    // A child that exits at once and is waited for gives a process id that was real and has ended.
    // _exit skips the exit handlers and stream buffers copied from the test process.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // With child 4321, "Preferences.json" becomes "Preferences.json.atomic-write-4321-k9Lm2Q".
    return name + ".atomic-write-" + std::to_string(child) + "-k9Lm2Q";
}
} // namespace

TEST(LeftoverCleanup, RemovesInterruptedWritesInTheAppsFoldersOnly) {
    test::TempDir data;
    test::TempDir gallery;
    AppContext ctx({.logToStderr = false});
    const std::vector<std::string> leftovers = {
        data.File(LeftoverOf("SaveFolder/GameData")),         data.File(LeftoverOf("Drawing/cat.png")),
        data.File(LeftoverOf("Notifications/schedule.json")), data.File(LeftoverOf("Preferences.json")),
        gallery.File(LeftoverOf("Tintora/pic_1.jpg")),
    };
    // Two of these carry the full leftover name and differ only in their folder, so a cleanup that
    // went by name alone would fail here.
    const std::vector<std::string> kept = {
        data.File("SaveFolder/GameData"),
        data.File("SaveFolder/GameData.broken-20260101-101010-000"),
        data.File("Drawing/cat.png"),
        data.File(LeftoverOf("Drawing/deeper/dog.png")), // not a folder the app writes
        gallery.File("Tintora/pic_1.jpg"),
        gallery.File("Tintora/holiday.jpg.Ab12Cd"), // another program's temporary: not ours
        gallery.File(LeftoverOf("holiday.jpg")),    // the user's Pictures, outside the album
    };
    for (const auto& path : leftovers)
        ASSERT_TRUE(FileUtil::WriteFileAtomically(path, "x"));
    for (const auto& path : kept)
        ASSERT_TRUE(FileUtil::WriteFileAtomically(path, "x"));

    // The count must be exactly the five planted leftovers; the loops below then check which files
    // went.
    EXPECT_EQ(LeftoverCleanup::Run(data.Path(), gallery.Path()), static_cast<int>(leftovers.size()));
    for (const auto& path : leftovers)
        EXPECT_FALSE(FileUtil::Exists(path)) << path;
    for (const auto& path : kept)
        EXPECT_TRUE(FileUtil::Exists(path)) << path;
    EXPECT_EQ(LeftoverCleanup::Run(data.File("none"), ""), 0) << "missing folders are fine";
}
