#pragma once
// Small builders shared by the catalogue tests: pictures, a catalogue installed as the current
// configuration asset, a folder of resources, and captured log lines.

#include "catalogue/TextureConfigItem.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"

#include <QByteArray>
#include <memory>
#include <string>
#include <vector>

namespace tintora::test {

inline std::shared_ptr<TextureConfigItem> MakePicture(const std::string& name, bool isSVG = false) {
    auto item = std::make_shared<TextureConfigItem>();
    item->textureName = name;
    item->isSVG = isSVG;
    item->texturePath = "Pictures/test/" + name;
    return item;
}

// Every log line of the current context while it lives.
class LogCapture {
public:
    LogCapture() {
        token =
            AppContext::Current().Log().OnMessage.Subscribe([this](LogLevel level, const std::string& text) {
                lines.push_back({level, text});
            });
    }
    ~LogCapture() { AppContext::Current().Log().OnMessage.Unsubscribe(token); }
    bool Has(LogLevel level, const std::string& part) const {
        for (const auto& l : lines) {
            if (l.level == level && l.text.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
    int Count(LogLevel level) const {
        int n = 0;
        for (const auto& l : lines)
            n += l.level == level ? 1 : 0;
        return n;
    }

    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;

private:
    Event<LogLevel, const std::string&>::Token token = 0;
};

} // namespace tintora::test
