/*
 * Draws a cell's marks from one stored status and three translated texts. A changed status or text
 * ends in Refresh, which renews the accessible description and asks for a repaint. Summary and
 * paintEvent choose by the same tests, finished before progress and new on its own, so a change to
 * those tests in one belongs in the other too.
 */
#include "screens/detail/PictureBadges.h"

#include "engine/ui/QtColor.h"
#include "engine/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tintora {

namespace {
const QColor FinishedGreen(46, 160, 90);
} // namespace

PictureBadges::PictureBadges(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    newTerm.Bind("Badge_New", [this](const QString& t) {
        newText = t;
        Refresh();
    });
    percentTerm.Bind("Badge_Percent", [this](const QString& t) {
        percentPattern = t;
        Refresh();
    });
    finishedTerm.Bind("Badge_Finished", [this](const QString& t) {
        finishedText = t;
        Refresh();
    });
}

void PictureBadges::SetStatus(const PictureStatus& value) {
    // An equal status costs neither a repaint nor a new accessible description.
    if (value == status)
        return;
    status = value;
    Refresh();
}

void PictureBadges::Refresh() {
    setAccessibleDescription(Summary());
    update();
}

QString PictureBadges::Summary() const {
    QStringList parts;
    if (status.isNew)
        parts << newText;
    if (status.finished)
        parts << finishedText;
    else if (status.ShowsProgress())
        parts << QString(percentPattern).arg(status.progress->Percent());
    return parts.join(QStringLiteral(", "));
}

void PictureBadges::paintEvent(QPaintEvent*) {
    if (!status.isNew && !status.finished && !status.ShowsProgress())
        return;
    const Theme& t = Theme::Default();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The shorter side sets the scale: a 200 by 300 layer gives an edge of 10 and a mark of 48, so
    // the disc starts at x = 142.
    const qreal side = std::min(width(), height());
    const qreal edge = side * 0.05;
    const qreal mark = side * 0.24;
    if (status.isNew) {
        QFont font = p.font();
        // Qt needs a pixel size above zero; on a 10 pixel side 0.75 would be cut to 0.
        font.setPixelSize(std::max(1, static_cast<int>(side * 0.075)));
        font.setWeight(QFont::Bold);
        p.setFont(font);
        const qreal textWidth = QFontMetricsF(font).horizontalAdvance(newText);
        const QRectF pill(edge, edge, textWidth + side * 0.08, side * 0.12);
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(t.accent));
        p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        p.setPen(ToQColor(t.onAccent));
        p.drawText(pill, Qt::AlignCenter, newText);
    }
    const QRectF disc(width() - edge - mark, edge, mark, mark);
    if (status.finished) {
        p.setPen(Qt::NoPen);
        p.setBrush(FinishedGreen);
        p.drawEllipse(disc);
        QPainterPath tick;
        tick.moveTo(disc.left() + mark * 0.27, disc.top() + mark * 0.52);
        tick.lineTo(disc.left() + mark * 0.44, disc.top() + mark * 0.68);
        tick.lineTo(disc.left() + mark * 0.74, disc.top() + mark * 0.36);
        p.setPen(QPen(Qt::white, mark * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    } else if (status.ShowsProgress()) {
        const qreal ring = mark * 0.1;
        // A pen is centred on its path, so the ring is drawn half its width further in to stay
        // within the disc: with a mark of 48 the ring is 4.8 wide and the inset 2.4.
        const QRectF inner = disc.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(t.surface));
        p.drawEllipse(disc);
        p.setPen(QPen(ToQColor(t.divider), ring));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(inner);
        p.setPen(QPen(ToQColor(t.accent), ring, Qt::SolidLine, Qt::RoundCap));
        // Clockwise from the top, as a clock's hand moves; Qt counts sixteenths of a degree.
        const int span = -static_cast<int>(status.progress->Share() * 360.f * 16.f);
        if (span != 0)
            p.drawArc(inner, 90 * 16, span);
        QFont font = p.font();
        font.setPixelSize(std::max(1, static_cast<int>(mark * 0.3)));
        font.setWeight(QFont::Bold);
        p.setFont(font);
        p.setPen(ToQColor(t.textPrimary));
        p.drawText(disc, Qt::AlignCenter, QString(percentPattern).arg(status.progress->Percent()));
    }
}

} // namespace tintora
