/*
 * Stateless helpers for colours, child objects and local time; the play-day counter is the
 * exception, keeping its state in the preferences.
 */
#include "base/GameHelper.h"

#include "engine/core/AppContext.h"
#include "engine/core/Clock.h"
#include "engine/core/Preferences.h"

#include <algorithm>

namespace tintora {

Color GameHelper::GetRGBColor(const Color& color, float saturation, float brightness) {
    float h, s, v;
    Color::RGBToHSV(color, h, s, v);
    // Only the hue survives from the input, so its own saturation, value and alpha have no effect.
    Color out = Color::HSVToRGB(h, std::clamp(saturation, 0.f, 1.f), std::clamp(brightness, 0.f, 1.f));
    out.a = 1.f;
    return out;
}

Color GameHelper::SetAlpha(const Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

void GameHelper::DeleteAllChild(GameObject& t) {
    // The count is fixed up front, so the loop ends even if destroying a child adds new ones.
    const int count = t.ChildCount();
    for (int i = 0; i < count && t.ChildCount() > 0; ++i)
        t.GetChild(0)->Destroy();
}

std::int32_t GameHelper::CurrentTimeInSecond() {
    // For example, epoch second 1000 at an offset of +7200 gives 8200, which is 02:16:40 local
    // time.
    const QDateTime now = AppContext::Current().Clock().NowLocal();
    // Local wall-clock seconds: the UTC epoch seconds shifted by the local offset.
    const qint64 local = now.toSecsSinceEpoch() + now.offsetFromUtc();
    return static_cast<std::int32_t>(local);
}

std::int32_t GameHelper::GetDayNow() {
    return CurrentTimeInSecond() / 86400;
}

std::string GameHelper::GetUserLoginDay() {
    auto& prefs = AppContext::Current().Prefs();
    const int today = AppContext::Current().Clock().NowLocal().date().dayOfYear();
    if (prefs.GetInt("DayOfYear", -1) < today) {
        prefs.SetInt("DayOfYear", today);
        prefs.SetInt("DayPlay", prefs.GetInt("DayPlay", -1) + 1);
    }
    return "D" + std::to_string(prefs.GetInt("DayPlay", 0));
}

} // namespace tintora
