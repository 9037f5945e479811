#pragma once
// AppTour: the steps of the scripted tour (--demo) over the real app: the loading screen,
// the first run, home, a category's grid, a picture opening and painted (bucket taps in
// colours of the strip, a line with the brush; tools chosen in the brush row), the colour
// page, where a swatch is chosen for a line with the pencil, the save and its popup, a save
// into the gallery with the rating popup it brings on an install's first, the saved work in
// the works panel and its popup, then the settings. Each step acts as a user would (a
// button's click, a stroke of the pointer), sits out any interstitial a closing brings, and
// waits until the picture cells have loaded before its screenshot. Main thread only.

namespace tintora {

class DemoTour;
class AppContext;

struct AppTour {
    static void AddSteps(DemoTour& tour, AppContext& context, double loadingSeconds);
};

} // namespace tintora
