#include "screens/saving/GalleryFileName.h"

namespace tintora {

namespace {
constexpr std::int64_t kTicksPerMillisecond = 10000;
// 1970-01-01 in ticks from 0001-01-01.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr std::uint64_t kLocalKind = 0x8000000000000000ULL;
} // namespace

std::int64_t GalleryFileName::BinaryDate(const QDateTime& local) {
    const std::int64_t ticks = local.toUTC().toMSecsSinceEpoch() * kTicksPerMillisecond + kUnixEpochTicks;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalKind);
}

std::string GalleryFileName::ForBinaryDate(std::int64_t n) {
    return "pic_" + std::to_string(n) + ".jpg";
}

std::string GalleryFileName::Next(const QDateTime& local) {
    std::int64_t n = BinaryDate(local);
    if (any && n <= last)
        n = last + 1;
    last = n;
    any = true;
    return ForBinaryDate(n);
}

} // namespace tintora
