#pragma once
// SelectedMark: the "chosen" mark of a list entry or an answer card — a soft accent wash
// with an accent outline over the whole entry and a round check badge in its top-right
// corner (or centred on the right edge, for a row). Drawn in layout units; takes no touches.
// Main thread only.

#include <QWidget>

namespace tintora {

class SelectedMark : public QWidget {
    Q_OBJECT
public:
    enum class Badge { TopRight, Right };

    explicit SelectedMark(QWidget* parent = nullptr, Badge badge = Badge::TopRight);

    // Corner radius of the outline, in layout units.
    void SetRadius(float units);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Badge badge;
    float radius;
};

} // namespace tintora
