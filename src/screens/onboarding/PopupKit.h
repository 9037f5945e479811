#pragma once
// PopupKit: the parts the onboarding and settings popups share — the scrim over the screen
// below, the centred sheet, a sheet title bound to a term and the round close button in the
// sheet's top-right corner. Every widget made here is owned by its Qt parent. Main thread.

#include "engine/core/Math.h"

#include <QWidget>
#include <string>

namespace tintora {

class Card;
class RoundButton;
class TextLabel;

struct PopupKit {
    static constexpr float TitleTop = 64.f;
    static constexpr float TitleHeight = 96.f;

    // A scrim stretched over `root` that swallows taps, and a white sheet of `size` units
    // centred on it.
    static Card& Sheet(QWidget& root, Vec2 size);
    // The sheet's title, `TitleTop` below its top edge, leaving room for a close button.
    static TextLabel& Title(QWidget& sheet, const std::string& term);
    // A round close button in the sheet's top-right corner.
    static RoundButton& CloseButton(QWidget& sheet);
};

} // namespace tintora
