#pragma once
// The kinds of gradient slider: value (brightness) of a hue, saturation of a hue, and
// white -> colour -> black lightness of a colour.

namespace tintora {

enum class GradientType : int { Brightness = 0, Saturation = 1, BlackToWhite = 2 };

} // namespace tintora
