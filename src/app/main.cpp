// tintora: the composition root. Parses the command line, picks the data folders, builds
// the app context and the window, and runs the frame loop (or the scripted tour).

#include "app/AppRunner.h"
#include "app/CommandLine.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    tintora::CommandLine options;
    std::string error;
    if (!tintora::CommandLine::Parse(args, options, &error)) {
        std::cerr << "tintora: " << error << "\n\n" << tintora::CommandLine::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << tintora::CommandLine::Usage();
        return 0;
    }
    if (options.version) {
        std::cout << "tintora " << tintora::AppRunner::Version() << "\n";
        return 0;
    }
    return tintora::AppRunner(options).Run(argc, argv);
}
