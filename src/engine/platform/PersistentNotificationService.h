#pragma once
// The desktop's notification service: the schedule and channels are kept in one JSON file
// under the data folder, rewritten crash-safe after every change (once per batch), so
// reminders survive the app being closed and can be delivered later by another process. A
// damaged file is set aside as "<name>.broken-<time>" and the schedule starts empty; what
// went wrong, reading or writing, stays readable for a caller that must report it.

#include "engine/platform/InMemoryNotificationService.h"

#include <string>

namespace tintora {

class PersistentNotificationService : public InMemoryNotificationService {
public:
    explicit PersistentNotificationService(std::string filePath);
    const std::string& FilePath() const { return filePath; }
    // Why the file could not be read at construction, and where the damaged file was kept
    // (empty when the file was fine or absent).
    const std::string& LoadError() const { return loadError; }
    // Why the latest write failed; empty after a write that worked.
    const std::string& WriteError() const { return writeError; }
    // How many times the file was written.
    int Writes() const { return writes; }

protected:
    void Changed() override;

private:
    void Load();
    std::string filePath;
    std::string loadError;
    std::string writeError;
    int writes = 0;
    bool loading = false;
};

} // namespace tintora
