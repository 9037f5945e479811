#pragma once
// A throw-away resource root for tests of the asset loaders: files are written under a
// temporary folder that an AppContext takes as its first resource root.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>

namespace tintora::test_support {

class TestResources {
public:
    std::string Root() const { return dir.path().toStdString(); }

    void WriteText(const std::string& relativePath, const std::string& text) const {
        const QString path = dir.filePath(QString::fromStdString(relativePath));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.data(), static_cast<qint64>(text.size()));
    }

    // A small opaque PNG at "<relativePath>.png".
    void WritePng(const std::string& relativePath, QColor color = Qt::red) const {
        const QString path = dir.filePath(QString::fromStdString(relativePath) + ".png");
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(4, 4, QImage::Format_RGBA8888);
        image.fill(color);
        image.save(path, "PNG");
    }

private:
    QTemporaryDir dir;
};

} // namespace tintora::test_support
