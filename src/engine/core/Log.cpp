/*
 * Carries a log line from the static Log functions to the current context's Logger. Logger::Write
 * then hands it to stderr, to the file when one is open, and last to the subscribers of OnMessage.
 * Without a context only a reduced stderr path remains.
 */
#include "engine/core/Log.h"

#include "engine/core/AppContext.h"

#include <QDateTime>
#include <iostream>

namespace tintora {

namespace {
const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void WriteThrough(LogLevel level, const std::string& text) {
    if (AppContext::HasCurrent()) {
        AppContext::Current().Log().Write(level, text);
        return;
    }
    // No Logger means no stderrLevel to consult, so the threshold is fixed here: Debug and Info
    // lines are dropped.
    if (level >= LogLevel::Warning)
        std::cerr << "[" << LevelName(level) << "] " << text << '\n';
}
} // namespace

bool Logger::OpenFile(const std::string& path) {
    file = std::make_unique<AppendFile>(path);
    std::string error;
    if (file->Open(&error))
        return true;
    std::cerr << "[warning] cannot open the log file " << path << ": " << error << '\n';
    // A null file makes Write skip its file step, so logging goes on without it.
    file.reset();
    return false;
}

void Logger::Write(LogLevel level, const std::string& text) {
    // The threshold applies to stderr alone; the file and the subscribers get every level.
    if (level >= stderrLevel)
        std::cerr << "[" << LevelName(level) << "] " << text << '\n';
    if (file) {
        const std::string line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString() +
                                 " [" + LevelName(level) + "] " + text + '\n';
        std::string error;
        const bool written = file->Append(line, &error);
        // Only the change from working to failing is reported: of three failed lines in a row the
        // first prints, and a success re-arms the message. It goes straight to std::cerr because
        // calling Write here would try the same file again.
        if (!written && !fileFailing)
            std::cerr << "[warning] log file " << file->Path() << " not written: " << error << '\n';
        fileFailing = !written;
    }
    OnMessage.Raise(level, text);
}

void Log::Debug(const std::string& text) {
    WriteThrough(LogLevel::Debug, text);
}
void Log::Info(const std::string& text) {
    WriteThrough(LogLevel::Info, text);
}
void Log::Warning(const std::string& text) {
    WriteThrough(LogLevel::Warning, text);
}
void Log::Error(const std::string& text) {
    WriteThrough(LogLevel::Error, text);
}

} // namespace tintora
