#pragma once
// DamagedPaintingNotice: tells the user, in NoticePopup, that a saved painting could not be
// read, that its picture therefore opens blank, and under which name the damaged file was
// kept (the artwork store renamed it aside, so nothing is written over it). Main thread only.

#include "catalogue/SetAsidePainting.h"

#include <QString>

namespace tintora {

struct DamagedPaintingNotice {
    static constexpr const char* TitleTerm = "Damaged_Title";
    static constexpr const char* MessageTerm = "Damaged_Body";
    static constexpr const char* KeptTerm = "Damaged_Kept";

    // From now on, for the current context, every painting the artwork store sets aside shows
    // the notice (once however often it is called).
    static void Follow();
    static void Show(const SetAsidePainting& painting);
    // What the notice shows of the kept file: its name, without the folder.
    static QString KeptName(const SetAsidePainting& painting);
};

} // namespace tintora
