/*
 * Starts the mail program as a child process and turns whatever happens first into one answer: a
 * failed start, its exit, or the hand-over time running out. The three handlers share a flag, so
 * later events give no second answer. The process object outlives Compose and is deleted by the
 * handler that sees it fail to start or end.
 */
#include "engine/platform/DesktopMailLauncher.h"

#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <memory>

namespace tintora {

QStringList DesktopMailLauncher::Arguments(const std::string& subject, const std::string& body,
                                           const std::string& attachment) {
    // The path is made absolute, so the attachment does not depend on the folder the mail program
    // works in.
    return {QStringLiteral("--utf8"),
            QStringLiteral("--subject"),
            QString::fromStdString(subject),
            QStringLiteral("--body"),
            QString::fromStdString(body),
            QStringLiteral("--attach"),
            QFileInfo(QString::fromStdString(attachment)).absoluteFilePath()};
}

std::string DesktopMailLauncher::ExitReason(int exitCode) {
    switch (exitCode) {
    case 0:
        return {};
    case 2:
    case 5:
        return "the picture file cannot be read";
    case 3:
        return "no mail program is set up on this computer";
    default:
        return "the mail program could not be opened (xdg-email ended with code " + std::to_string(exitCode) +
               ")";
    }
}

void DesktopMailLauncher::Compose(const std::string& subject, const std::string& body,
                                  const std::string& attachment, Callback onDone) const {
    // Owned by itself: deleted once it ended, whether or not the answer was given before.
    auto* process = new QProcess();
    // Each handler holds its own copy of the answer function, so the flag has to live in shared
    // memory to be seen by all of them.
    auto answered = std::make_shared<bool>(false);
    auto answer = [answered, onDone = std::move(onDone)](const std::string& error) {
        if (*answered)
            return;
        *answered = true;
        if (onDone)
            onDone(error);
    };
    const QString name = QString::fromStdString(program);
    QObject::connect(
        process, &QProcess::errorOccurred, process, [process, answer, name](QProcess::ProcessError e) {
            // Other errors, such as a crash, are left to the finished handler; a failed start
            // never emits finished, so it must answer and clean up here.
            if (e != QProcess::FailedToStart)
                return;
            answer(name.toStdString() + " cannot be started (" + process->errorString().toStdString() +
                   "); it comes with the package xdg-utils");
            process->deleteLater();
        });
    QObject::connect(process, &QProcess::finished, process,
                     [process, answer](int code, QProcess::ExitStatus status) {
                         answer(status == QProcess::CrashExit ? "the mail program stopped unexpectedly"
                                                              : ExitReason(code));
                         process->deleteLater();
                     });
    // The process is the timer's context, so deleting it cancels the timer. If the program runs
    // for a minute, success is reported after 4 seconds and its exit then merely frees the
    // process.
    QTimer::singleShot(HandOverSeconds * 1000, process, [answer] { answer({}); });
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(name, Arguments(subject, body, attachment));
}

} // namespace tintora
