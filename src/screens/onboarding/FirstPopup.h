#pragma once
// FirstPopup ("FirstPopup"): the onboarding of the first run, over the whole screen — a
// welcome panel, the questionnaire (one page at a time, with skip and continue) and a
// closing panel. Answers are not stored; each page left with continue reports its step
// ("gender", "can-help-you?", "type-of-artwork", "favorite-palettes", "brushes-try"), a
// skipped page reports nothing except the last, whose skip counts as continue. Hiding the
// popup clears the saved record's first-run flag, so an onboarding left half-way starts
// again on the next run. The back key does nothing here.
//
// `I()` is the instance made last (the answer cards reach the buttons through it).
// Main thread only.

#include "framework/BaseMenu.h"
#include "screens/onboarding/OnboardingPage.h"

#include <QAbstractButton>
#include <QPointer>
#include <vector>

namespace tintora {

class FillImage;
class FirstPopupContent;

class FirstPopup : public BaseMenu {
public:
    static constexpr const char* Identifier = "FirstPopup";
    static constexpr float SlideSeconds = 0.3f;
    static constexpr float GrowSeconds = 0.3f;
    // The step reported when page `index` is left with continue; nullptr past the last one.
    static const char* StepOfPage(int index);

    std::vector<Ref<FirstPopupContent>> pages;
    int pageIndex = 0;
    QPointer<QAbstractButton> buttonContinue;
    QPointer<QAbstractButton> buttonSkip;
    QPointer<QWidget> quest;
    QPointer<QWidget> getStart;
    QPointer<QWidget> end;
    QPointer<QAbstractButton> buttonGetStart;
    QPointer<QAbstractButton> buttonContinueEnd;

    static Ref<FirstPopup> I();

    FirstPopup();

    // The pages' content; the app's own when not set before the popup is made.
    void SetContent(std::vector<OnboardingPage> value) {
        content = std::move(value);
        hasContent = true;
    }

    void ShowPage(int index);
    void NextPage();
    void Skip();
    void GetStart();
    void Hide() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    // Moves on to the next page, unanswered; false on the last page.
    bool AdvancePage();
    void ShowProgress(int index);
    void PlaceForBanner(float height);
    // The widest the pages grow, in layout units (the phone canvas).
    static constexpr float ColumnWidth = 1080.f;

    std::vector<OnboardingPage> content;
    bool hasContent = false;
    QPointer<QWidget> body;
    QPointer<QWidget> pagesArea;
    std::vector<QPointer<FillImage>> progress;
    float placedBanner = -1.f;
};

} // namespace tintora
