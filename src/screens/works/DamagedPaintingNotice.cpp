/*
 * Turns the store's set-aside event into a notice: Follow subscribes once per context, and each
 * event then reaches Show, which passes on three terms and the bare name of the kept file.
 */
#include "screens/works/DamagedPaintingNotice.h"

#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "framework/UIManager.h"
#include "screens/saving/NoticePopup.h"

#include <QFileInfo>
#include <string>

namespace tintora {

namespace {
// Kept in a slot of the context, so the flag lasts across calls to Follow and belongs to that
// context alone.
struct Following {
    bool subscribed = false;
};
} // namespace

void DamagedPaintingNotice::Follow() {
    auto& following = AppContext::Current().Slot<Following>();
    if (following.subscribed)
        return;
    following.subscribed = true;
    TextureManager::OnPaintingSetAside().Subscribe([](const SetAsidePainting& painting) { Show(painting); });
}

void DamagedPaintingNotice::Show(const SetAsidePainting& painting) {
    UIManager::Show(NoticePopup::Identifier, {std::string(TitleTerm), std::string(MessageTerm),
                                              std::string(KeptTerm), KeptName(painting)});
}

QString DamagedPaintingNotice::KeptName(const SetAsidePainting& painting) {
    return QFileInfo(QString::fromStdString(painting.asideFile)).fileName();
}

} // namespace tintora
