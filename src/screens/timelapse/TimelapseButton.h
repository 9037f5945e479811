#pragma once
// TimelapseButton: the painted-picture popup's round "Time-lapse" action. ShowFor shows it
// only when the picture's painting has a recording that matches it (TimelapseFile::Read: not
// missing, damaged, of an unknown version or of another state of the painting) and hides it
// otherwise; it never touches the painting. Its place and caption are its parent's business.
// Main thread only.

#include "engine/ui/RoundButton.h"

#include <string>

namespace tintora {

class TimelapseButton : public RoundButton {
public:
    explicit TimelapseButton(QWidget* parent = nullptr);
    // True when it is shown.
    bool ShowFor(const std::string& textureName);
};

} // namespace tintora
