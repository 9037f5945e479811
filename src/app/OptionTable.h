#pragma once
// OptionTable: the options of the `tintora` binary as the user reads about them. `--help`
// and the manual page are both written from it, so the two never disagree. Plain data.

#include <string>
#include <vector>

namespace tintora {

struct OptionHelp {
    std::string flag;     // "--data-dir"
    std::string argument; // "DIR", or empty
    // The description, one entry a line as `--help` wraps it; the manual page joins them.
    std::vector<std::string> lines;
};

struct OptionTable {
    static const char* Summary();
    static const std::vector<OptionHelp>& Options();
    static const char* ExitCodes();
};

} // namespace tintora
