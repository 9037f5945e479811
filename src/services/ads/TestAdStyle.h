#pragma once
// The look shared by the ad system's on-screen parts: colours, and the yellow "Test ad" mark
// every local ad carries so it can never pass for a real one.

#include "engine/core/Math.h"
#include "engine/gfx/Color.h"

#include <QString>

class QWidget;

namespace tintora {

class FillImage;
class TextLabel;

struct TestAdStyle {
    static constexpr Color Accent{0.486f, 0.302f, 1.f, 1.f};
    static constexpr Color MarkYellow{1.f, 0.827f, 0.2f, 1.f};
    static constexpr Color Ink{0.11f, 0.11f, 0.16f, 1.f};
    static constexpr Color Card{1.f, 1.f, 1.f, 1.f};
    static constexpr Color Space{0.9f, 0.9f, 0.93f, 1.f};

    // A "Test ad" tag inside `parent` (named "TestAdMark"), for a tag `heightUnits` high (the
    // caller places it); its caption follows the language and fits the tag.
    static FillImage* AddTestMark(QWidget& parent, float heightUnits);
    // A label of `units` high text in `color`, centred, word-wrapped, fitted to its box.
    static TextLabel* AddLabel(QWidget& parent, const QString& text, float units, const Color& color,
                               bool bold);
    // The same label showing `term` in the current language, following it when it changes.
    static TextLabel* AddTermLabel(QWidget& parent, const char* term, float units, const Color& color,
                                   bool bold);
    // A dimmed full-size backdrop in `root` with a white rounded card of `size` (layout
    // units) at its centre; returns the card.
    static FillImage* AddDimmedCard(QWidget& root, Vec2 size, float cornerRadius);
    // "rgba(...)" for style sheets.
    static QString Css(const Color& c);
};

} // namespace tintora
