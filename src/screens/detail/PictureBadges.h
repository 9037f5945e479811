#pragma once
// PictureBadges: the marks over a picture cell, drawn in one transparent layer that lets
// taps through: "New" in a pill at the top left, and at the top right either the progress
// (a ring filled to the share of regions painted, the percentage inside) or, for a finished
// picture, a check mark in a green disc. Sizes follow the layer's own size, so it can be
// placed over a card of any shape. Texts come from the term table and follow the language.
// Main thread only.

#include "catalogue/PictureStatus.h"
#include "engine/ui/TermBinding.h"

#include <QWidget>

namespace tintora {

class PictureBadges : public QWidget {
public:
    explicit PictureBadges(QWidget* parent = nullptr);

    void SetStatus(const PictureStatus& value);
    const PictureStatus& Status() const { return status; }
    // What the layer shows, for tests and readers: "New", "45%", "Finished", joined by ", ".
    QString Summary() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Refresh();

    PictureStatus status;
    QString newText, percentPattern, finishedText;
    TermBinding newTerm, percentTerm, finishedTerm;
};

} // namespace tintora
