/*
 * Turns a file dialog's choice or the contents of dropped or pasted data into an ImportSource and
 * shows the import popup on it. The add button leads through ChooseFile to Open, while SourceOf
 * just inspects data and leaves calling Open to its caller. A source carries either a file path or
 * an image, with the other member left empty, and the popup decides by the path. No file is opened
 * or checked here.
 */
#include "screens/import/PictureIntake.h"

#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/Theme.h"
#include "framework/UIManager.h"
#include "screens/import/ImportPopup.h"

#include <QFileDialog>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>

namespace tintora {

QAbstractButton* PictureIntake::PlaceAddButton(QWidget& root, float rightInset, TermBinding& name) {
    const Theme& t = Theme::Default();
    auto* button = new RoundButton(&root, RoundButton::Style::Surface);
    button->SetIconName("plus");
    button->setObjectName(QStringLiteral("buttonImport"));
    RectTransform::Place(*button,
                         AnchoredRect::Fixed({1.f, 1.f}, {t.buttonSize, t.buttonSize}, {-rightInset, -53.f}));
    // An icon in the header, named in words for its tooltip and for screen readers.
    const QPointer<QAbstractButton> named = button;
    // `name` belongs to the caller and may outlive the button, so the callback checks a guarded
    // pointer.
    name.Bind("Import_Title", [named](const QString& text) {
        if (named) {
            named->setToolTip(text);
            named->setAccessibleName(text);
        }
    });
    // With the button as context the connection ends with it. The window is looked up at the
    // click, so the dialog's parent is the one the button is in by then.
    QObject::connect(button, &QAbstractButton::clicked, button, [button] { ChooseFile(button->window()); });
    return button;
}

void PictureIntake::ChooseFile(QWidget* parent) {
    const QString filter = QStringLiteral("%1 (*.png *.jpg *.jpeg *.webp *.bmp *.tif *.tiff *.svg)")
                               .arg(QString::fromStdString(Localization::Translate("Import_Title")));
    const QString file = QFileDialog::getOpenFileName(
        parent, QString::fromStdString(Localization::Translate("Import_Choose")),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), filter);
    // A cancelled dialog returns an empty string, and nothing is opened.
    if (!file.isEmpty())
        Open({file, {}});
}

// Tries URLs, then image data, then text, and the first match wins.
std::optional<ImportSource> PictureIntake::SourceOf(const QMimeData& data) {
    if (data.hasUrls()) {
        for (const QUrl& url : data.urls()) {
            // Web addresses are skipped, so a picture dragged with one can still be taken from its
            // image data below.
            if (url.isLocalFile())
                return ImportSource{url.toLocalFile(), {}};
        }
    }
    if (data.hasImage()) {
        const QImage image = qvariant_cast<QImage>(data.imageData());
        if (!image.isNull())
            return ImportSource{{}, image};
    }
    // A file's address copied as text (a file manager's "copy path").
    if (data.hasText()) {
        const QString text = data.text().trimmed();
        const QUrl url(text);
        if (url.isLocalFile())
            return ImportSource{url.toLocalFile(), {}};
        // Text of several lines is refused as a path, even if it starts with a slash.
        if (text.startsWith(QLatin1Char('/')) && !text.contains(QLatin1Char('\n')))
            return ImportSource{text, {}};
    }
    return std::nullopt;
}

// ImportPopup::Init reads the source as parameter 0.
void PictureIntake::Open(const ImportSource& source) {
    UIManager::Show(ImportPopup::Identifier, {source});
}

} // namespace tintora
