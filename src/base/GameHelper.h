#pragma once
// Small functions several parts of the app share: colour adjustment, removal of children,
// the local wall-clock in seconds and days, and the play-day label used by analytics.
// The clock comes from the app context (injectable in tests).

#include "engine/core/GameObject.h"
#include "engine/gfx/Color.h"

#include <cstdint>
#include <string>

namespace tintora {

struct GameHelper {
    // Keeps the hue of `color`, replaces saturation and value (each clamped to 0..1);
    // alpha becomes 1.
    static Color GetRGBColor(const Color& color, float saturation, float brightness);
    static Color SetAlpha(const Color& color, float alpha);
    // Destroys, now, as many children as `t` had at the call, always the first remaining.
    static void DeleteAllChild(GameObject& t);
    // Whole seconds from 1970-01-01 00:00 to the current local wall-clock time.
    static std::int32_t CurrentTimeInSecond();
    // CurrentTimeInSecond / 86400: a local day number.
    static std::int32_t GetDayNow();
    // "D" + the number of distinct play days counted by day of the year ("D0" first).
    static std::string GetUserLoginDay();
};

} // namespace tintora
