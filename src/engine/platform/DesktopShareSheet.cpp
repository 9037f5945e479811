#include "engine/platform/DesktopShareSheet.h"

#include "engine/core/Log.h"
#include "engine/platform/MainThreadQueue.h"

#include <QClipboard>
#include <QDesktopServices>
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
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    QString text = QString::fromStdString(content.subject);
    if (!content.text.empty())
        text += (text.isEmpty() ? "" : "\n") + QString::fromStdString(content.text);
    data->setText(text);
    data->setUrls({QUrl::fromLocalFile(QString::fromStdString(content.filePath))});
    clipboard->setMimeData(data.release()); // the clipboard takes ownership
    return true;
}
} // namespace

void DesktopShareSheet::Share(const ShareContent& content, Callback onResult) {
    ShareResult result;
    const QImage image(QString::fromStdString(content.filePath));
    if (image.isNull()) {
        Log::Error("Share: cannot read " + content.filePath);
        result.kind = ShareResultKind::NotShared;
    } else {
        const bool copied = CopyToClipboard(image, content);
        const bool opened = openFile && QDesktopServices::openUrl(
                                            QUrl::fromLocalFile(QString::fromStdString(content.filePath)));
        if (copied || opened) {
            result.kind = ShareResultKind::Shared;
            result.selectedApp = copied && opened ? "Clipboard, default handler"
                                 : copied         ? "Clipboard"
                                                  : "Default handler";
        } else {
            result.kind = ShareResultKind::NotShared;
        }
    }
    MainThreadQueue::Post([result, onResult = std::move(onResult)] {
        if (onResult)
            onResult(result);
    });
}

} // namespace tintora
