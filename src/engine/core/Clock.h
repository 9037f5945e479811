#pragma once
// The wall clock, injectable so that date rules (play-day labels, ad capping by day,
// reminders) can be tested on chosen dates.

#include <QDateTime>

namespace tintora {

class IClock {
public:
    virtual ~IClock() = default;
    // The device's current local date and time.
    virtual QDateTime NowLocal() const = 0;
};

class SystemClock final : public IClock {
public:
    QDateTime NowLocal() const override { return QDateTime::currentDateTime(); }
};

// A clock that stands still until set; for tests and the scripted tour.
class FixedClock final : public IClock {
public:
    explicit FixedClock(QDateTime start) : now(std::move(start)) {}
    QDateTime NowLocal() const override { return now; }
    void Set(QDateTime value) { now = std::move(value); }
    void AddSeconds(qint64 s) { now = now.addSecs(s); }
    void AddDays(qint64 d) { now = now.addDays(d); }

private:
    QDateTime now;
};

} // namespace tintora
