/*
 * Component-wise vector arithmetic, rectangle queries and scalar helpers, all defined inline so
 * that several sources can include them. Both rectangle types store a corner and a size and derive
 * the far edge, which is itself outside the area. Rect answers point tests in floats, while
 * RectInt joins and cuts pixel regions and treats a size of zero or less as empty.
 */
#pragma once
// Small value types shared by the whole engine: 2-D and 3-D vectors and rectangles.
// Plain aggregates, cheap to copy; no invariants.

#include <cmath>

namespace tintora {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float xv, float yv) : x(xv), y(yv) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares the floats exactly, without a tolerance, so two results that were rounded
    // differently can be unequal.
    constexpr bool operator==(const Vec2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are only compared: (3, 4) gives 25, to be held against a
    // squared limit, where Magnitude gives 5.
    float SqrMagnitude() const { return x * x + y * y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // t is not clamped: 0 gives a, and 1.5 goes past b by half the distance.
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vec3() = default;
    constexpr Vec3(float xv, float yv, float zv = 0.f) : x(xv), y(yv), z(zv) {}
    // Explicit, so a Vec2 does not turn into a Vec3 unnoticed in a call or an assignment.
    constexpr explicit Vec3(Vec2 v) : x(v.x), y(v.y), z(0.f) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
};

// Axis-aligned rectangle: position is the minimum corner (bottom-left in y-up spaces).
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr bool Contains(Vec2 p) const {
        // The minimum edges count as inside and the maximum edges do not: with x 0 and width 10, 0
        // is in and 10 is out. Two rectangles sharing an edge therefore never both claim a point
        // on it, and a zero size contains nothing.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Integer rectangle in pixels; used for dirty regions of buffers.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr int xMax() const { return x + width; }
    constexpr int yMax() const { return y + height; }
    constexpr bool operator==(const RectInt&) const = default;
    // Smallest rectangle holding both; an empty side is ignored.
    constexpr RectInt United(const RectInt& o) const {
        // Without this check an empty side would still stretch the result: {0, 0, 0, 0} with {5,
        // 5, 2, 2} would give {0, 0, 7, 7} instead of {5, 5, 2, 2}.
        if (IsEmpty())
            return o;
        if (o.IsEmpty())
            return *this;
        const int nx = x < o.x ? x : o.x;
        const int ny = y < o.y ? y : o.y;
        const int mx = xMax() > o.xMax() ? xMax() : o.xMax();
        const int my = yMax() > o.yMax() ? yMax() : o.yMax();
        return {nx, ny, mx - nx, my - ny};
    }
    constexpr RectInt Intersected(const RectInt& o) const {
        const int nx = x > o.x ? x : o.x;
        const int ny = y > o.y ? y : o.y;
        const int mx = xMax() < o.xMax() ? xMax() : o.xMax();
        const int my = yMax() < o.yMax() ? yMax() : o.yMax();
        // Rectangles that only touch share no pixel: spans 0 to 4 and 4 to 8 give nx 4 and mx 4,
        // hence the all-zero rectangle rather than one with a zero or negative size at some
        // position.
        if (mx <= nx || my <= ny)
            return {};
        return {nx, ny, mx - nx, my - ny};
    }
};

namespace math {
inline constexpr float Deg2Rad = 3.14159265358979f / 180.f;
inline constexpr float Rad2Deg = 180.f / 3.14159265358979f;
inline float Clamp01(float v) {
    return v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
}
inline float Clamp(float v, float lo, float hi) {
    // Expects lo <= hi. A NaN fails both comparisons and comes back unchanged.
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// Round half to even, the rounding the app's size rules use.
inline int RoundToInt(float v) {
    // nearbyint follows the current rounding mode, by default to nearest even: 2.5 gives 2 and 3.5
    // gives 4. The rounded value must fit an int, as the cast is undefined otherwise.
    return static_cast<int>(std::nearbyint(v));
}
} // namespace math

} // namespace tintora
