#pragma once
// TimelapseButton: the painted-picture popup's "Time-lapse" button. ShowFor shows it only
// when the picture's painting has a recording that matches it (TimelapseFile::Read: not
// missing, damaged, of an unknown version or of another state of the painting) and hides
// it otherwise; it never touches the painting. Its place is its parent's business. Main
// thread only.

#include "engine/ui/RoundButton.h"

#include <string>

namespace tintora {

class TimelapseButton : public RoundButton {
public:
    static constexpr float Width = 340.f;
    static constexpr float Height = 110.f;

    explicit TimelapseButton(QWidget* parent = nullptr);
    void ShowFor(const std::string& textureName);
};

} // namespace tintora
