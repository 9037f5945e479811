#pragma once
// TimelapseControls: the player's controls in one band — play and pause, a scrubber over
// every frame, the speed (1x, 2x, 4x, one tap to the next) and "Save video". The band knows
// nothing of what plays: it shows the state it is given and reports what the user does
// through its callbacks. Main thread only.

#include <QPointer>
#include <QWidget>

#include <functional>

class QSlider;

namespace tintora {

class RoundButton;

class TimelapseControls : public QWidget {
public:
    static constexpr int Speeds[] = {1, 2, 4};

    std::function<void()> onPlayPause;
    std::function<void(int frame)> onScrub;
    std::function<void(int speed)> onSpeed;
    std::function<void()> onSaveVideo;

    QPointer<RoundButton> buttonPlay;
    QPointer<QSlider> scrubber;
    QPointer<RoundButton> buttonSpeed;
    QPointer<RoundButton> buttonSave;

    explicit TimelapseControls(QWidget* parent = nullptr);

    void SetLength(int frames);
    void SetPosition(int frame);
    void SetPlaying(bool playing);
    int Speed() const { return Speeds[speedIndex]; }
    void SetSaving(bool saving);

private:
    int speedIndex = 0;
};

} // namespace tintora
