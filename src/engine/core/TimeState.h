#pragma once
// Game and unscaled time of the frame loop. Game time runs at TimeScale; unscaled time
// always follows the real frame time. Advanced only by FrameLoop.

namespace tintora {

class TimeState {
public:
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    // Seconds of game time since the loop started (double: exact sums of fixed steps).
    double TimeSinceStart() const { return time; }
    double UnscaledTime() const { return unscaledTime; }
    long long FrameCount() const { return frameCount; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value < 0.f ? 0.f : value; }
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int fps) { targetFrameRate = fps > 0 ? fps : 60; }

    void Advance(float realDelta);

private:
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    double time = 0.0;
    double unscaledTime = 0.0;
    long long frameCount = 0;
    float timeScale = 1.f;
    int targetFrameRate = 60;
};

// Static accessors on the current context's clock, for code that reads time as a game
// engine's scripts do.
struct Time {
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double TimeSinceStart();
    static double UnscaledTime();
    static long long FrameCount();
};

} // namespace tintora
