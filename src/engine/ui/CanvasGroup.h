#pragma once
// CanvasGroup: the opacity and touch blocking of a widget and everything inside it. It is a
// QObject child of its widget (made by Of()). An alpha below 1 draws the widget through an
// opacity effect (removed again at 1, so opaque panels cost nothing); `interactable` false
// lets pointer events pass through to whatever is below. Main thread only.

#include <QObject>
#include <QWidget>

class QGraphicsOpacityEffect;

namespace tintora {

class CanvasGroup : public QObject {
    Q_OBJECT
public:
    static CanvasGroup& Of(QWidget& widget);
    static CanvasGroup* Find(const QWidget* widget);

    ~CanvasGroup() override;

    QWidget* Widget() const { return widget; }
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

private:
    explicit CanvasGroup(QWidget& widget);

    QWidget* widget; // the owner (this is its QObject child)
    float alpha = 1.f;
    bool interactable = true;
};

} // namespace tintora
