#pragma once
// The width in pixels of the widest card shown inside a popup's `root`: the part a user
// reads, which must stay a readable size (about 700 pixels at most) in every window shape.

#include "engine/ui/Card.h"

#include <QWidget>
#include <algorithm>

namespace tintora::test {

constexpr int ReadablePopupWidth = 720;

inline int WidestCard(QWidget& root) {
    int widest = 0;
    for (auto* card : root.findChildren<Card*>()) {
        if (card->isVisibleTo(&root))
            widest = std::max(widest, card->width());
    }
    return widest;
}

} // namespace tintora::test
