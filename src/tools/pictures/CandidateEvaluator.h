#pragma once

#include <QString>

// Curation aid: converts a list of clip-art candidates ("path<TAB>mode" per line, mode
// keep or outline) at a reduced size and writes a thumbnail per candidate plus a TSV of
// measures (regions, leak, ink share, share of lines that only white fills were hiding),
// so that a person can judge a contact sheet. Not part of the build.
class CandidateEvaluator {
public:
    static int Evaluate(const QString& listFile, const QString& sourceRoot, const QString& outDir, int jobs);
};
