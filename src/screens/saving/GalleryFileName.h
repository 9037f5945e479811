#pragma once
// GalleryFileName: names of images saved to the gallery, "pic_" + N + ".jpg", where N is the
// local date and time in the 64-bit binary date form: the time in UTC counted in 100 ns
// ticks from 0001-01-01, with the top bit set to mark a local time — so N is negative and
// grows with time. Qt clocks tick in milliseconds; Next() keeps two names of one run
// distinct even when they fall within the same millisecond. Main thread only.

#include <QDateTime>
#include <cstdint>
#include <string>

namespace tintora {

class GalleryFileName {
public:
    static std::int64_t BinaryDate(const QDateTime& local);
    static std::string ForBinaryDate(std::int64_t n);

    // The name for `local`, one tick later than the previous name when it would not be later.
    std::string Next(const QDateTime& local);

private:
    std::int64_t last = 0;
    bool any = false;
};

} // namespace tintora
