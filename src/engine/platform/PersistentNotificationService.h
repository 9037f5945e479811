#pragma once
// The desktop's notification service: the schedule and channels are kept in one JSON file
// under the data folder, rewritten crash-safe after every change, so reminders survive the
// app being closed and can be delivered later by another process. A damaged file is set
// aside and the schedule starts empty.

#include "engine/platform/InMemoryNotificationService.h"

#include <string>

namespace tintora {

class PersistentNotificationService : public InMemoryNotificationService {
public:
    explicit PersistentNotificationService(std::string filePath);
    const std::string& FilePath() const { return filePath; }

protected:
    void Changed() override;

private:
    void Load();
    std::string filePath;
    bool loading = false;
};

} // namespace tintora
