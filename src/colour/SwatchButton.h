#pragma once
// SwatchButton: the base of the swatch buttons (strip, colour page, palette editor): a
// square face centred in the button with a selection ring around it, hidden until shown.
// The whole button takes the taps; subclasses add what the swatch means. Main thread only.

#include "colour/SwatchFace.h"
#include "engine/ui/FocusableButton.h"
#include "engine/ui/TermBinding.h"

#include <QPointer>

namespace tintora {

class SwatchButton : public FocusableButton {
    Q_OBJECT
public:
    explicit SwatchButton(QWidget* parent);

    // Names the swatch for screen readers after `colour` (ColourName), in the user's language.
    void NameAfter(const Color& colour, bool pattern = false);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The square the face and ring take, in pixels.
    QRect Square() const;

    QPointer<SwatchFace> face;
    QPointer<QWidget> ring;

private:
    TermBinding colourName;
};

} // namespace tintora
