#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// Draws geometric colouring pages (honeycomb, quilt, fish scales, flower of life, waves,
// stars, Truchet tiles, bubbles, hearts, turning squares) inside a closed frame, so
// that every region is closed. The same kind and seed always give the same page. Returns
// an outline raster (black lines, coverage in alpha) of size x size, or nothing for an
// unknown kind. Pure; safe from any thread.
class PatternGenerator {
public:
    static QStringList Kinds();
    static std::optional<QImage> Generate(const QString& kind, uint64_t seed, int size);
};
