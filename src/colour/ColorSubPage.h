#pragma once
// ColorSubPage: the content of one colour-page tab — a vertical list of palette rows that
// always begins with the recent colours. Custom palettes get the custom row (with its edit
// button), every other palette the plain row. After the page is built only the custom tab
// changes: the palette editor adds and refreshes rows, the edit panel deletes them.
// Main thread only.

#include "base/ColorPack.h"
#include "colour/ColorPageItem.h"
#include "colour/ColorPageScrollView.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace tintora {

class ColorSubPage : public QWidget {
    Q_OBJECT
public:
    using RowFactory = std::function<ColorPageItem*(QWidget* parent)>;
    static constexpr float RowSpacing = 28.f;
    static constexpr float Padding = 36.f;

    explicit ColorSubPage(QWidget* parent);

    RowFactory itemTemplate;
    RowFactory customItemTemplate;
    QPointer<QWidget> itemContainer;
    QPointer<ColorPageScrollView> scrollRect;
    std::vector<QPointer<ColorPageItem>> items;

    void SetData(const std::vector<std::shared_ptr<ColorPack>>& list);
    void AddPack(const std::shared_ptr<ColorPack>& colorPack);
    // Removes the row showing this very palette, then the palette from the saved record.
    void DeletePack(const std::shared_ptr<ColorPack>& colorPack);
    // The row showing this very palette shows it again.
    void RefreshPack(const std::shared_ptr<ColorPack>& colorPack);
    // The row showing this very palette, or nullptr.
    ColorPageItem* RowOf(const ColorPack* colorPack) const;

private:
    void Relayout();
};

} // namespace tintora
