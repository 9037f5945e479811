#pragma once
// Toast: a short message in a dark pill over the lower part of the screen, above every
// layer, that fades away by itself after ShowSeconds (unscaled time). It never takes a touch,
// so the screen under it works on. One at a time: a new message replaces the one on show
// and starts its time again. It lives on the menu manager's canvas. Main thread only.

#include <QString>
#include <QWidget>
#include <string>

namespace tintora {

class TextLabel;

class Toast : public QWidget {
public:
    static constexpr float ShowSeconds = 3.f;
    static constexpr float FadeSeconds = 0.3f;

    // Shows `text` on the canvas of the menu manager.
    static void Show(const QString& text);
    // Shows the translation of `term`, with `argument` for its "%1" when given.
    static void ShowTerm(const std::string& term, const QString& argument = QString());
    // The canvas's toast while one is on show, else null.
    static Toast* Showing();

    QString Text() const;

private:
    explicit Toast(QWidget& canvas);
    void Present(const QString& text);

    TextLabel* label = nullptr;
};

} // namespace tintora
