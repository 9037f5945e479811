#pragma once
// ImportPopup ("ImportPopup"): turns the user's picture into one of "My pictures". It reads the
// picture off the main thread, shows the outline preview with the kind guessed (line art or
// photo, switchable) and, for a photo, a detail slider (ImportLimits::MinDetail..MaxDetail)
// whose preview follows within a preview's time: one preview runs at a time, and a slider
// moved meanwhile asks for one more with its latest value. Add makes the full outline off the
// main thread with a progress indicator, stores it (MyPictures) and lists it first in the
// catalogue; Cancel (the close button, the back key) drops what is under way: results of an
// earlier showing are told apart by a showing number and ignored. Errors (not an image, too
// big, a failed save) are shown in words in the popup. Main thread only.

#include "framework/BaseFadeMenu.h"
#include "import/ImportKind.h"
#include "screens/import/ImportSource.h"

#include <QPointer>
#include <memory>
#include <string>

class QAbstractButton;
class QProgressBar;
class QSlider;

namespace tintora {

class FittedImage;
class PictureImporter;
class RoundButton;
class TextLabel;

class ImportPopup : public BaseFadeMenu {
public:
    static constexpr const char* Identifier = "ImportPopup";
    static void RegisterTemplate();

    QPointer<FittedImage> preview;
    QPointer<RoundButton> buttonLineArt;
    QPointer<RoundButton> buttonPhoto;
    QPointer<QSlider> detail;
    QPointer<TextLabel> detailLabel;
    QPointer<TextLabel> status;
    QPointer<QProgressBar> progress;
    QPointer<RoundButton> buttonAdd;
    QPointer<QAbstractButton> buttonCancel;

    void Awake() override;
    void Init(const UIParams& initParams) override;
    void HandleAndroidBack() override;

    void ChooseKind(ImportKind value);
    void OnAdd();
    void OnCancel();

    ImportKind Kind() const { return kind; }
    // True while the picture is read, a preview is made or the import runs.
    bool Busy() const { return reading || previewRunning || importing; }

private:
    void Read(const ImportSource& source);
    void ShowError(const std::string& term);
    void RequestPreview();
    void ShowState();

    std::shared_ptr<const PictureImporter> importer;
    std::string shownName;
    ImportKind kind = ImportKind::LineArt;
    int showing = 0;
    bool reading = false;
    bool previewRunning = false;
    bool previewPending = false;
    bool importing = false;
    bool failed = false;
};

} // namespace tintora
