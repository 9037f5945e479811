#pragma once

#include "SoundOps.h"

#include <QString>
#include <QStringList>

// Synthesises the short interface sounds: "click" (a soft tap), "pop" (a rising bubble) and
// "success" (a bright major arpeggio). Fixed seeds; stateless; any thread.
class UiSoundGenerator {
public:
    static QStringList Names();
    // The sound named `name`; empty for an unknown name.
    SoundOps::Buffer Render(const QString& name) const;

private:
    static SoundOps::Buffer Click();
    static SoundOps::Buffer Pop();
    static SoundOps::Buffer Success();
};
