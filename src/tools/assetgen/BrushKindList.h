#pragma once

#include <QString>
#include <vector>

// The brush types the assets are made for, in the order and with the integer values of the app's
// brush enumeration. Kept here as a plain list because the generator builds before the app's layers
// and must not link them; file names use `name` as it stands.
struct BrushKind {
    int type = 0;
    QString name;
};

class BrushKindList {
public:
    static const std::vector<BrushKind>& All();
};
