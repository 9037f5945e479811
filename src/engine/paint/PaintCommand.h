#pragma once
// PaintCommand: one operation about to be applied to a paint layer. Layers raise their
// add-command event with it before applying it, so a handler can inspect the concrete
// kind (dynamic_cast), change it, or remove it. Plain data; main thread only.

namespace tintora {

class PaintCommand {
public:
    virtual ~PaintCommand() = default;
};

} // namespace tintora
