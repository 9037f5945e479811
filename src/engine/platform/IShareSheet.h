#pragma once
// IShareSheet: hands one image file, with a subject and a text, to the system's share sheet.
// The result arrives later, on the main thread, in a later frame than the call: whether the
// user shared it (as far as the platform can tell) and the app that took it. Main thread only.

#include <functional>
#include <string>

namespace tintora {

enum class ShareResultKind { Unknown, Shared, NotShared };

// "Unknown", "Shared", "NotShared".
const char* ShareResultName(ShareResultKind kind);

struct ShareContent {
    // An existing image file (the app writes it as "Image.png").
    std::string filePath;
    std::string subject;
    std::string text;
};

// Where a share went, on a platform that can tell (the desktop, whose sheet offers these).
enum class ShareTarget { Unknown, Clipboard, Folder, Email };

struct ShareResult {
    ShareResultKind kind = ShareResultKind::Unknown;
    // The app that took the share; empty when none was chosen or the platform cannot tell.
    std::string selectedApp;
    ShareTarget target = ShareTarget::Unknown;
    // Why it was not shared, in words fit to show the user; empty when the user only
    // closed the sheet.
    std::string error;
};

class IShareSheet {
public:
    using Callback = std::function<void(const ShareResult&)>;
    virtual ~IShareSheet() = default;
    // Opens the sheet for `content`; `onResult` is called once, later.
    virtual void Share(const ShareContent& content, Callback onResult) = 0;
};

} // namespace tintora
