#pragma once
// The back-off between failed loads of one ad unit: counts one more failure in a row in
// `failures` and gives the seconds to wait before loading again, 2 to the power of the
// count but at most 16 (2, 4, 8, 16, 16...), so that a network with no fill is asked less
// and less often. The adapter zeroes the count when a load succeeds.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tintora {

inline double NextRetryDelay(std::int32_t& failures) {
    ++failures;
    return std::pow(2.0, std::min(4, failures));
}

} // namespace tintora
