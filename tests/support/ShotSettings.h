#pragma once
// The sizes and languages the screenshot tests run at: the phone size and twice it in
// English, a small phone (450 x 800 pixels, where texts are tightest) in every offered
// language, and one window of each shape (phone, portrait tablet, two landscapes) in English. For
// INSTANTIATE_TEST_SUITE_P with ::testing::ValuesIn and ShotName.

#include <QSize>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tintora::test {

struct ShotSetting {
    QSize size;
    std::string language;
};

inline std::string ShotName(const ::testing::TestParamInfo<ShotSetting>& info) {
    return std::to_string(info.param.size.width()) + "x" + std::to_string(info.param.size.height()) + "_" +
           info.param.language;
}

inline std::vector<ShotSetting> PhoneSizesInEnglish() {
    return {{{540, 960}, "en"}, {{1080, 1920}, "en"}};
}

inline std::vector<ShotSetting> SmallPhoneInEveryLanguage() {
    std::vector<ShotSetting> out;
    for (const char* language : {"en", "vi", "es", "fr", "de", "pt"})
        out.push_back({{450, 800}, language});
    return out;
}

// A small phone, a portrait tablet, a small landscape window and a full-HD desktop one.
inline std::vector<ShotSetting> WindowShapes() {
    return {{{450, 800}, "en"}, {{900, 1200}, "en"}, {{1200, 750}, "en"}, {{1920, 1080}, "en"}};
}

inline bool IsWindowShape(QSize size) {
    for (const ShotSetting& shape : WindowShapes())
        if (shape.size == size)
            return true;
    return false;
}

} // namespace tintora::test
