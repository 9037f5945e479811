/*
 * Joins the recipes of three swatch groups into one list at construction, then serves names and
 * pictures from it; a picture is drawn afresh on each Render call.
 */
#include "SwatchGenerator.h"

#include "GeometricSwatches.h"
#include "MotifSwatches.h"
#include "NatureSwatches.h"
#include "SwatchCanvas.h"

static_assert(SwatchGenerator::kSize == SwatchCanvas::kSize);

SwatchGenerator::SwatchGenerator() {
    for (auto group : {GeometricSwatches::Recipes(), MotifSwatches::Recipes(), NatureSwatches::Recipes()}) {
        recipes.insert(recipes.end(), group.begin(), group.end());
    }
}

QStringList SwatchGenerator::Names() const {
    QStringList names;
    for (const SwatchRecipe& r : recipes) {
        names.append(r.name);
    }
    return names;
}

QImage SwatchGenerator::Render(const QString& name) const {
    // The first match wins, so a recipe in a later group that reused a name would be listed but
    // never drawn.
    for (const SwatchRecipe& r : recipes) {
        if (r.name == name) {
            return r.render().convertToFormat(QImage::Format_RGB32);
        }
    }
    return {};
}
