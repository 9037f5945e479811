#pragma once
// VideoExportPanel: the card shown while a video is being saved — what is happening, a
// progress bar and Cancel. It shows the progress it is given and reports Cancel through its
// callback. Main thread only.

#include <QPointer>
#include <QWidget>

#include <functional>

class QProgressBar;
class QAbstractButton;

namespace tintora {

class VideoExportPanel : public QWidget {
public:
    std::function<void()> onCancel;
    QPointer<QProgressBar> progress;
    QPointer<QAbstractButton> buttonCancel;

    explicit VideoExportPanel(QWidget* parent = nullptr);
    // 0..1.
    void SetProgress(double fraction);
};

} // namespace tintora
