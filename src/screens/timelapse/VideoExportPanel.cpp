/*
 * Builds the card once in the constructor, with a caption, a bar and a button laid out from top to
 * bottom. After that only SetProgress changes what is shown. A click on the button just calls
 * onCancel, so hiding the panel and ending the export are left to the owner.
 */
#include "screens/timelapse/VideoExportPanel.h"

#include "engine/ui/Card.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "screens/widgets/UiFactory.h"

#include <QProgressBar>

#include <cmath>

namespace tintora {

VideoExportPanel::VideoExportPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("VideoExportPanel"));
    const Theme& t = Theme::Default();
    auto* card = UiFactory::Add<Card>(*this, AnchoredRect::Stretch());
    UiFactory::TermLabel(*card, UiFactory::TopBand(40.f, 80.f, 40.f), "Timelapse_Saving", t.bodySize,
                         QFont::DemiBold);
    progress = UiFactory::Add<QProgressBar>(*card, UiFactory::TopBand(150.f, 50.f, 60.f));
    // QProgressBar counts in whole numbers, so the bar works in thousandths to move smoothly.
    progress->setRange(0, 1000);
    progress->setTextVisible(false);
    auto* cancel =
        UiFactory::Add<RoundButton>(*card, AnchoredRect::Fixed({0.5f, 0.f}, {520.f, 130.f}, {0.f, 40.f}));
    cancel->setObjectName(QStringLiteral("TimelapseCancel"));
    cancel->SetStyle(RoundButton::Style::Tonal);
    cancel->SetCaptionTerm("Palette_Cancel", 48.f);
    buttonCancel = cancel;
    QObject::connect(cancel, &QAbstractButton::clicked, this, [this] {
        // Read at click time, so the callback may be set or replaced after the panel is built.
        if (onCancel)
            onCancel();
    });
}

void VideoExportPanel::SetProgress(double fraction) {
    // 0.4567 becomes 457; values outside 0 to 1 are held at the ends.
    progress->setValue(static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 1000)));
}

} // namespace tintora
