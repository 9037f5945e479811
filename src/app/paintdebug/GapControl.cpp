/*
 * Turns key presses into gap settings on the masker, has it check its mask once per changed frame,
 * and reports the outcome as text when it differs from the last report.
 */
#include "app/paintdebug/GapControl.h"

#include "engine/core/AppContext.h"
#include "engine/core/Input.h"

#include <Qt>
#include <algorithm>

namespace tintora {

// Needs a masker; Update makes sure of that before it calls this.
std::string GapControl::Describe() const {
    const RegionMap& map = masker->Regions();
    if (map.IsEmpty())
        return "no region map yet";
    const GapSettings gaps = masker->BuiltGaps();
    return (gaps.ClosesGaps() ? "gaps closed up to " + std::to_string(gaps.gapWidth) + " px"
                              : std::string("gaps open")) +
           ", " + std::to_string(map.RegionCount()) + " regions";
}

void GapControl::Update() {
    if (!masker)
        return;
    const auto& in = AppContext::Current().GetInput();
    const RegionMap& map = masker->Regions();
    const GapSettings now = masker->GapsFor(map.Width(), map.Height());
    bool changed = false;
    if (in.GetKeyDown(Qt::Key_G)) {
        // The settings in now were read before any change. Narrowing from 1 to 0 stores width 0
        // with closing off, so a later G has to bring back a width.
        masker->SetCloseGaps(!now.ClosesGaps());
        if (!now.ClosesGaps() && masker->GapWidth() == 0)
            masker->SetGapWidth(ColoringBookMasker::DefaultGapWidth);
        changed = true;
    }
    // Both keys in one frame cancel out. A width key pressed together with G wins, since it sets
    // both values afterwards.
    const int step = (in.GetKeyDown(Qt::Key_Equal) || in.GetKeyDown(Qt::Key_Plus) ? 1 : 0) -
                     (in.GetKeyDown(Qt::Key_Minus) ? 1 : 0);
    if (step != 0) {
        const int width = std::clamp(now.gapWidth + step, 0, GapSettings::MaxGap);
        masker->SetCloseGaps(width > 0);
        masker->SetGapWidth(width);
        changed = true;
    }
    if (changed)
        masker->CheckMask();
    // Said whenever it changes, the first build included.
    const std::string state = Describe();
    if (state != described) {
        described = state;
        OnStateChanged.Raise(state);
    }
}

} // namespace tintora
