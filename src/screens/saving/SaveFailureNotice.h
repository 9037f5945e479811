#pragma once
// SaveFailureNotice: tells the user, in NoticePopup, that their painting was not saved, why
// (in words they can act on) and that it is still open, so that nothing is lost yet. Used by
// every way of saving a painting: the done button and the save prompt. Main thread only.

#include "catalogue/PaintingSaveError.h"

namespace tintora {

struct SaveFailureNotice {
    static constexpr const char* TitleTerm = "SaveFailed_Title";
    static constexpr const char* KeptOpenTerm = "SaveFailed_KeptOpen";

    // The term that explains the reason (None has none: nullptr).
    static const char* ReasonTerm(PaintingSaveError reason);
    // Shows the notice over the painting screen.
    static void Show(PaintingSaveError reason);
};

} // namespace tintora
