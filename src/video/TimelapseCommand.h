#pragma once
// `tintora --timelapse PICTURE --output OUT.mp4 [--data-dir DIR]`: writes the time-lapse
// video of the painting of catalogue picture PICTURE saved in DIR. Returns the exit code:
// 0 when the video was written, 1 when the painting has no usable recording or the export
// failed (with the reason on stderr; no file is left). Needs a QGuiApplication.

#include <string>

namespace tintora {

int RunTimelapseCommand(const std::string& dataFolder, const std::string& picture, const std::string& output);

} // namespace tintora
