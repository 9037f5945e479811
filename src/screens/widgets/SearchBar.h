#pragma once
// SearchBar: the home screen's search row — a text field ("Search pictures") with a clear
// button inside its right end, and a round go button beside it. Return or the go button
// submits the words typed (onSubmit); every edit is reported (onEdited). Escape in the field
// clears it and gives the focus back, instead of reaching the screen as its back key.
// Typing is Qt's own (a QLineEdit), so physical keyboards and input methods both work.
// Main thread only.

#include "engine/ui/TermBinding.h"
#include "engine/ui/TextField.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QAbstractButton;

namespace tintora {

class SearchBar : public QWidget {
public:
    explicit SearchBar(QWidget* parent = nullptr);

    std::function<void(const QString& query)> onSubmit;
    std::function<void(const QString& text)> onEdited;

    TextField* Field() const { return field; }
    QAbstractButton* ClearButton() const { return clear; }
    QAbstractButton* GoButton() const { return go; }
    QString Text() const;
    void SetText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Submit();

    QPointer<TextField> field;
    QPointer<QAbstractButton> clear;
    QPointer<QAbstractButton> go;
    TermBinding placeholder, clearName, goName;
};

} // namespace tintora
