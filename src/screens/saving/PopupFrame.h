#pragma once
// PopupFrame: the common frame of the save and rating popups — a scrim over the whole
// screen (it takes every touch, so nothing behind the popup is pressed) and a rounded card
// centred on it — plus the title and body text styles they share. Sizes are layout units.
// Main thread only.

#include "engine/core/Math.h"
#include "framework/UITemplates.h"

#include <QString>
#include <string>

class QWidget;

namespace tintora {

class Card;
class RoundButton;
class TextLabel;

struct PopupFrame {
    // Registers popup class T under "UI/" + identifier, on the popup layer.
    template <class T> static void Register(const std::string& identifier) {
        UITemplates::Register(std::string(UITemplates::DefaultFolder) + identifier,
                              [](const Ref<GameObject>& object) -> Ref<BaseMenu> {
                                  auto popup = object->AddComponent<T>();
                                  popup->_UILayer = eUILayer::Popup;
                                  return popup;
                              });
    }
    // The scrim and the card, as children of `root`; the card is returned.
    static Card& Build(QWidget& root, Vec2 cardSize, Vec2 cardOffset = {});
    // The round badge with an icon at the top of the card.
    static void Badge(QWidget& card, const char* icon);
    // A centred heading `top` units below the card's top edge.
    static TextLabel& Title(QWidget& card, const QString& text, float top);
    // Wrapped secondary text under a heading.
    static TextLabel& Body(QWidget& card, const QString& text, float top, float height);
    // A wide pill button with a caption, centred, `bottom` units above the card's bottom edge.
    static RoundButton& WideButton(QWidget& card, const QString& caption, float bottom, float width,
                                   bool primary);
    // The round close button in the card's top-right corner.
    static RoundButton& CloseButton(QWidget& card);
};

} // namespace tintora
