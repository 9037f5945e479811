#pragma once
// Runs the app for a parsed command line: chooses the Qt platform (offscreen for the
// headless tour), the data and gallery folders, builds the context and the window, and
// dispatches to the mode asked for.

#include "app/AppScene.h"
#include "app/CommandLine.h"

#include <string>

namespace tintora {

class AppRunner {
public:
    explicit AppRunner(CommandLine commandLine) : options(std::move(commandLine)) {}
    // Returns the process exit code.
    int Run(int argc, char** argv);
    static std::string Version();

private:
    int RunWindow();
    int RunDemo();
    // What every run with a scene does first: leftovers of interrupted writes go, and a
    // command-line analytics setting is stored before the services read it.
    void PrepareRun() const;
    bool HasDisplay() const;
    AppSceneOptions SceneOptions(bool window) const;

    CommandLine options;
    std::string dataFolder;
    std::string galleryFolder;
};

} // namespace tintora
