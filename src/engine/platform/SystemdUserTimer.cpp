/*
 * Switches a systemd user unit on and off by running systemctl as a child process and turning its
 * exit code and streams into a result. IsEnabled and SetEnabled both go through Systemctl, which
 * blocks the calling thread. SetEnabled probes for a user manager before it touches the unit,
 * while IsEnabled reads every failure as not enabled. EscapePath and InstanceFor only build names:
 * a caller uses them before constructing the object, which takes its unit name as it stands.
 */
#include "engine/platform/SystemdUserTimer.h"

#include "engine/core/Log.h"

#include <QProcess>
#include <cstdio>

namespace tintora {

namespace {

constexpr int kWaitMs = 5000;

// Leaves '-' out, since that character stands for a slash in the escaped name; a real hyphen
// becomes \x2d.
bool IsPlain(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' ||
           c == '_' || c == '.';
}

} // namespace

std::string SystemdUserTimer::EscapePath(const std::string& path) {
    // Slashes at either end go and runs of them count as one, as systemd normalises a path.
    std::string trimmed;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // An empty `trimmed` means the leading slashes are not over yet: "//home//a/" leaves this
        // loop as "home/a/".
        if (path[i] == '/' && (trimmed.empty() || trimmed.back() == '/'))
            continue;
        trimmed += path[i];
    }
    while (!trimmed.empty() && trimmed.back() == '/')
        trimmed.pop_back();
    // Both "/" and an empty path end up here.
    if (trimmed.empty())
        return "-";
    std::string out;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        // Unsigned, or a UTF-8 byte such as 0xc3 could be sign-extended and print as more than two
        // hex digits.
        const auto c = static_cast<unsigned char>(trimmed[i]);
        // The dot rule looks at the start of the whole path only: ".a/.b" becomes "\x2ea-.b".
        if (c == '/') {
            out += '-';
        } else if (IsPlain(c) && !(c == '.' && i == 0)) {
            out += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

std::string SystemdUserTimer::InstanceFor(const std::string& prefix, const std::string& path,
                                          const std::string& suffix) {
    return prefix + EscapePath(path) + suffix;
}

SystemdUserTimer::Run SystemdUserTimer::Systemctl(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("systemctl"), QStringList{QStringLiteral("--user")} + arguments);
    Run run;
    run.started = process.waitForStarted(kWaitMs);
    if (!run.started)
        return run;
    if (!process.waitForFinished(kWaitMs)) {
        // The second wait collects the killed child before `process` is destroyed. exitCode stays
        // -1, so callers see a failure although `started` is true.
        process.kill();
        process.waitForFinished(1000);
        run.error = "systemctl did not answer";
        return run;
    }
    // After a crash exitCode() means nothing, so -1 stands in for it.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput().trimmed().toStdString();
    run.error = process.readAllStandardError().trimmed().toStdString();
    return run;
}

bool SystemdUserTimer::IsEnabled() {
    const Run run = Systemctl({QStringLiteral("is-enabled"), QString::fromStdString(unit)});
    // The text is compared as well because is-enabled also exits with 0 for other states, such as
    // "static".
    return run.started && run.exitCode == 0 && run.output == "enabled";
}

BackgroundTimerResult SystemdUserTimer::SetEnabled(bool on) {
    // Without a user manager (no systemd, or a session without one, as over plain ssh or in
    // a container) every other call fails with a bus error; say that plainly instead.
    const Run probe = Systemctl({QStringLiteral("show-environment")});
    if (!probe.started || probe.exitCode != 0) {
        Log::Warning("No systemd user session: " +
                     (probe.started ? probe.error : std::string("no systemctl")));
        // When systemctl did not start, the error is empty and only the log tells the reason.
        return {BackgroundTimerResult::Status::NoUserSession, probe.error};
    }
    const Run run = Systemctl({on ? QStringLiteral("enable") : QStringLiteral("disable"),
                               QStringLiteral("--now"), QString::fromStdString(unit)});
    if (run.exitCode != 0) {
        const std::string why =
            run.error.empty() ? "systemctl exited " + std::to_string(run.exitCode) : run.error;
        Log::Warning("Cannot " + std::string(on ? "enable " : "disable ") + unit + ": " + why);
        return {BackgroundTimerResult::Status::Failed, why};
    }
    Log::Info(std::string(on ? "Enabled " : "Disabled ") + unit);
    return {};
}

} // namespace tintora
