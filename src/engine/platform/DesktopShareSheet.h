#pragma once
// DesktopShareSheet: the desktop's share sheet. A desktop has no system sheet, so it offers
// what a desktop has, through a chooser the app provides: copy the image to the clipboard
// (with the subject and the text as its plain-text form, for apps that paste text), open
// the folder that holds the image in the file manager (through the desktop's URL handler),
// or start an e-mail with the image attached in the desktop's mail program
// (DesktopMailLauncher). Without a chooser (headless runs, the tour) it copies to the
// clipboard.
//
// The result says where it went (ShareResult::target) and, when it did not, why in words:
// Shared with the selected app "Clipboard", "File manager" or "E-mail"; NotShared when the
// file cannot be read, the chosen way failed, or the user closed the chooser (no error
// then). Delivered in a later frame (MainThreadQueue) or, for the e-mail, when the mail
// program has taken it. Main thread only.

#include "engine/platform/DesktopMailLauncher.h"
#include "engine/platform/IShareSheet.h"
#include "engine/platform/IShareTargetChooser.h"

#include <memory>

namespace tintora {

class DesktopShareSheet final : public IShareSheet {
public:
    struct Options {
        // Empty: the clipboard only.
        std::shared_ptr<IShareTargetChooser> chooser;
        DesktopMailLauncher mail;
    };

    DesktopShareSheet() = default;
    explicit DesktopShareSheet(Options opts) : options(std::move(opts)) {}

    void Share(const ShareContent& content, Callback onResult) override;

private:
    Options options;
};

} // namespace tintora
