#pragma once
// The engine log: levels, a file under the data folder and stderr. Tests subscribe to
// OnMessage to check what was logged. Main thread only (file writes are line-buffered).

#include "engine/core/Event.h"

#include <fstream>
#include <string>

namespace tintora {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Logger {
public:
    Logger() = default;
    ~Logger();

    // Opens (appending) the log file; the folder is created when missing.
    bool OpenFile(const std::string& path);
    void SetStderrLevel(LogLevel level) { stderrLevel = level; }
    void Write(LogLevel level, const std::string& text);

    Event<LogLevel, const std::string&> OnMessage;

private:
    LogLevel stderrLevel = LogLevel::Info;
    std::ofstream file;
};

// Writes through the current context's logger (stderr when there is no context).
struct Log {
    static void Debug(const std::string& text);
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
};

} // namespace tintora
