#pragma once
// A fresh temporary folder per test, removed at the end.

#include <QTemporaryDir>
#include <string>

namespace tintora::test {

class TempDir {
public:
    TempDir() : dir(QDir::tempPath() + "/tintora-test-XXXXXX") {}
    std::string Path() const { return dir.path().toStdString(); }
    std::string File(const std::string& name) const { return Path() + "/" + name; }

private:
    QTemporaryDir dir;
};

} // namespace tintora::test
