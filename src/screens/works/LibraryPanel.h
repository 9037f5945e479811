#pragma once
// LibraryPanel: the home screen's library tab — its header with the settings button and
// "Add your picture" (PictureIntake), the
// search row under it, and the category list (a scroll view holding a two-column grid of
// category cards, built by CategoryUI and frozen after its first layout).
//
// Submitting a search (CatalogueSearch) opens the category grid ("DetailMenu") on the
// pictures found, as a category made for the search, titled with the query. A search that
// finds nothing opens nothing: a line above the categories says so and offers them; it goes
// as soon as the query is edited. Main thread only.

#include "engine/ui/TermBinding.h"
#include "screens/shell/BaseHomePanel.h"

#include <QAbstractButton>
#include <QPointer>
#include <string>

namespace tintora {

class CategoryUI;
class CustomScrollRect;
class GridLayoutGroup;
class SearchBar;
class TextLabel;

class LibraryPanel : public BaseHomePanel {
public:
    static constexpr float SearchHeight = 150.f;
    static constexpr float NoResultsHeight = 150.f;
    // The name of the category made for a search's results.
    static constexpr const char* SearchCategoryName = "search";

    QPointer<QAbstractButton> buttonSetting;
    // "Add your picture", left of the settings button.
    QPointer<QAbstractButton> buttonImport;
    Ref<CategoryUI> categoryUI;
    Ref<CustomScrollRect> scroll;
    QPointer<GridLayoutGroup> grid;
    QPointer<SearchBar> search;
    QPointer<TextLabel> noResults;

    void Awake() override;

    // Runs the search; true when pictures were found (and their grid opened).
    bool Search(const std::string& query);
    // Every category's count again (on returning home after painting or deleting).
    void RefreshCounts();

private:
    void ShowNoResults(const std::string& query);
    void HideNoResults();
    // The list starts under the header, the search row and, while shown, the no-result line.
    void PlaceList();

    TermBinding noResultsTerm;
    TermBinding importName;
};

} // namespace tintora
