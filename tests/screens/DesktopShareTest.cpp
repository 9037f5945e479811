// The desktop's share sheet as a window run has it: the app's own choice popup, then the
// clipboard, the folder through the desktop's URL handler, or an e-mail through xdg-email
// (a stand-in script here, so that no mail program opens).

#include "ScreensFixture.h"

#include "engine/platform/DesktopShareSheet.h"
#include "screens/saving/PopupShareChooser.h"
#include "screens/saving/ShareChoicePopup.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

using namespace tintora;
using namespace tintora::test;

namespace {

// Takes the URLs the desktop's URL handler would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> urls;
public slots:
    // Must stay a slot under this name: QDesktopServices finds it by the string "Open" at run
    // time, so a rename would still compile.
    void Open(const QUrl& url) { urls.push_back(url); }
};

class DesktopShareTest : public ScreensTest {
protected:
    // The folder comes first because QImage::save creates no directories. `file` and `urls`
    // already hold their values here, since member initialisers run before this body.
    DesktopShareTest() {
        QDir().mkpath(QString::fromStdString(data.File("Share")));
        QImage image(6, 6, QImage::Format_RGBA8888);
        image.fill(Qt::red);
        image.save(QString::fromStdString(file), "PNG");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "Open");
    }
    // The handler is registered for the whole process, so it is removed while `urls` still exists;
    // members are destroyed only after this body.
    ~DesktopShareTest() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // A stand-in for xdg-email: writes its arguments, one a line, and ends with `exitCode`.
    std::string FakeMailer(int exitCode) {
        std::string script = data.File("xdg-email");
        QFile out(QString::fromStdString(script));
        out.open(QIODevice::WriteOnly);
        // The redirection truncates mail-args, so it holds the last run only. An argument
        // containing a line break spreads over several lines of it. The path stands in single
        // quotes and must contain none itself.
        out.write(("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + data.File("mail-args") +
                   "'\nexit " + std::to_string(exitCode) + "\n")
                      .c_str());
        // Closing flushes the script and ends the write access; Linux refuses to execute a file
        // that is still open for writing.
        out.close();
        out.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }

    // Shares through the popup and taps `button` on it; the answer, once it came.
    std::optional<ShareResult> ShareAndTap(const std::string& mailer, const char* button,
                                           const ShareContent& content) {
        DesktopShareSheet::Options options;
        options.chooser = std::make_shared<PopupShareChooser>();
        options.mail = DesktopMailLauncher(mailer);
        DesktopShareSheet sheet(std::move(options));
        std::optional<ShareResult> answer;
        // Counted apart from `answer`, where a second result would silently replace the first.
        int answers = 0;
        sheet.Share(content, [&](const ShareResult& r) {
            answer = r;
            ++answers;
        });
        // Looked up with no frame in between, so Share has to put the popup up before it returns.
        auto popup = RefCast<ShareChoicePopup>(UIManager::IsSpecificUIShown(ShareChoicePopup::Identifier));
        EXPECT_TRUE(popup) << "the sheet asks first";
        // An ASSERT cannot be used in a function that returns a value, so a missing popup leaves
        // here with an empty answer, which the callers assert on.
        if (!popup)
            return answer;
        // Found by Qt object name, so the button strings in the case table must match the names
        // set in the popup.
        auto* tap = popup->Widget().findChild<QAbstractButton*>(QString::fromLatin1(button));
        EXPECT_NE(tap, nullptr) << button;
        if (tap)
            tap->click();
        EXPECT_FALSE(UIManager::IsSpecificUIShown(ShareChoicePopup::Identifier));
        // The popup must be gone right after the tap, but the answer may take further frames, as
        // when a mail script has to run first.
        FramesUntil([&] { return answer.has_value(); });
        // Two more frames give a wrong second answer the chance to arrive before the count is
        // checked.
        Frames(2);
        EXPECT_LE(answers, 1) << "answered once";
        return answer;
    }

    std::string file = data.File("Share/Image.png");
    UrlCatcher urls;
};

} // namespace

