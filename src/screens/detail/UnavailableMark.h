#pragma once
// UnavailableMark: what a picture cell shows instead of a picture whose outline cannot be
// read: a grey plate over the picture area with a broken-file icon and the caption
// "Picture_Unavailable" in the user's language. Made hidden; the cell shows it. Main thread
// only.

#include <QWidget>

namespace tintora {

class UnavailableMark : public QWidget {
public:
    explicit UnavailableMark(QWidget* parent = nullptr);
};

} // namespace tintora
