#pragma once
// DragCapture: lets a scrolling widget (a page view, a list) take a drag that starts on one
// of its children — a swatch, a picture cell — once the finger has moved past a small slop
// along the widget's axis. Until then the child gets its press as usual, so taps still
// click; once the drag is taken, the child's press is cancelled (released outside it, so
// no click) and the moves and the release go to the widget. When scrollers are nested, the
// first one whose axis the movement follows takes the drag. Watches the application's
// events; positions are in the owner's pixels. Main thread only.

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace tintora {

class DragCapture : public QObject {
    Q_OBJECT
public:
    enum class Axis { Horizontal, Vertical };
    struct Handlers {
        std::function<void(QPointF position)> begin;
        std::function<void(QPointF position)> move;
        // `lastDelta`: the movement of the last step; `velocity`: pixels per second.
        std::function<void(QPointF lastDelta, QPointF velocity)> end;
    };

    // Slop in layout units before a movement counts as a drag.
    static constexpr float SlopUnits = 24.f;

    DragCapture(QWidget& owner, Axis axis, Handlers handlers);
    ~DragCapture() override;

    bool IsDragging() const { return claimed; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Inside(QObject* watched) const;
    void Reset();
    void Claim(QPointF global);

    QWidget* owner; // the parent of this object
    Axis axis;
    Handlers handlers;
    bool tracking = false;
    bool claimed = false;
    bool cancelling = false;
    QPointer<QWidget> pressedReceiver;
    QPointF pressGlobal;
    QPointF lastGlobal;
    QPointF lastDelta;
    QPointF velocity;
    QElapsedTimer clock;
    qint64 lastMoveMs = 0;
};

} // namespace tintora
