/*
 * Carries the main window's geometry from one run to the next. Of takes it from a live window and
 * Save writes it as JSON; on the next start Load checks the file and ApplyTo puts the result on
 * the window. Between those two, Fitted adjusts the saved rectangle to the screens present now; it
 * works on plain rectangles, so it can be tried without a display.
 */
#include "app/WindowPlacement.h"

#include "engine/core/FileUtil.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tintora {

std::string WindowPlacement::PathIn(const std::string& dataFolder) {
    return FileUtil::Join(dataFolder, FileName);
}

std::optional<WindowPlacement> WindowPlacement::Load(const std::string& path, std::string* why) {
    // Each failure leaves through here, so the reason is filled in only when the caller passed a
    // place for it.
    auto fail = [why](const std::string& reason) -> std::optional<WindowPlacement> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (!FileUtil::Exists(path))
        return fail("no saved window placement");
    QByteArray bytes;
    std::string error;
    if (!FileUtil::ReadFile(path, bytes, &error))
        return fail("cannot read " + path + ": " + error);
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject())
        return fail(path + " is not a JSON object");
    const QJsonObject o = document.object();
    // The four numbers are required, because toInt would turn a missing one into 0 without a word.
    // The maximised flag is optional and falls back to false.
    for (const char* key : {"x", "y", "width", "height"}) {
        if (!o.value(QLatin1String(key)).isDouble())
            return fail(path + " lacks a number \"" + key + "\"");
    }
    WindowPlacement p;
    p.normal = QRect(o.value("x").toInt(), o.value("y").toInt(), o.value("width").toInt(),
                     o.value("height").toInt());
    p.maximised = o.value("maximised").toBool(false);
    constexpr int kLargest = 100000;
    // A fractional size such as 800.5 is caught here as well, since toInt gives 0 for it. The
    // upper bound keeps sums such as x + width far from integer overflow.
    if (p.normal.width() <= 0 || p.normal.height() <= 0 || p.normal.width() > kLargest ||
        p.normal.height() > kLargest || std::abs(p.normal.x()) > kLargest ||
        std::abs(p.normal.y()) > kLargest)
        return fail(path + " holds no usable window size");
    return p;
}

bool WindowPlacement::Save(const std::string& path, std::string* error) const {
    QJsonObject o;
    o.insert("x", normal.x());
    o.insert("y", normal.y());
    o.insert("width", normal.width());
    o.insert("height", normal.height());
    o.insert("maximised", maximised);
    return FileUtil::WriteFileAtomically(path, QJsonDocument(o).toJson(QJsonDocument::Compact), error);
}

WindowPlacement WindowPlacement::Of(const QWidget& window) {
    WindowPlacement p;
    p.maximised = window.isMaximized();
    // While maximised, the geometry to come back to is the normal one.
    const QRect normalGeometry = window.normalGeometry();
    // An invalid normal geometry falls back to the current one, so a size is still saved.
    p.normal = p.maximised && normalGeometry.isValid() ? normalGeometry : window.geometry();
    return p;
}

QRect WindowPlacement::Fitted(const std::vector<QRect>& available, QSize minimum, QPoint fallback) const {
    QRect r = normal;
    // The screen it was on, else the first one: the size shrinks to that screen.
    const QRect* home = nullptr;
    // The first screen that touches the rectangle wins, even if a later one shows more of it.
    for (const QRect& screen : available) {
        if (screen.intersects(r)) {
            home = &screen;
            break;
        }
    }
    if (!home && !available.empty())
        home = &available.front();
    if (home) {
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires. With a minimum of 400, a saved width of 2500 becomes 1920 on a 1920 screen,
        // and 400 on a 300 screen.
        r.setWidth(std::clamp(r.width(), minimum.width(), std::max(minimum.width(), home->width())));
        r.setHeight(std::clamp(r.height(), minimum.height(), std::max(minimum.height(), home->height())));
    }
    // The top edge (where a title bar is grabbed) must show on some screen.
    const QRect grip(r.x(), r.y(), r.width(), std::min(r.height(), 40));
    const bool shown = std::any_of(available.begin(), available.end(), [&](const QRect& screen) {
        const QRect seen = screen & grip;
        // At least 100 pixels of the strip must be on one screen, or its whole width if it is
        // narrower. A window 800 wide at x = -700 on a screen starting at 0 just passes; at x =
        // -750 only 50 pixels show and it is moved.
        return seen.width() >= std::min(100, grip.width()) && seen.height() > 0;
    });
    // Without screens nothing counts as shown, so the window keeps its size and takes the fallback
    // position.
    if (!shown)
        r.moveTo(fallback);
    return r;
}

void WindowPlacement::ApplyTo(QWidget& window) const {
    std::vector<QRect> available;
    for (const QScreen* screen : QGuiApplication::screens())
        available.push_back(screen->availableGeometry());
    // Serves as the fallback and then as the test for it: if Fitted hands this point back, the
    // window is only resized and no position is forced on it.
    const QPoint own = window.geometry().topLeft();
    const QRect r = Fitted(available, window.minimumSize(), own);
    // The client-area geometry, as saved: a move() would place the frame there instead and
    // creep by the frame's size each run.
    if (r.topLeft() == own)
        window.resize(r.size());
    else
        window.setGeometry(r);
}

} // namespace tintora
