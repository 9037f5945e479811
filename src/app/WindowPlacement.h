#pragma once
// WindowPlacement: the main window's size, position and maximised state, kept between runs
// in "WindowPlacement.json" in the data folder. Written crash-safe when the app ends; a
// missing, torn or nonsensical file is ignored (the window opens at its default size), and
// a position no screen shows any more is dropped while the size is kept, shrunk to fit the
// screen. Main thread only.

#include <QRect>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace tintora {

struct WindowPlacement {
    static constexpr const char* FileName = "WindowPlacement.json";

    QRect normal; // the window's frame-less geometry when not maximised
    bool maximised = false;

    static std::string PathIn(const std::string& dataFolder);
    // The placement in `path`; nothing (and the reason in *why) when it is missing or broken.
    static std::optional<WindowPlacement> Load(const std::string& path, std::string* why = nullptr);
    bool Save(const std::string& path, std::string* error = nullptr) const;

    // What `window` shows now.
    static WindowPlacement Of(const QWidget& window);
    // The geometry to give a window on screens with `available` areas, at least `minimum`
    // big: the saved one, smaller when no screen holds it, and without a position (x and y
    // left at the window's own) when no screen shows its title bar.
    QRect Fitted(const std::vector<QRect>& available, QSize minimum, QPoint fallback) const;
    // Resizes and moves `window` (before it is shown); the caller shows it maximised when asked.
    void ApplyTo(QWidget& window) const;

    bool operator==(const WindowPlacement&) const = default;
};

} // namespace tintora
