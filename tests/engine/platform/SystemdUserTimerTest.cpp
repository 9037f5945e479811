/*
 * Tests how a folder becomes a systemd instance name, and how a user timer is switched on and off
 * through the systemctl command. A shell script placed first on PATH takes the place of the real
 * command. It appends its arguments to one file and keeps the enabled state as the presence of
 * another, so a test can check both the outcome and the exact calls. The script has to be in place
 * before the timer is used, hence each such test creates it first.
 */
#include "engine/platform/SystemdUserTimer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tintora;

// Escaped as `systemd-escape --path` does, so the unit's %f gives the folder back.
TEST(SystemdUserTimer, EscapesAFolderAsSystemdDoes) {
    // Slashes turn into dashes, so a real dash must become \x2d to stay distinct. Outer and
    // repeated slashes collapse, and the root alone is "-". A dot is escaped only at the start of
    // the name, and ü is escaped as its two UTF-8 bytes, c3 and bc.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/a b/x", "home-a\\x20b-x"},
        {"/", "-"},
        {"//a//b/", "a-b"},
        {"/home/u/.local/share/Tintora", "home-u-.local-share-Tintora"},
        {"/a-b", "a\\x2db"},
        {"/.hidden", "\\x2ehidden"},
        {"/\xc3\xbc", "\\xc3\\xbc"},
        {"/a:b_c.d", "a:b_c.d"},
    };
    for (const auto& [path, escaped] : cases)
        EXPECT_EQ(SystemdUserTimer::EscapePath(path), escaped) << path;
    EXPECT_EQ(SystemdUserTimer::InstanceFor("r@", "/d/e", ".timer"), "r@d-e.timer");
}

namespace {

// A stand-in systemctl first on PATH: it records its arguments and answers as the test's
// scenario says (no user manager, refusing, or obliging).
class FakeSystemctl {
public:
    // The initializer saves PATH before the body replaces it; the destructor needs the old value
    // to put it back.
    explicit FakeSystemctl(const QString& scenario) : oldPath(qgetenv("PATH")) {
        QFile script(dir.filePath("systemctl"));
        script.open(QIODevice::WriteOnly);
        // Arguments are joined by spaces, one call per line, which is the form Calls() splits.
        // This comes before the scenario's own lines, so calls that fail are recorded too.
        script.write(("#!/bin/sh\necho \"$*\" >> '" + dir.filePath("calls") + "'\n").toUtf8());
        // "no-session" fails whatever the arguments are. "refuses" fails just for enable ($2, as
        // $1 is --user), so the probe with show-environment still succeeds there. A scenario with
        // another name adds nothing and obliges.
        if (scenario == "no-session")
            script.write("echo 'Failed to connect to bus: No medium found' >&2; exit 1\n");
        else if (scenario == "refuses")
            script.write("case \"$2\" in enable) echo 'Unit r@x.timer does not exist.' >&2; exit 1;; esac\n");
        // The file "on" is the enabled state: enable creates it, disable removes it, and
        // is-enabled answers "disabled" with exit code 1 when it is absent. Other verbs fall
        // through to exit 0.
        script.write("[ \"$2\" = is-enabled ] && { [ -f '" + dir.filePath("on").toUtf8() +
                     "' ] && echo enabled || { echo disabled; exit 1; }; }\n"
                     "[ \"$2\" = enable ] && touch '" +
                     dir.filePath("on").toUtf8() +
                     "'\n"
                     "[ \"$2\" = disable ] && rm -f '" +
                     dir.filePath("on").toUtf8() + "'\nexit 0\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The old PATH stays behind the new folder because the script itself needs touch and rm.
        qputenv("PATH", dir.path().toUtf8() + ":" + oldPath);
    }
    ~FakeSystemctl() { qputenv("PATH", oldPath); }

    QStringList Calls() const {
        QFile file(dir.filePath("calls"));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir dir;
    QByteArray oldPath;
};

} // namespace

TEST(SystemdUserTimer, EnablesAndDisablesTheUnitOfTheUser) {
    FakeSystemctl systemctl("obliging");
    SystemdUserTimer timer("r@x.timer");
    EXPECT_FALSE(timer.IsEnabled());
    EXPECT_EQ(timer.SetEnabled(true).status, BackgroundTimerResult::Status::Done);
    EXPECT_TRUE(timer.IsEnabled());
    EXPECT_EQ(timer.SetEnabled(false).status, BackgroundTimerResult::Status::Done);
    EXPECT_FALSE(timer.IsEnabled());
    // Each SetEnabled() first probes the user manager with show-environment and then acts with
    // --now, while IsEnabled() asks directly without a probe.
    EXPECT_EQ(systemctl.Calls(), (QStringList{"--user is-enabled r@x.timer", "--user show-environment",
                                              "--user enable --now r@x.timer", "--user is-enabled r@x.timer",
                                              "--user show-environment", "--user disable --now r@x.timer",
                                              "--user is-enabled r@x.timer"}));
}

TEST(SystemdUserTimer, SaysWhenThereIsNoUserSessionOrTheManagerRefuses) {
    {
        FakeSystemctl systemctl("no-session");
        SystemdUserTimer timer("r@x.timer");
        EXPECT_EQ(timer.SetEnabled(true).status, BackgroundTimerResult::Status::NoUserSession);
        EXPECT_EQ(systemctl.Calls(), QStringList{"--user show-environment"}) << "nothing else is tried";
    }
    {
        FakeSystemctl systemctl("refuses");
        SystemdUserTimer timer("r@x.timer");
        const BackgroundTimerResult result = timer.SetEnabled(true);
        EXPECT_EQ(result.status, BackgroundTimerResult::Status::Failed);
        // The detail is what the command wrote to its error output, without the newline that echo
        // adds.
        EXPECT_EQ(result.detail, "Unit r@x.timer does not exist.");
        EXPECT_FALSE(timer.IsEnabled());
    }
}
