/*
 * Offers the time-lapse action only for a picture whose recording can be played. The button starts
 * hidden, and each ShowFor call decides again from the status of the file.
 */
#include "screens/timelapse/TimelapseButton.h"

#include "engine/core/Log.h"
#include "painting/TimelapseFile.h"

namespace tintora {

TimelapseButton::TimelapseButton(QWidget* parent) : RoundButton(parent, Style::Tonal) {
    setObjectName(QStringLiteral("Popup_Timelapse"));
    SetIconName("timelapse");
    hide();
}

bool TimelapseButton::ShowFor(const std::string& textureName) {
    TimelapseRecording recording;
    const TimelapseStatus status =
        textureName.empty() ? TimelapseStatus::NoPainting : TimelapseFile::Read(textureName, recording);
    // Having no painting is an ordinary case and isn't logged; other unusable states are.
    if (status != TimelapseStatus::Usable && status != TimelapseStatus::NoPainting)
        Log::Info("No time-lapse offered for \"" + textureName + "\": " + TimelapseFile::Describe(status));
    setVisible(status == TimelapseStatus::Usable);
    return status == TimelapseStatus::Usable;
}

} // namespace tintora
