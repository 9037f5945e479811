#pragma once
// LocalRemoteSettingsService: the desktop's remote settings. The "server" is a JSON file,
// read anew at every fetch so that edits show at the next start: one object whose members
// are the settings; strings are taken as they stand, numbers and booleans as their JSON
// text. A missing, unreadable or malformed file makes the fetch fail (the values already
// active stay). Main thread only.

#include "engine/platform/InMemoryRemoteSettingsService.h"

#include <string>

namespace tintora {

class LocalRemoteSettingsService final : public InMemoryRemoteSettingsService {
public:
    explicit LocalRemoteSettingsService(std::string path) : filePath(std::move(path)) {}
    const std::string& FilePath() const { return filePath; }

protected:
    bool ReadServer(std::map<std::string, std::string>& values, std::string& error) override;

private:
    std::string filePath;
};

} // namespace tintora
