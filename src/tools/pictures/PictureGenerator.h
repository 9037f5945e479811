#pragma once

#include <QRgb>
#include <QString>
#include <vector>

// Builds the whole catalogue into an output folder: every picture (in parallel), the
// category icons (the icon picture coloured in with the category's palette, IconPainter),
// Configs/TextureConfigList.json, Pictures/manifest.tsv and Pictures/CREDITS.txt. Pictures/ is rebuilt from
// scratch so no stale file survives a change of the list. Fails (non-zero) on any picture that cannot be
// made, that leaks, or whose region count is outside what a colouring page can have.
class PictureGenerator {
public:
    static constexpr int kMinRegions = 10;
    static constexpr int kMaxRegions = 2000;
    static constexpr int kIconSize = 256;
    // A picture whose outline has gaps letting paint out of more than this share of its
    // inside is rejected (a leaking picture paints its whole background in one tap).
    static constexpr double kMaxLeak = 0.05;

    struct Arguments {
        QString picturesFile;
        QString categoriesFile;
        QString excludedFile;
        QString sourceRoot;
        QString outDir;
        int jobs = 1;
    };

    static int Run(const Arguments& arguments);
    // Colours for the icon of a category whose list gives none.
    static const std::vector<QRgb>& DefaultPalette();
};
