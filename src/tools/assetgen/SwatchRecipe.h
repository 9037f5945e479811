#pragma once

#include <QImage>
#include <QString>
#include <functional>

// One texture swatch: its file name (without extension) and how to draw it.
struct SwatchRecipe {
    QString name;
    std::function<QImage()> render;
};
