#pragma once
// EditConfirmPanel: the colour page's sheet for one custom palette — its name and the
// Edit, Delete and Cancel buttons, over a scrim that also cancels when tapped. The colour
// page connects the buttons; each one hides the panel first. Main thread only.

#include "base/ColorPack.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace tintora {

class EditConfirmPanel : public QWidget {
    Q_OBJECT
public:
    explicit EditConfirmPanel(QWidget* parent);

    QPointer<RoundButton> buttonEdit;
    QPointer<RoundButton> buttonDelete;
    QPointer<RoundButton> buttonCancel;
    QPointer<TextLabel> textName;

    // Shows the panel for `colorPack`.
    void Show(const std::shared_ptr<ColorPack>& colorPack);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> sheet;
};

} // namespace tintora
