#pragma once
// The scripted tour (--demo DIR): a list of named steps run in order; after each, the
// frame loop is stepped, Qt events are processed, and the window is saved as
// DIR/NN-name.png. Frames are stepped by hand so that the tour is the same on every
// machine, with or without a display.

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tintora {

class AppContext;

class DemoTour {
public:
    DemoTour(AppContext& context, QWidget& window);

    // `action` runs, then `settleSeconds` of frames pass before the screenshot; with `until`,
    // frames go on (up to MaxWaitSeconds of real time) until it holds.
    void AddStep(std::string name, std::function<void()> action, double settleSeconds = 0.5,
                 std::function<bool()> until = {});

    static constexpr double MaxWaitSeconds = 20.0;
    // Runs every step; returns 0 when every screenshot was written, 1 otherwise.
    int Run(const QString& folder);

    const std::vector<QString>& Written() const { return written; }

private:
    struct Step {
        std::string name;
        std::function<void()> action;
        double settleSeconds;
        std::function<bool()> until;
    };
    void Settle(double seconds);

    AppContext* context;
    QWidget* window;
    std::vector<Step> steps;
    std::vector<QString> written;
};

} // namespace tintora
