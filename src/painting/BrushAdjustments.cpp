/*
 * Keeps a size and an opacity factor per brush type in the preferences. The public methods pass
 * their key, range and whether the brush has that control to Read and Write, which do the checking
 * for both.
 */
#include "painting/BrushAdjustments.h"

#include "engine/core/AppContext.h"
#include "engine/core/Preferences.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tintora {

namespace {
// The enum's number is part of the stored key, so renumbering BrushType would give saved factors
// to other brushes.
std::string Key(const char* what, BrushType type) {
    return std::string(what) + "." + std::to_string(static_cast<int>(type));
}

float Read(const char* what, BrushType type, bool has, float lo, float hi) {
    if (!has)
        return 1.f;
    const float v = AppContext::Current().Prefs().GetFloat(Key(what, type), 1.f);
    // clamp would let a NaN through, hence the test first; a stored size of 5 reads as 3.
    return std::isfinite(v) ? std::clamp(v, lo, hi) : 1.f;
}

void Write(const char* what, BrushType type, bool has, float value, float lo, float hi) {
    // A refused value leaves the stored one as it was.
    if (!has || !std::isfinite(value))
        return;
    AppContext::Current().Prefs().SetFloat(Key(what, type), std::clamp(value, lo, hi));
}
} // namespace

bool BrushAdjustments::HasSize(BrushType type) {
    return type != BrushType::Bucket;
}

bool BrushAdjustments::HasOpacity(BrushType type) {
    return type != BrushType::Bucket && type != BrushType::Eraser && type != BrushType::Smudge;
}

float BrushAdjustments::Size(BrushType type) {
    return Read("BrushSize", type, HasSize(type), MinSize, MaxSize);
}

void BrushAdjustments::SetSize(BrushType type, float factor) {
    Write("BrushSize", type, HasSize(type), factor, MinSize, MaxSize);
}

float BrushAdjustments::Opacity(BrushType type) {
    return Read("BrushOpacity", type, HasOpacity(type), MinOpacity, MaxOpacity);
}

void BrushAdjustments::SetOpacity(BrushType type, float factor) {
    Write("BrushOpacity", type, HasOpacity(type), factor, MinOpacity, MaxOpacity);
}

} // namespace tintora
