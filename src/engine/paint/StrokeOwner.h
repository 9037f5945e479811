#pragma once
// StrokeOwner: the object that stands for one finger (or the mouse) as the source of its
// strokes. A paintable sprite keeps one per finger id for its whole life, so consecutive
// strokes of the same finger have the same owner. Main thread only.

#include "engine/core/Object.h"

namespace tintora {

class StrokeOwner : public Object {
public:
    // The mouse's id; touches use their finger ids (0 and up).
    static constexpr int MouseId = -1;

    explicit StrokeOwner(int fingerId) : id(fingerId) {}
    int FingerId() const { return id; }

private:
    int id;
};

} // namespace tintora
