#pragma once
// ReminderContent: what one reminder says and which of the app's reminders it is.

#include <string>

namespace tintora {

struct ReminderContent {
    // "midday", "evening" or "short-term": of several overdue reminders of one kind only the
    // newest is worth showing.
    std::string kind;
    std::string title;
    std::string text;
};

} // namespace tintora
