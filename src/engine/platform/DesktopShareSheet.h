#pragma once
// DesktopShareSheet: the desktop's stand-in for a share sheet. The image goes to the
// clipboard (with the subject and the text as its plain-text form, for apps that paste text)
// and is handed to the desktop's default handler for its file type (an image viewer or
// editor, through the desktop's URL handler). The result: Shared when either worked — the
// selected app named "Clipboard" or "Clipboard, default handler" — NotShared when the file
// cannot be read or neither worked. Delivered through MainThreadQueue. Main thread only.

#include "engine/platform/IShareSheet.h"

namespace tintora {

class DesktopShareSheet final : public IShareSheet {
public:
    // `openWithDefaultHandler` false keeps it to the clipboard (headless runs, the tour).
    explicit DesktopShareSheet(bool openWithDefaultHandler = true) : openFile(openWithDefaultHandler) {}

    void Share(const ShareContent& content, Callback onResult) override;

private:
    bool openFile;
};

} // namespace tintora
