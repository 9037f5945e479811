#pragma once
// TimelapseView: shows the time-lapse frame it was given last, fitted into the widget with
// its aspect kept, on the page background — the player's painting view. Main thread only.

#include <QImage>
#include <QWidget>

namespace tintora {

class TimelapseView : public QWidget {
public:
    explicit TimelapseView(QWidget* parent = nullptr);
    void SetFrame(const QImage& image);
    const QImage& Frame() const { return frame; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage frame;
};

} // namespace tintora
