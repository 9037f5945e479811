#pragma once
// AdPlaceholder: the space the layout reserves for the banner (a strip along the bottom
// edge) or the medium rectangle (a card at the bottom centre). While a local network fills
// it, it shows a clearly marked test ad naming the network; otherwise a plain "Ad space".
// AdsSDK makes one of each as its objBannerLayout and objMrecLayout. Main thread only.

#include "engine/platform/IAdNetwork.h"
#include "services/ads/TopLayerPanel.h"

#include "engine/ui/TermBinding.h"
#include "engine/ui/TextLabel.h"

#include <QPointer>
#include <string>

namespace tintora {

class AdPlaceholder : public TopLayerPanel {
public:
    // A new, inactive placeholder object under `parent`.
    static Ref<AdPlaceholder> Create(AdFormat format, const Ref<GameObject>& parent);

    AdFormat format = AdFormat::Banner;

    // The network filling the space; empty shows the bare space.
    void SetFilledBy(const std::string& networkName);
    const std::string& FilledBy() const { return filledBy; }

protected:
    AnchoredRect Placement() const override;
    void Build(QWidget& root) override;

private:
    void Refresh();

    std::string filledBy;
    QPointer<TextLabel> text;
    // "%1 from %2" in the language shown, made again when it changes.
    TermBinding filledText;
    QPointer<QWidget> testMark;
};

} // namespace tintora
