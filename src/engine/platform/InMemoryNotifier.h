#pragma once
// InMemoryNotifier: a notifier for tests. It keeps what it was asked to show, shows nothing,
// and answers as scripted; Click stands for the user clicking a shown notification.

#include "engine/platform/INotifier.h"

#include <vector>

namespace tintora {

class InMemoryNotifier final : public INotifier {
public:
    // Scripted answer of Show.
    bool available = true;

    bool Show(const LocalNotification& notification) override {
        if (available)
            shown.push_back(notification);
        return available;
    }
    void Click() { OnActivated.Raise(); }
    const std::vector<LocalNotification>& Shown() const { return shown; }

private:
    std::vector<LocalNotification> shown;
};

} // namespace tintora
