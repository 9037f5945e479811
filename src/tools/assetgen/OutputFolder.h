#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// Writes generated files below one root folder, creating sub-folders as needed. Relative paths use
// '/' and never leave the root. Failures are collected rather than thrown so that one run reports
// every file it could not write. Not thread-safe.
class OutputFolder {
public:
    explicit OutputFolder(QString root);

    const QString& Root() const { return root; }

    // Saves `image` as PNG at `relativePath` (extension included).
    bool WriteImage(const QString& relativePath, const QImage& image);
    bool WriteBytes(const QString& relativePath, const QByteArray& bytes);

    const QStringList& Errors() const { return errors; }
    int FilesWritten() const { return filesWritten; }
    void AddError(const QString& message) { errors.append(message); }

    // PNG bytes of an image, as WriteImage stores them.
    static QByteArray EncodePng(const QImage& image);

private:
    QString PrepareTarget(const QString& relativePath);

    QString root;
    QStringList errors;
    int filesWritten = 0;
};
