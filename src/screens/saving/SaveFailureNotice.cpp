/*
 * Turns the error from saving a painting into a three-part notice. ReasonTerm picks the
 * localisation term for the error, and Show passes it on between the title and the assurance that
 * the painting is still open.
 */
#include "screens/saving/SaveFailureNotice.h"

#include "framework/UIManager.h"
#include "screens/saving/NoticePopup.h"

#include <string>

namespace tintora {

const char* SaveFailureNotice::ReasonTerm(PaintingSaveError reason) {
    switch (reason) {
    case PaintingSaveError::None:
        return nullptr;
    case PaintingSaveError::NoPainting:
        return "SaveFailed_NoPainting";
    case PaintingSaveError::NoDataFolder:
        return "SaveFailed_NoDataFolder";
    case PaintingSaveError::UnsafeName:
        return "SaveFailed_UnsafeName";
    case PaintingSaveError::NameTooLong:
        return "SaveFailed_NameTooLong";
    case PaintingSaveError::FolderIsFile:
        return "SaveFailed_FolderIsFile";
    case PaintingSaveError::FolderReadOnly:
        return "SaveFailed_ReadOnly";
    case PaintingSaveError::StorageFull:
        return "SaveFailed_StorageFull";
    case PaintingSaveError::WriteFailed:
        return "SaveFailed_WriteFailed";
    }
    // Reached only by a value outside the enumerators above. The switch has no default, so
    // compilers that check enum switches can point out a new error without a case.
    return "SaveFailed_WriteFailed";
}

void SaveFailureNotice::Show(PaintingSaveError reason) {
    const char* term = ReasonTerm(reason);
    // None has no term, so a successful save shows nothing.
    if (!term)
        return;
    UIManager::Show(NoticePopup::Identifier,
                    {std::string(TitleTerm), std::string(term), std::string(KeptOpenTerm)});
}

} // namespace tintora
