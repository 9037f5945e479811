// save_crash_writer DATA_DIR RESOURCE_ROOT: loads the saved record from DATA_DIR, then saves
// it again and again, each generation different, until it is killed. It tells where it is on
// its standard output, one line each, flushed: "change G" before it changes the record to
// generation G, "save G" before it saves it, "saved G" once that save is on disk. The test
// kills it after a line of its choosing, so that kills land at every point of the cycle
// without timing them. See CrashSafetyTest for the record's shape.

#include "engine/core/AppContext.h"
#include "save/GameData.h"
#include "save/SaveManager.h"

#include <cstdio>
#include <string>

using namespace tintora;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: save_crash_writer DATA_DIR RESOURCE_ROOT\n");
        return 2;
    }
    AppContext ctx({.dataFolder = argv[1], .resourceRoots = {argv[2]}, .logToStderr = false});
    GameData& data = GameData::I();
    data.Registry();
    SaveManager::I().Load();
    long generation = 0;
    if (!data.CurrentColorPackId().empty())
        generation = std::stol(data.CurrentColorPackId());
    constexpr int kPictures = 400;
    const auto tell = [](const char* what, long g) {
        std::printf("%s %ld\n", what, g);
        std::fflush(stdout);
    };
    for (;;) {
        ++generation;
        tell("change", generation);
        data.SetCurrentColorPackId(std::to_string(generation));
        for (int i = 0; i < kPictures; ++i)
            data.SetTextureIsPainted("picture-" + std::to_string(i), (i + generation) % 2 == 0);
        tell("save", generation);
        SaveManager::I().Save();
        tell("saved", generation);
    }
}
