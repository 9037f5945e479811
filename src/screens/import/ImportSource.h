#pragma once
// ImportSource: what the user gave to be imported: an image file (chosen, dropped, or a file
// address pasted) or a pasted image. The popup's first parameter.

#include <QImage>
#include <QString>

namespace tintora {

struct ImportSource {
    QString file;
    QImage image;
};

} // namespace tintora
