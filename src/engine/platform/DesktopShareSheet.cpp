/*
 * Shares a picture file by copying it to the clipboard, opening its folder or handing it to the
 * mail program. The file is loaded first, so an unreadable one fails before a target is asked for.
 * The chosen target then goes to Deliver, which performs the action and builds the result. Results
 * are posted through the main thread queue, except for e-mail, which answers when the mail
 * launcher does.
 */
#include "engine/platform/DesktopShareSheet.h"

#include "engine/core/Log.h"
#include "engine/platform/MainThreadQueue.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <memory>

namespace tintora {

namespace {
bool CopyToClipboard(const QImage& image, const ShareContent& content) {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QClipboard* clipboard = app ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard)
        return false;
    // One entry carries the picture, the text and the file's address, so the program pasting it
    // can take the form it supports.
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    QString text = QString::fromStdString(content.subject);
    // Subject "Cat" and text "Hello" become two lines; with an empty subject the text stands
    // alone, without a leading line break.
    if (!content.text.empty())
        text += (text.isEmpty() ? "" : "\n") + QString::fromStdString(content.text);
    data->setText(text);
    data->setUrls({QUrl::fromLocalFile(QString::fromStdString(content.filePath))});
    clipboard->setMimeData(data.release()); // the clipboard takes ownership
    return true;
}

ShareResult Shared(ShareTarget target, const char* app) {
    return {ShareResultKind::Shared, app, target, {}};
}

// An empty error marks a share that ended without a target, which is no failure and is not logged.
ShareResult NotShared(ShareTarget target, std::string error) {
    if (!error.empty())
        Log::Error("Share: " + error);
    return {ShareResultKind::NotShared, {}, target, std::move(error)};
}

void Answer(const ShareResult& result, IShareSheet::Callback onResult) {
    MainThreadQueue::Post([result, onResult = std::move(onResult)] {
        if (onResult)
            onResult(result);
    });
}

void Deliver(ShareTarget target, const ShareContent& content, const QImage& image,
             const DesktopMailLauncher& mail, IShareSheet::Callback onResult) {
    switch (target) {
    case ShareTarget::Clipboard:
        Answer(CopyToClipboard(image, content) ? Shared(target, "Clipboard")
                                               : NotShared(target, "there is no clipboard to copy to"),
               std::move(onResult));
        return;
    case ShareTarget::Folder: {
        // The folder holding the picture is opened, not the picture itself.
        const QString folder = QFileInfo(QString::fromStdString(content.filePath)).absolutePath();
        Answer(QDesktopServices::openUrl(QUrl::fromLocalFile(folder))
                   ? Shared(target, "File manager")
                   : NotShared(target, "no file manager opened the folder " + folder.toStdString()),
               std::move(onResult));
        return;
    }
    case ShareTarget::Email:
        // The callback moves into the launcher's handler, as the outcome is known after this
        // function has returned.
        mail.Compose(content.subject, content.text, content.filePath,
                     [onResult = std::move(onResult)](const std::string& error) {
                         if (onResult)
                             onResult(error.empty() ? Shared(ShareTarget::Email, "E-mail")
                                                    : NotShared(ShareTarget::Email, error));
                     });
        return;
    case ShareTarget::Unknown:
        break;
    }
    Answer(NotShared(ShareTarget::Unknown, {}), std::move(onResult));
}
} // namespace

void DesktopShareSheet::Share(const ShareContent& content, Callback onResult) {
    const QImage image(QString::fromStdString(content.filePath));
    if (image.isNull()) {
        Answer(NotShared(ShareTarget::Unknown, "cannot read " + content.filePath), std::move(onResult));
        return;
    }
    // With no chooser to ask, the picture goes straight to the clipboard.
    if (!options.chooser) {
        Deliver(ShareTarget::Clipboard, content, image, options.mail, std::move(onResult));
        return;
    }
    // The choice may come after Share has returned, so content, image and mail launcher are
    // captured by value. The lambda is mutable because it moves the callback out, so the chooser
    // must report one choice at most.
    options.chooser->Choose(
        [content, image, mail = options.mail, onResult = std::move(onResult)](ShareTarget target) mutable {
            Deliver(target, content, image, mail, std::move(onResult));
        });
}

} // namespace tintora
