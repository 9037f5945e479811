#pragma once
// TextField: a one-line text input in the app's look — a rounded field on the surface
// colour with the text in layout units and a placeholder, taking the accent outline while
// focused. A QLineEdit underneath, so editing, selection and input methods are Qt's.
// Main thread only.

#include <QLineEdit>

namespace tintora {

class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    // Font size in layout units.
    void SetFontSize(float units);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Restyle();

    float fontSize;
};

} // namespace tintora
