#pragma once

#include "OutputFolder.h"

#include <QString>
#include <QTextStream>

// Runs every asset generator into one output folder:
//   Brushes/Shapes/<Type>.png, Brushes/Icons/<Type>_{big,small}[_tint|_shade].png,
//   Sounds/Brushes/<Type>.wav, Sounds/UI/<name>.wav, Textures/Swatches/<name>.png,
//   UI/Icons/<name>.svg and UI/Icons/CREDITS.txt, App/Icon.svg and App/Icon_<size>.png.
// Output depends only on the code and the icon inputs, never on time or machine. Main thread.
class AssetGenerator {
public:
    struct Options {
        QString iconListPath;    // curated "ourname<TAB>iconname" list; empty skips the UI icons
        QString iconSourceDir;   // folder of the icon set's SVG files
        QString iconLicencePath; // licence text the credits file points to
    };

    explicit AssetGenerator(Options opts) : options(std::move(opts)) {}

    void WriteBrushShapes(OutputFolder& out) const;
    void WriteBrushIcons(OutputFolder& out) const;
    void WriteSounds(OutputFolder& out) const;
    void WriteSwatches(OutputFolder& out) const;
    void WriteUiIcons(OutputFolder& out) const;
    void WriteAppIcon(OutputFolder& out) const;

    // All of the above; true when every file was written. With `log`, one timing line per step.
    bool WriteAll(OutputFolder& out, QTextStream* log = nullptr) const;

private:
    Options options;
};
