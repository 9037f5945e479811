#pragma once
// Small helpers the screens share to build their widget trees in layout units: place a new
// widget, make a styled label, and the anchored rectangles the layouts use most (a band
// under the top edge, a band over the bottom edge). Every widget made here is owned by its
// Qt parent. Main thread only.

#include "engine/core/Object.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/RectTransform.h"

#include <QAbstractButton>

#include <QFont>
#include <QString>
#include <QWidget>
#include <string>
#include <utility>

namespace tintora {

class TextLabel;
struct Color;

struct UiFactory {
    // A new W(&parent, args...) placed at `placement`.
    template <class W, class... A>
    static W* Add(QWidget& parent, const AnchoredRect& placement, A&&... args) {
        auto* w = new W(&parent, std::forward<A>(args)...);
        RectTransform::Place(*w, placement);
        return w;
    }

    // A band `height` high whose top edge is `top` below the parent's top, inset on both sides.
    static AnchoredRect TopBand(float top, float height, float inset = 0.f);
    // A band `height` high whose bottom edge is `bottom` above the parent's bottom.
    static AnchoredRect BottomBand(float bottom, float height, float inset = 0.f);
    // Stretched over the parent with the given margins (left, bottom, right, top).
    static AnchoredRect Inset(float left, float bottom, float right, float top);

    static TextLabel* Label(QWidget& parent, const AnchoredRect& at, float size, QFont::Weight weight,
                            Qt::Alignment align = Qt::AlignCenter);
    // Calls (component->*handler)() on each click while the component lives.
    template <class T>
    static void BindClick(QAbstractButton* button, const Ref<T>& component, void (T::*handler)()) {
        if (!button)
            return;
        QObject::connect(button, &QAbstractButton::clicked, button, [component, handler] {
            if (T* c = component.Get())
                (c->*handler)();
        });
    }

    // A label bound to a localisation term.
    static TextLabel* TermLabel(QWidget& parent, const AnchoredRect& at, const std::string& term, float size,
                                QFont::Weight weight, Qt::Alignment align = Qt::AlignCenter);
};

} // namespace tintora
