#pragma once
// ClickWiring: runs a component's handler when a button is clicked, for as long as the
// component lives (a click after it is destroyed does nothing). Main thread only.

#include "engine/core/Object.h"

#include <QAbstractButton>

namespace tintora {

struct ClickWiring {
    // `handler` is a member of T or of one of its bases.
    template <class T, class Base>
    static void OnClick(QAbstractButton* button, const Ref<T>& owner, void (Base::*handler)()) {
        if (!button)
            return;
        QObject::connect(button, &QAbstractButton::clicked, button, [owner, handler] {
            if (owner)
                (owner.Get()->*handler)();
        });
    }
};

} // namespace tintora
