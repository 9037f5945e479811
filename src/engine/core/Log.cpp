#include "engine/core/Log.h"

#include "engine/core/AppContext.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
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
    if (level >= LogLevel::Warning)
        std::cerr << "[" << LevelName(level) << "] " << text << '\n';
}
} // namespace

Logger::~Logger() {
    if (file.is_open())
        file.flush();
}

bool Logger::OpenFile(const std::string& path) {
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    file.open(path, std::ios::app);
    return file.is_open();
}

void Logger::Write(LogLevel level, const std::string& text) {
    if (level >= stderrLevel)
        std::cerr << "[" << LevelName(level) << "] " << text << '\n';
    if (file.is_open()) {
        file << QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString() << " [" << LevelName(level)
             << "] " << text << '\n';
        file.flush();
    }
    OnMessage.Raise(level, text);
}

void Log::Debug(const std::string& text) { WriteThrough(LogLevel::Debug, text); }
void Log::Info(const std::string& text) { WriteThrough(LogLevel::Info, text); }
void Log::Warning(const std::string& text) { WriteThrough(LogLevel::Warning, text); }
void Log::Error(const std::string& text) { WriteThrough(LogLevel::Error, text); }

} // namespace tintora
