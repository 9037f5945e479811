/*
 * Lays out the library tab and runs its search. Awake builds the header, the search row, the
 * hidden no-results line and the category list, and connects the search bar's callbacks. A
 * submitted query goes to Search, which either switches to the detail menu with the pictures found
 * or shows the line. Showing and hiding the line both end in PlaceList, which moves the top of the
 * list to match.
 */
#include "screens/works/LibraryPanel.h"

#include "catalogue/TextureCategory.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "framework/SwitchMenu.h"
#include "screens/detail/CatalogueSearch.h"
#include "screens/detail/CategoryUI.h"
#include "screens/import/PictureIntake.h"
#include "screens/widgets/CustomScrollRect.h"
#include "screens/widgets/DisableLayoutOnEnable.h"
#include "screens/widgets/GridLayoutGroup.h"
#include "screens/widgets/ScrollingGrid.h"
#include "screens/widgets/SearchBar.h"
#include "screens/widgets/UiFactory.h"

namespace tintora {

namespace {
SearchBar* PlaceSearch(QWidget& root) {
    const Theme& t = Theme::Default();
    return UiFactory::Add<SearchBar>(root, UiFactory::TopBand(BaseHomePanel::HeaderHeight, 120.f, t.margin));
}

// Fills the band right under the search row, one spacing less than NoResultsHeight so that a gap
// stays above the list. It starts hidden, and PlaceList reads that hidden state.
TextLabel* PlaceNoResults(QWidget& root) {
    const Theme& t = Theme::Default();
    TextLabel* label =
        UiFactory::Label(root,
                         UiFactory::TopBand(BaseHomePanel::HeaderHeight + LibraryPanel::SearchHeight,
                                            LibraryPanel::NoResultsHeight - t.spacing, t.margin),
                         t.bodySize, QFont::Normal, Qt::AlignLeft | Qt::AlignVCenter);
    label->SetWordWrap(true);
    label->SetColor(t.textSecondary);
    label->setObjectName(QStringLiteral("searchNoResults"));
    label->hide();
    return label;
}
} // namespace

void LibraryPanel::Awake() {
    buttonSetting = BuildHeader("Home_Library");
    QObject::connect(buttonSetting, &QAbstractButton::clicked, buttonSetting, [] { OpenSettings(); });
    const Theme& t = Theme::Default();
    // The offset adds up the margin, the settings button's width and one spacing, which puts this
    // button beside that one and not over it.
    buttonImport = PictureIntake::PlaceAddButton(Widget(), t.margin + t.buttonSize + t.spacing, importName);

    search = PlaceSearch(Widget());
    noResults = PlaceNoResults(Widget());
    // The callbacks capture this reference and test it, so an event that arrives after the panel
    // is gone does nothing.
    const auto self = SelfRef<LibraryPanel>();
    search->onSubmit = [self](const QString& query) {
        if (self)
            self->Search(query.toStdString());
    };
    search->onEdited = [self](const QString&) {
        if (self)
            self->HideNoResults();
    };

    const ScrollingGrid list =
        ScrollingGrid::Build("CategoryList", GetGameObjectRef(), Widget(),
                             UiFactory::Inset(0.f, 0.f, 0.f, HeaderHeight + SearchHeight), 0.95f);
    scroll = list.scroll;
    grid = list.grid;
    categoryUI = list.container->AddComponent<CategoryUI>();
    categoryUI->categoryItemContainer = grid;
    list.container->AddComponent<DisableLayoutOnEnable>();
    // Activated last, when CategoryUI has its grid and the layout component has been added.
    scroll->gameObject().SetActive(true);
}

bool LibraryPanel::Search(const std::string& query) {
    // A blank query counts as no search: it clears an earlier no-results line and does not report
    // a failure.
    if (QString::fromStdString(query).trimmed().isEmpty()) {
        HideNoResults();
        return false;
    }
    auto found = CatalogueSearch::Find(query);
    if (found.empty()) {
        ShowNoResults(query);
        return false;
    }
    HideNoResults();
    auto results = std::make_shared<TextureCategory>();
    results->name = SearchCategoryName;
    results->textures = std::move(found);
    SwitchMenu::Switch("HomeMenu", "DetailMenu", false, {results, query});
    return true;
}

void LibraryPanel::ShowNoResults(const std::string& query) {
    if (!noResults)
        return;
    const QPointer<TextLabel> label = noResults;
    const QString shown = QString::fromStdString(query).trimmed();
    // The query is captured by value, so the line can be built from whatever pattern the binding
    // hands over, after this call has returned too.
    noResultsTerm.Bind("Search_NoResults", [label, shown](const QString& pattern) {
        if (label)
            label->SetText(QString(pattern).arg(shown));
    });
    // Must come before PlaceList, which makes room only for a line that is not hidden.
    noResults->show();
    PlaceList();
}

void LibraryPanel::HideNoResults() {
    // Runs on every edit of the query, so it leaves the list alone when there is no line to
    // remove.
    if (!noResults || noResults->isHidden())
        return;
    noResultsTerm.Unbind();
    noResults->hide();
    PlaceList();
}

void LibraryPanel::PlaceList() {
    if (!scroll)
        return;
    // Below the header the list starts at 150, or at 150 + 150 = 300 with the line. isHidden tells
    // the label's own state, whereas isVisible would also be false while a parent is hidden.
    const float top =
        HeaderHeight + SearchHeight + (noResults && !noResults->isHidden() ? NoResultsHeight : 0.f);
    RectTransform::Of(scroll->Widget()).SetPlacement(UiFactory::Inset(0.f, 0.f, 0.f, top));
}

void LibraryPanel::RefreshCounts() {
    if (!categoryUI)
        return;
    // Comes before the loop so that Items() is read after any additions.
    categoryUI->AddNewAtFront();
    for (const auto& item : categoryUI->Items())
        if (item)
            item->RefreshCount();
}

} // namespace tintora
