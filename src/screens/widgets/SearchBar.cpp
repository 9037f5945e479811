/*
 * Joins a text field and two buttons so that text changes from any source meet in the field's
 * textChanged signal. Typing, the clear button, Escape and SetText all arrive there, where the
 * clear button is shown or hidden and onEdited is called. Return and the go button share Submit,
 * which reads the field at that moment. Both callbacks may be left unset.
 */
#include "screens/widgets/SearchBar.h"

#include "engine/ui/RoundButton.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Theme.h"
#include "screens/widgets/UiFactory.h"

#include <QKeyEvent>

namespace tintora {

namespace {
constexpr float ClearSide = 84.f;
// The go button is as tall as the row, a little smaller than the screens' round buttons.
constexpr float GoSide = 120.f;
} // namespace

SearchBar::SearchBar(QWidget* parent) : QWidget(parent) {
    const Theme& t = Theme::Default();
    const float goRoom = GoSide + t.spacing;
    AnchoredRect fieldPlace = AnchoredRect::Stretch();
    // Ends the field short of the right edge by the go button plus one spacing; a spacing of 24
    // would leave 144.
    fieldPlace.SetOffsetMax({-goRoom, 0.f});
    field = UiFactory::Add<TextField>(*this, fieldPlace);
    field->setObjectName(QStringLiteral("searchField"));
    field->setClearButtonEnabled(false);
    // The filter sees Escape before the field handles the key itself.
    field->installEventFilter(this);
    placeholder.Bind("Search_Placeholder", [this](const QString& text) {
        if (field) {
            field->setPlaceholderText(text);
            field->setAccessibleName(text);
        }
    });

    auto* clearButton = UiFactory::Add<RoundButton>(
        *this, AnchoredRect::Fixed({1.f, 0.5f}, {ClearSide, ClearSide}, {-goRoom - t.spacing, 0.f}));
    clearButton->SetStyle(RoundButton::Style::Tonal);
    clearButton->SetIconName("close");
    clearButton->setObjectName(QStringLiteral("searchClear"));
    // The field starts empty and has not yet sent a textChanged that would hide the button.
    clearButton->hide();
    clear = clearButton;
    clearName.Bind("Search_Clear", [this](const QString& text) {
        if (clear) {
            clear->setAccessibleName(text);
            clear->setToolTip(text);
        }
    });

    auto* goButton = UiFactory::Add<RoundButton>(*this, AnchoredRect::Fixed({1.f, 0.5f}, {GoSide, GoSide}));
    goButton->SetStyle(RoundButton::Style::Filled);
    goButton->SetIconName("chevron_right");
    goButton->setObjectName(QStringLiteral("searchGo"));
    go = goButton;
    goName.Bind("Search_Go", [this](const QString& text) {
        if (go) {
            go->setAccessibleName(text);
            go->setToolTip(text);
        }
    });

    QObject::connect(field, &QLineEdit::returnPressed, this, [this] { Submit(); });
    QObject::connect(goButton, &QAbstractButton::clicked, this, [this] { Submit(); });
    QObject::connect(clearButton, &QAbstractButton::clicked, this, [this] {
        SetText(QString());
        // Returns the focus to the field so that typing can go on after the click.
        if (field)
            field->setFocus();
    });
    // Unlike textEdited, textChanged also fires for setText, so onEdited hears SetText calls from
    // code too. Setting the text already shown sends nothing.
    QObject::connect(field, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (clear)
            clear->setVisible(!text.isEmpty());
        if (onEdited)
            onEdited(text);
    });
}

QString SearchBar::Text() const {
    return field ? field->text() : QString();
}

void SearchBar::SetText(const QString& text) {
    if (field)
        field->setText(text);
}

void SearchBar::Submit() {
    // An empty query is passed on as well; the receiver decides what it means.
    if (onSubmit)
        onSubmit(Text());
}

bool SearchBar::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, which holds only for key events. On an empty field
    // Escape still drops the focus.
    if (watched == field && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        SetText(QString());
        field->clearFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tintora
