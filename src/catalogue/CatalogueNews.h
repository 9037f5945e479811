#pragma once
// CatalogueNews: which pictures are new to the user. The preference store keeps the version
// of the app that last ran ("LastVersionRun"); at start-up BeginRun reads it for the run and
// writes the running version in its place, so pictures stay marked for the whole run in
// which they first appear and not after. A picture is new when its catalogue version
// (`addedIn`) is later than the version last run. A first run, and a run after a version
// that kept no record, mark nothing: every picture is new then, and a mark on each tells
// nothing. Main thread only.

#include <string>

namespace tintora {

class Preferences;
class TextureConfigItem;

class CatalogueNews {
public:
    static constexpr const char* LastVersionKey = "LastVersionRun";

    // Reads the version last run for this run, then records `runningVersion`.
    static void BeginRun(Preferences& prefs, const std::string& runningVersion);
    // The version read by BeginRun (empty before it and on a first run).
    static const std::string& LastVersionRun();

    static bool IsNew(const TextureConfigItem& picture);
    // The rule itself: `addedIn` is later than `lastRun`, both given.
    static bool IsNewSince(const std::string& addedIn, const std::string& lastRun);

    // Dotted versions compared number by number ("0.10.0" after "0.9.2"; a missing number is
    // 0, so "1.0" equals "1.0.0"; anything that is not a digit ends a number): < 0, 0, > 0.
    static int CompareVersions(const std::string& a, const std::string& b);
};

} // namespace tintora
