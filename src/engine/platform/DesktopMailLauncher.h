#pragma once
// DesktopMailLauncher: opens a new message in the desktop's mail program with one file
// attached, through xdg-email (from xdg-utils), which hands it to whatever mail handler the
// desktop is set up with. The program runs with an argument list, never through a shell,
// so no subject, text or file name can change what is run.
//
// The answer comes once, on the main thread (through Qt's event loop): an empty text when
// the message was handed over — xdg-email ended well, or still runs after HandOverSeconds
// (some mail programs keep it waiting until they close) — else the reason in words
// (xdg-email missing, no mail program set up, the file unreadable, a failure). Main thread
// only.

#include <QStringList>
#include <functional>
#include <string>

namespace tintora {

class DesktopMailLauncher {
public:
    using Callback = std::function<void(const std::string& error)>;
    static constexpr int HandOverSeconds = 4;

    explicit DesktopMailLauncher(std::string mailProgram = "xdg-email") : program(std::move(mailProgram)) {}

    void Compose(const std::string& subject, const std::string& body, const std::string& attachment,
                 Callback onDone) const;

    static QStringList Arguments(const std::string& subject, const std::string& body,
                                 const std::string& attachment);
    // The reason, in words, for xdg-email's exit code (documented by xdg-utils).
    static std::string ExitReason(int exitCode);

private:
    std::string program;
};

} // namespace tintora
