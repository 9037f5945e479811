#pragma once
// IconView: one of the app's icons, drawn from its SVG ("UI/Icons/<name>" among the
// resources) at the widget's size and painted in one colour (the icon's alpha is kept).
// An icon that is missing is logged once and draws nothing. Main thread only.

#include "engine/ui/FillImage.h"

#include <string>

namespace tintora {

class IconView : public FillImage {
    Q_OBJECT
public:
    explicit IconView(QWidget* parent = nullptr);

    // Loads "UI/Icons/<name>"; false when there is no such icon.
    bool SetIcon(const std::string& name);
    const std::string& IconName() const { return iconName; }

    // The icon's sprite, or empty (logged) when missing. Shared per context.
    static Ref<Sprite> LoadIcon(const std::string& name);

private:
    std::string iconName;
};

} // namespace tintora
