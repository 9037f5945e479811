#pragma once
// GapControl: the debug views' keys for gap closing in the masker's region map. G switches
// it on and off, = (or +) and - widen and narrow the gap width by a pixel (0 to
// GapSettings::MaxGap; the start is the default for the outline's size). Each change
// rebuilds the map at once; what the map closes is said through OnStateChanged whenever it
// changes, the first build included.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "painting/ColoringBookMasker.h"

#include <string>

namespace tintora {

class GapControl : public Component {
public:
    Ref<ColoringBookMasker> masker;
    Event<const std::string&> OnStateChanged;

    // What the masker builds now, in words.
    std::string Describe() const;
    void Update() override;

private:
    std::string described;
};

} // namespace tintora
