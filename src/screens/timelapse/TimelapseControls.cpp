/*
 * Lays out the player's controls and turns user input into callbacks. Information flows two ways:
 * taps and drags go out through the on... functions, and the owner pushes state back through the
 * Set... methods. The setters for the scrubber block its signals, so a position set by the owner
 * is not reported back as a scrub. Only the speed is kept here, as an index into Speeds.
 */
#include "screens/timelapse/TimelapseControls.h"

#include "engine/ui/RoundButton.h"
#include "engine/ui/Theme.h"
#include "screens/widgets/UiFactory.h"

#include <QSignalBlocker>
#include <QSlider>

namespace tintora {

TimelapseControls::TimelapseControls(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TimelapseControls"));
    const Theme& t = Theme::Default();
    auto* play = UiFactory::Add<RoundButton>(
        *this, AnchoredRect::Fixed({0.f, 1.f}, {t.buttonSize, t.buttonSize}, {t.buttonSize / 2.f, -90.f}));
    play->setObjectName(QStringLiteral("TimelapsePlay"));
    play->SetIconName("pause");
    buttonPlay = play;
    scrubber = UiFactory::Add<QSlider>(*this, AnchoredRect::Fixed({0.5f, 1.f}, {640.f, 120.f}, {0.f, -90.f}));
    scrubber->setOrientation(Qt::Horizontal);
    scrubber->setObjectName(QStringLiteral("TimelapseScrubber"));
    auto* speed = UiFactory::Add<RoundButton>(
        *this, AnchoredRect::Fixed({1.f, 1.f}, {t.buttonSize, t.buttonSize}, {-t.buttonSize / 2.f, -90.f}));
    speed->setObjectName(QStringLiteral("TimelapseSpeed"));
    speed->SetStyle(RoundButton::Style::Tonal);
    speed->SetCaption(QStringLiteral("1x"), 44.f);
    buttonSpeed = speed;
    auto* save =
        UiFactory::Add<RoundButton>(*this, AnchoredRect::Fixed({0.5f, 1.f}, {760.f, 150.f}, {0.f, -250.f}));
    save->setObjectName(QStringLiteral("TimelapseSaveVideo"));
    save->SetIconName("download");
    save->SetCaptionTerm("Timelapse_SaveVideo", 52.f);
    buttonSave = save;

    QObject::connect(play, &QAbstractButton::clicked, this, [this] {
        // The callback is checked at each click, so the owner can assign it after construction or
        // leave it empty.
        if (onPlayPause)
            onPlayPause();
    });
    QObject::connect(scrubber, &QSlider::valueChanged, this, [this](int v) {
        if (onScrub)
            onScrub(v);
    });
    QObject::connect(speed, &QAbstractButton::clicked, this, [this] {
        // The index runs 0, 1, 2 and back to 0, so a tap at 4x returns to 1x.
        speedIndex = (speedIndex + 1) % static_cast<int>(std::size(Speeds));
        buttonSpeed->SetCaption(QString::number(Speed()) + QLatin1Char('x'), 44.f);
        if (onSpeed)
            onSpeed(Speed());
    });
    QObject::connect(save, &QAbstractButton::clicked, this, [this] {
        if (onSaveVideo)
            onSaveVideo();
    });
}

void TimelapseControls::SetLength(int frames) {
    // Shrinking the range can force the slider to a new value, which would otherwise reach
    // onScrub.
    const QSignalBlocker quiet(scrubber);
    // Frames count from zero: 240 frames give 0 to 239, and a length of 0 gives the range 0 to 0.
    scrubber->setRange(0, std::max(0, frames - 1));
}

void TimelapseControls::SetPosition(int frame) {
    const QSignalBlocker quiet(scrubber);
    scrubber->setValue(frame);
}

void TimelapseControls::SetPlaying(bool playing) {
    // The icon shows what a tap will do, not the current state.
    buttonPlay->SetIconName(playing ? "pause" : "play");
}

void TimelapseControls::SetSaving(bool saving) {
    buttonSave->setEnabled(!saving);
}

} // namespace tintora
