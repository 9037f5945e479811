#pragma once
// PageFrame: where the page lies in a scan or photo of it, in the picture's pixels: the centre,
// the size of the upright page and its tilt (degrees, positive counter-clockwise as seen).
// An untilted frame over the whole picture when no page edge shows.

namespace tintora {

struct PageFrame {
    double centreX = 0;
    double centreY = 0;
    double width = 0;
    double height = 0;
    double tiltDegrees = 0;
    // The page's edge was seen (not only the lines' slant).
    bool edgeFound = false;

    static PageFrame Whole(int width, int height) {
        return {width / 2.0, height / 2.0, static_cast<double>(width), static_cast<double>(height), 0, false};
    }
    PageFrame Scaled(double factor) const {
        return {centreX * factor, centreY * factor, width * factor, height * factor, tiltDegrees, edgeFound};
    }
};

} // namespace tintora
