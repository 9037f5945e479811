#pragma once
// AppTour: the steps of the scripted tour (--demo) over the real app: the loading screen,
// home, a category's grid, a picture opening and painted, the saved work in the works panel
// and its popup. Each step acts as a user would (a button's click, a stroke of the pointer)
// and waits until the picture cells have loaded before its screenshot. Main thread only.

namespace tintora {

class DemoTour;
class AppContext;

struct AppTour {
    static void AddSteps(DemoTour& tour, AppContext& context, double loadingSeconds);
};

} // namespace tintora
