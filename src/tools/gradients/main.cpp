// tintora-gradients: writes the gradient swatch textures into an asset root.
//   tintora-gradients --out DIR [--size N]
// Each recipe becomes DIR/Textures/Gradients/<name>.png, N x N pixels (default 256).

#include "GradientRecipes.h"
#include "GradientRenderer.h"
#include "engine/gfx/ImageFile.h"

#include <QDir>
#include <QString>
#include <cstdio>
#include <cstring>
#include <string>

using namespace tintora::gradients;

int main(int argc, char** argv) {
    std::string out;
    int size = 256;
    // Arguments are read in pairs, so a last option without a value is ignored, as is a pair with
    // an unknown name. A repeated option takes its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--out") == 0)
            out = argv[i + 1];
        else if (std::strcmp(argv[i], "--size") == 0)
            size = std::atoi(argv[i + 1]);
    }
    // Text that is not a number comes out of atoi as 0 and ends up here too. Wrong usage exits
    // with 2, failed work with 1.
    if (out.empty() || size <= 0 || size % 4 != 0) {
        std::fprintf(stderr, "usage: tintora-gradients --out DIR [--size N, a multiple of 4]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromStdString(out)).filePath("Textures/Gradients");
    // mkpath also succeeds when the folder is already there, so the tool can be run again on the
    // same root.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "tintora-gradients: cannot create %s\n", folder.toLocal8Bit().constData());
        return 1;
    }
    int failures = 0;
    for (const auto& recipe : GradientRecipes::All()) {
        const QImage image = GradientRenderer::Render(recipe, size);
        const QString path = QDir(folder).filePath(QString::fromStdString(recipe.name) + ".png");
        std::string error;
        if (!tintora::ImageFile::Write(image, path.toStdString(), &error)) {
            std::fprintf(stderr, "tintora-gradients: cannot write %s: %s\n", path.toLocal8Bit().constData(),
                         error.c_str());
            // A failed write is counted and the loop goes on, so one run reports each swatch that
            // could not be written.
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
