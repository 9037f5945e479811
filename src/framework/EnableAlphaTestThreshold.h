#pragma once
// EnableAlphaTestThreshold: makes a UI image ignore touches on its transparent parts — at
// start, and whenever Threshold is set, the image's minimum alpha for touch hits becomes
// `threshold` (default 0.5: touches where alpha is below one half go to what lies beneath).
// `image` stands for the UI image on the same object; the screen that builds the widget
// sets it.

#include "engine/core/Component.h"
#include "engine/ui/FillImage.h"

#include <QPointer>

namespace tintora {

class EnableAlphaTestThreshold : public Component {
public:
    float threshold = 0.5f;
    QPointer<FillImage> image;

    float Threshold() const { return threshold; }
    void SetThreshold(float value) {
        threshold = value;
        UpdateThreshold();
    }
    void UpdateThreshold() {
        if (FillImage* img = CachedImage())
            img->SetAlphaHitThreshold(threshold);
    }
    // Looked up once and remembered.
    FillImage* CachedImage() {
        if (!cachedImageSet) {
            cachedImage = image;
            cachedImageSet = true;
        }
        return cachedImage.data();
    }
    void Start() override { UpdateThreshold(); }

private:
    QPointer<FillImage> cachedImage;
    bool cachedImageSet = false;
};

} // namespace tintora
