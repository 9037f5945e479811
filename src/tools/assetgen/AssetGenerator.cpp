/*
 * Writes the app's generated assets into an output folder, one step per group of files. WriteAll
 * runs the steps from a table and times them. The brush steps walk the same BrushKindList, so a
 * kind's name ties its shape, icon and sound files together. A kind that lacks an icon drawing or
 * a sound recipe is noted as an error in the folder and the run goes on, so one run can report
 * several gaps; WriteAll takes its result from that error list.
 */
#include "AssetGenerator.h"

#include "AppIconGenerator.h"
#include "BrushIconGenerator.h"
#include "BrushKindList.h"
#include "BrushShapeGenerator.h"
#include "BrushSoundGenerator.h"
#include "SwatchGenerator.h"
#include "UiIconCopier.h"
#include "UiSoundGenerator.h"
#include "WavWriter.h"

#include <QElapsedTimer>

void AssetGenerator::WriteBrushShapes(OutputFolder& out) const {
    const BrushShapeGenerator shapes;
    for (const BrushKind& kind : BrushKindList::All()) {
        out.WriteImage(QStringLiteral("Brushes/Shapes/%1.png").arg(kind.name), shapes.Render(kind.name));
    }
}

void AssetGenerator::WriteBrushIcons(OutputFolder& out) const {
    const BrushIconGenerator icons;
    for (const BrushKind& kind : BrushKindList::All()) {
        const std::optional<BrushIconGenerator::IconSet> set = icons.Render(kind.name);
        // An empty result means that there is no drawing for this kind. Skipping it keeps the set
        // from being dereferenced below and lets the remaining kinds be written.
        if (!set) {
            out.AddError(QStringLiteral("no icon drawing for %1").arg(kind.name));
            continue;
        }
        // Each kind gets eight files, a whole picture and three layers in two sizes. The layers of
        // the big size carry no size in their names: bigTint goes to _tint.png, but smallTint to
        // _small_tint.png.
        const QString base = QStringLiteral("Brushes/Icons/") + kind.name;
        out.WriteImage(base + QStringLiteral("_big.png"), set->big);
        out.WriteImage(base + QStringLiteral("_base.png"), set->bigBase);
        out.WriteImage(base + QStringLiteral("_tint.png"), set->bigTint);
        out.WriteImage(base + QStringLiteral("_shade.png"), set->bigShade);
        out.WriteImage(base + QStringLiteral("_small.png"), set->small);
        out.WriteImage(base + QStringLiteral("_small_base.png"), set->smallBase);
        out.WriteImage(base + QStringLiteral("_small_tint.png"), set->smallTint);
        out.WriteImage(base + QStringLiteral("_small_shade.png"), set->smallShade);
    }
}
void AssetGenerator::WriteSounds(OutputFolder& out) const {
    const BrushSoundGenerator brushSounds;
    for (const BrushKind& kind : BrushKindList::All()) {
        const BrushSoundGenerator::Sound sound = brushSounds.Render(kind.name);
        // Having no samples is how a missing recipe shows, and the skip avoids writing a sound
        // file with nothing in it.
        if (sound.samples.empty()) {
            out.AddError(QStringLiteral("no sound recipe for %1").arg(kind.name));
            continue;
        }
        out.WriteBytes(QStringLiteral("Sounds/Brushes/%1.wav").arg(kind.name),
                       WavWriter::EncodeMono16(sound.samples));
    }
    const UiSoundGenerator uiSounds;
    // These names come from the generator itself and not from the brush kinds, so a sound added to
    // its list is written without a change here.
    for (const QString& name : UiSoundGenerator::Names()) {
        out.WriteBytes(QStringLiteral("Sounds/UI/%1.wav").arg(name),
                       WavWriter::EncodeMono16(uiSounds.Render(name)));
    }
}
void AssetGenerator::WriteSwatches(OutputFolder& out) const {
    const SwatchGenerator swatches;
    for (const QString& name : swatches.Names()) {
        out.WriteImage(QStringLiteral("Textures/Swatches/%1.png").arg(name), swatches.Render(name));
    }
}
void AssetGenerator::WriteUiIcons(OutputFolder& out) const {
    // Without an icon list the step does nothing and adds no error, so a run without UI icons can
    // still succeed.
    if (options.iconListPath.isEmpty()) {
        return;
    }
    UiIconCopier(options.iconSourceDir, options.iconLicencePath).Copy(options.iconListPath, out);
}

void AssetGenerator::WriteAppIcon(OutputFolder& out) const {
    // The SVG goes out as the very bytes Render draws from, so the scalable icon and the PNGs
    // cannot drift apart.
    out.WriteBytes(QStringLiteral("App/Icon.svg"), AppIconGenerator::Svg());
    for (const int size : AppIconGenerator::Sizes()) {
        out.WriteImage(QStringLiteral("App/Icon_%1.png").arg(size), AppIconGenerator::Render(size));
    }
}

bool AssetGenerator::WriteAll(OutputFolder& out, QTextStream* log) const {
    // The table sets both the running order and the order of the log. A new step needs a const
    // method taking the output folder and a row here; without the row it is not run.
    const std::pair<const char*, void (AssetGenerator::*)(OutputFolder&) const> steps[] = {
        {"brush shapes", &AssetGenerator::WriteBrushShapes},
        {"brush icons", &AssetGenerator::WriteBrushIcons},
        {"sounds", &AssetGenerator::WriteSounds},
        {"texture swatches", &AssetGenerator::WriteSwatches},
        {"UI icons", &AssetGenerator::WriteUiIcons},
        {"app icon", &AssetGenerator::WriteAppIcon},
    };
    for (const auto& [label, step] : steps) {
        QElapsedTimer timer;
        // Started afresh for each step, so the logged time covers that step's drawing and writing
        // alone. A null log leaves out the report but not the work.
        timer.start();
        (this->*step)(out);
        if (log) {
            *log << "  " << label << ": " << timer.elapsed() << " ms\n";
        }
    }
    // A step returns nothing, so an error it recorded shows only here, after the later steps have
    // run too.
    return out.Errors().isEmpty();
}