TEST_F(DesktopShareTest, EachChoiceDeliversThePictureOrSaysWhyNot) {
    struct Case {
        const char* button;
        int mailerExit; // -1: no xdg-email at all
        ShareResultKind kind;
        ShareTarget target;
        const char* error; // a part of the reason; empty: none
    };
    // The exit code matters only to the Email rows: 3 has a message of its own, while 4 is
    // reported by number. Close is no failure, so it gives NotShared with an empty error.
    const Case cases[] = {
        {"Copy", 0, ShareResultKind::Shared, ShareTarget::Clipboard, ""},
        {"Folder", 0, ShareResultKind::Shared, ShareTarget::Folder, ""},
        {"Email", 0, ShareResultKind::Shared, ShareTarget::Email, ""},
        {"Email", 3, ShareResultKind::NotShared, ShareTarget::Email, "no mail program is set up"},
        {"Email", 4, ShareResultKind::NotShared, ShareTarget::Email, "code 4"},
        {"Email", -1, ShareResultKind::NotShared, ShareTarget::Email, "xdg-utils"},
        {"Close", 0, ShareResultKind::NotShared, ShareTarget::Unknown, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " " << c.mailerExit);
        // The catcher lives through all the cases, so without this the Folder URL would be counted
        // again in each later one.
        urls.urls.clear();
        const std::string mailer =
            c.mailerExit < 0 ? data.File("no-such-xdg-email") : FakeMailer(c.mailerExit);
        const auto answer = ShareAndTap(mailer, c.button, {file, "Subject", "Text"});
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->kind, c.kind);
        EXPECT_EQ(answer->target, c.target);
        if (*c.error) {
            EXPECT_NE(answer->error.find(c.error), std::string::npos) << answer->error;
        } else {
            EXPECT_EQ(answer->error, "");
        }
        const bool folder = std::string(c.button) == "Folder";
        ASSERT_EQ(urls.urls.size(), folder ? 1u : 0u);
        if (folder) {
            // The URL is that of the folder holding the picture, not of the picture itself.
            EXPECT_EQ(urls.urls[0], QUrl::fromLocalFile(QString::fromStdString(data.File("Share"))));
        }
    }
    // Copy was the first case, so this also shows that the later choices left the image on the
    // clipboard.
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_TRUE(mime->hasImage());
}

TEST_F(DesktopShareTest, TheMailProgramGetsItsArgumentsAsTheyStandNeverThroughAShell) {
    const std::string trap = data.File("pwned");
    // A shell would create the trap file through either the semicolon or the substitution; the
    // quotes would be lost or would shift the argument borders.
    const std::string subject = "Look; touch " + trap + " $(touch " + trap + ") 'quoted' \"too\"";
    const auto answer = ShareAndTap(FakeMailer(0), "Email", {file, subject, "Line one\nLine two"});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->kind, ShareResultKind::Shared);
    QFile args(QString::fromStdString(data.File("mail-args")));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    // Compared whole, so the order of the options counts too. The body is a single argument whose
    // own line break makes it two lines here.
    EXPECT_EQ(QString::fromUtf8(args.readAll()), "--utf8\n--subject\n" + QString::fromStdString(subject) +
                                                     "\n--body\nLine one\nLine two\n--attach\n" +
                                                     QString::fromStdString(file) + "\n");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(trap))) << "nothing in the texts ran";
}

TEST_F(DesktopShareTest, TheChoicePopupAnswersOnceAlsoWhenClosedByTheBackKeyOrBySomethingElse) {
    for (const bool byBackKey : {true, false}) {
        std::vector<ShareTarget> answers;
        PopupShareChooser chooser;
        chooser.Choose([&](ShareTarget t) { answers.push_back(t); });
        auto popup = RefCast<ShareChoicePopup>(UIManager::IsSpecificUIShown(ShareChoicePopup::Identifier));
        ASSERT_TRUE(popup);
        if (byBackKey)
            popup->HandleAndroidBack();
        else
            UIManager::Hide(ShareChoicePopup::Identifier);
        popup->buttonCopy->click(); // a late tap on the closed popup
        // Had the late tap on Copy been reported as well, the list would have a second entry and
        // differ.
        EXPECT_EQ(answers, std::vector<ShareTarget>{ShareTarget::Unknown}) << byBackKey;
    }
}

#include "DesktopShareTest.moc"
