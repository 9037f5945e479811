#pragma once
// The engine log: levels, a file under the data folder and stderr. Tests subscribe to
// OnMessage to check what was logged. Main thread only. Each line reaches the file whole or
// not at all; when the disk refuses one, that is said once on stderr and the run goes on.

#include "engine/core/AppendFile.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace tintora {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Logger {
public:
    Logger() = default;

    // Opens (appending) the log file; the folder is created when missing.
    bool OpenFile(const std::string& path);
    void SetStderrLevel(LogLevel level) { stderrLevel = level; }
    void Write(LogLevel level, const std::string& text);

    Event<LogLevel, const std::string&> OnMessage;

private:
    LogLevel stderrLevel = LogLevel::Info;
    std::unique_ptr<AppendFile> file;
    bool fileFailing = false;
};

// Writes through the current context's logger (stderr when there is no context).
struct Log {
    static void Debug(const std::string& text);
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
};

} // namespace tintora
