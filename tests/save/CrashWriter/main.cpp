// save_crash_writer DATA_DIR RESOURCE_ROOT: loads the saved record from DATA_DIR, then saves
// it again and again, each generation different, until it is killed. Prints "ready" once the
// first save is on disk. See CrashSafetyTest for the record's shape.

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
    for (bool first = true;; first = false) {
        ++generation;
        data.SetCurrentColorPackId(std::to_string(generation));
        for (int i = 0; i < kPictures; ++i)
            data.SetTextureIsPainted("picture-" + std::to_string(i), (i + generation) % 2 == 0);
        SaveManager::I().Save();
        if (first) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
