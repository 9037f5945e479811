#pragma once

#include <QString>

#include <functional>

// Where the sheet reader writes its log lines. Info lines are the chatter of an import (the
// downloaded text, the element type of an unhandled list); warnings are values that were not
// stored and downloads that failed. With no sink the lines go to Qt's message handler.
// Cheap to copy; used on the thread that runs the import.
class SheetLog {
public:
    enum class Level { Info, Warning };
    using Sink = std::function<void(Level, const QString&)>;

    SheetLog() = default;
    explicit SheetLog(Sink output) : sink(std::move(output)) {}

    void Info(const QString& text) const { Write(Level::Info, text); }
    void Warning(const QString& text) const { Write(Level::Warning, text); }

private:
    void Write(Level level, const QString& text) const;

    Sink sink;
};
