/*
 * Writes generated files below one root folder and gathers failures as messages instead of
 * stopping. WriteImage encodes to PNG in memory and passes the bytes to WriteBytes, which gets its
 * checked path from PrepareTarget.
 */
#include "OutputFolder.h"

#include "engine/core/FileUtil.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

OutputFolder::OutputFolder(QString rootPath) : root(std::move(rootPath)) {}

QString OutputFolder::PrepareTarget(const QString& relativePath) {
    const QString clean = QDir::cleanPath(relativePath);
    // Tested after cleanPath, which resolves inner steps: "a/../b" becomes "b" and passes, while
    // "a/../../b" becomes "../b" and is refused.
    if (clean.isEmpty() || QDir::isAbsolutePath(clean) || clean.startsWith(QStringLiteral(".."))) {
        errors.append(QStringLiteral("refused path outside the output folder: %1").arg(relativePath));
        // An empty string tells the caller to give up; the reason is already in errors.
        return {};
    }
    QString target = QDir(root).filePath(clean);
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        errors.append(QStringLiteral("cannot create folder for %1").arg(target));
        return {};
    }
    return target;
}

QByteArray OutputFolder::EncodePng(const QImage& image) {
    QByteArray bytes;
    // Encoding into memory lets WriteBytes compare the result with the file on disk.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool OutputFolder::WriteImage(const QString& relativePath, const QImage& image) {
    if (image.isNull()) {
        errors.append(QStringLiteral("empty image for %1").arg(relativePath));
        return false;
    }
    return WriteBytes(relativePath, EncodePng(image));
}

bool OutputFolder::WriteBytes(const QString& relativePath, const QByteArray& bytes) {
    const QString target = PrepareTarget(relativePath);
    if (target.isEmpty()) {
        return false;
    }
    // Unchanged files keep their time stamp, so an install or copy step after us stays cheap.
    QFile existing(target);
    if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() &&
        existing.readAll() == bytes) {
        // An unchanged file counts as written too, so the total covers every file delivered.
        ++filesWritten;
        return true;
    }
    // Closed before the write, since some platforms do not let an open file be replaced.
    existing.close();
    std::string error;
    if (!tintora::FileUtil::WriteFileAtomically(target.toStdString(), bytes, &error)) {
        errors.append(QStringLiteral("cannot write %1: %2").arg(target, QString::fromStdString(error)));
        return false;
    }
    ++filesWritten;
    return true;
}
