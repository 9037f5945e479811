/*
 * Runs the sheet reader against real addresses: a local HTTP server, a port that stays silent, and
 * files on disk. A test sets the server's answer first, then calls the reader, which has finished
 * by the time the call returns, so results are checked straight afterwards. Failed downloads are
 * judged by three signs together: a false return, a callback that was not run, and one warning
 * whose text names the cause. The last tests cover the editing address handed to an opener and the
 * choice of base address.
 */
#include "LocalHttpServer.h"
#include "TestApplication.h"

#include "tools/sheets/ReadGoogleSheet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

namespace {

struct Language {
    QString name;
    QString code;
    // The table is built on the first call and shared afterwards, so the returned reference stays
    // valid for the whole run.
    static const FieldTable<Language>& Fields() {
        static const FieldTable<Language> fields =
            FieldTable<Language>().String("name", &Language::name).String("code", &Language::code);
        return fields;
    }
};

// Splits log entries by level, so a test can check that a failure gave a warning and left no info
// entry.
struct Logged {
    QStringList info;
    QStringList warnings;
    // The sink keeps a pointer to this object, so the object must stay in place and outlive every
    // reader that logs to it.
    SheetLog Sink() {
        return SheetLog([this](SheetLog::Level level, const QString& text) {
            (level == SheetLog::Level::Info ? info : warnings).append(text);
        });
    }
};

// The 5000 ms limit bounds a hanging test, yet is far above the 300 ms limits that the timing
// tests set themselves.
ReadGoogleSheet Reader(const QString& baseUrl, Logged& logged) {
    ReadGoogleSheet reader(baseUrl, logged.Sink());
    reader.SetTransferTimeout(5000);
    return reader;
}

TEST(Download, FillsRecordsFromTheExportAddress) {
    LocalHttpServer server;
    // Rows end at CR, so the LF of each CR-LF opens the next row: the last row's first cell is
    // "\nTiếng Việt". The non-ASCII name also shows that the body is decoded as UTF-8.
    const QByteArray csv = "name,code\r\n-,-\r\nEnglish,en\r\nTiếng Việt,vi";
    server.Respond(200, csv);
    Logged logged;
    // The added slash must not show up as a double slash in the requested path.
    const ReadGoogleSheet reader = Reader(server.BaseUrl() + "/", logged);

    QList<Language> records;
    // An "&" in an identifier must not add a parameter to the address.
    ASSERT_TRUE(reader.FillData<Language>("sheet&x=1", "7", Language::Fields(),
                                          [&](QList<Language> filled) { records = std::move(filled); }));

    // Comparing the whole list also proves that one request was sent. In the key, "&" becomes %26
    // and "=" becomes %3D.
    ASSERT_EQ(server.Targets(),
              QStringList({"/spreadsheet/ccc?key=sheet%26x%3D1&usp=sharing&output=csv&id=KEY&gid=7"}));
    // Must stop the test on a mismatch, because the next lines index into the list.
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[1].name, "\nTiếng Việt") << "the line feed of CR-LF stays in the first cell";
    EXPECT_EQ(records[1].code, "vi");
    EXPECT_EQ(logged.info, QStringList({QString::fromUtf8(csv)})) << "the received text is logged";
    EXPECT_TRUE(logged.warnings.isEmpty());
}

TEST(Download, FailuresAreReportedNotReadAsAnEmptySheet) {
    struct FailureCase {
        const char* name;
        int status; // 0: nothing listens on the port
    };
    const FailureCase cases[] = {
        {"not found", 404}, {"server error", 500}, {"redirect not followed", 302}, {"connection refused", 0}};
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto server = std::make_unique<LocalHttpServer>();
        // The body is a well-formed sheet with one record, so a reader that ignored the status
        // would run the callback and fail the test.
        server->Respond(c.status, "name,code\r\n-,-\r\nEnglish,en");
        // Read while the server still exists: the connection-refused case destroys it next and
        // needs the address of the port just closed.
        const QString baseUrl = server->BaseUrl();
        if (c.status == 0) {
            server.reset();
        }
        Logged logged;
        bool called = false;
        EXPECT_FALSE(Reader(baseUrl, logged).GetTable("id", "0", [&](const ReadGoogleSheet::Table&) {
            called = true;
        }));
        EXPECT_FALSE(called);
        ASSERT_EQ(logged.warnings.size(), 1);
        EXPECT_TRUE(logged.warnings[0].startsWith("Download of " + baseUrl + "/spreadsheet/ccc?key=id"))
            << logged.warnings[0].toStdString();
        EXPECT_TRUE(logged.info.isEmpty()) << "an error page is not logged as the sheet's text";
    }
}

TEST(Download, AServerThatNeverAnswersTimesOut) {
    // No LocalHttpServer is made here, and its constructor is what otherwise does this set-up.
    EnsureTestApplication();
    // Listening is enough for the system to complete the connection, so the reader sees silence
    // and not a refusal.
    QTcpServer silent; // takes the connection, never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    Logged logged;
    // Built without the Reader helper, which would replace the default time-out that is checked
    // next.
    ReadGoogleSheet reader(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()), logged.Sink());
    EXPECT_EQ(reader.TransferTimeout(), ReadGoogleSheet::kDefaultTransferTimeoutMs)
        << "a download never waits for ever";
    reader.SetTransferTimeout(300);

    bool called = false;
    EXPECT_FALSE(reader.GetTable("id", "0", [&](const ReadGoogleSheet::Table&) { called = true; }));
    EXPECT_FALSE(called);
    ASSERT_EQ(logged.warnings.size(), 1);
    // The 300 ms limit is reported in seconds, as 0.3 s.
    EXPECT_TRUE(logged.warnings[0].endsWith("failed: no answer within 0.3 s"))
        << logged.warnings[0].toStdString();
}

TEST(Download, ATrickleOrABodyOverTheSizeCapIsCutOff) {
    EXPECT_EQ(ReadGoogleSheet().Deadline(), 60000);
    // 16 << 20 is 16,777,216 bytes, or 16 MiB.
    EXPECT_EQ(ReadGoogleSheet().MaxDownloadBytes(), 16 << 20);
    // Each case trips one limit. With trickleMs at 0 the body is sent in one go, and sendLength
    // decides whether its size is announced beforehand.
    const struct {
        const char* name;
        int trickleMs;
        bool sendLength;
        qsizetype bodySize;
        const char* failure;
    } cases[] = {
        // 4 s of bytes, each well within the time-out.
        {"a byte every 20 ms", 20, true, 200, "failed: not complete within 0.3 s"},
        {"a length over the cap", 0, true, 2000, "failed: larger than the size cap of 1000 bytes"},
        {"no length, a body over the cap", 0, false, 2000, "failed: larger than the size cap of 1000 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer server;
        // The two leading rows take 14 bytes, so the bodies are 214 and 2014 bytes long: the first
        // is under the 1000-byte cap, the others over it.
        server.Respond(200, "name,code\r-,-\r" + QByteArray(c.bodySize, 'x'));
        server.Trickle(c.trickleMs);
        if (!c.sendLength) {
            // Without a declared length the excess can be noticed only by counting the bytes that
            // arrive.
            server.OmitLength();
        }
        Logged logged;
        ReadGoogleSheet reader = Reader(server.BaseUrl(), logged);
        // Bytes keep arriving every 20 ms, so the 5000 ms time-out does not fire; the 300 ms limit
        // on the whole download has to end it.
        reader.SetDeadline(300);
        reader.SetMaxDownloadBytes(1000);
        bool called = false;
        EXPECT_FALSE(reader.GetTable("id", "0", [&](const ReadGoogleSheet::Table&) { called = true; }));
        EXPECT_FALSE(called);
        ASSERT_EQ(logged.warnings.size(), 1);
        EXPECT_TRUE(logged.warnings[0].endsWith(c.failure)) << logged.warnings[0].toStdString();
    }
}

TEST(Download, ReadsFileAddresses) {
    EnsureTestApplication();
    QTemporaryDir dir;
    QFile file(dir.filePath("sheet.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first three bytes are the UTF-8 byte-order mark. The hex escape ends before "name"
    // because "n" is not a hex digit.
    file.write("\xEF\xBB\xBFname\r-");
    // Closing flushes the buffered bytes, so the reader finds the full content on disk.
    file.close();
    Logged logged;
    QString text;
    // The call takes a complete address, so the base address given to the reader plays no part.
    EXPECT_TRUE(Reader("unused", logged)
                    .LoadWebClient3(QUrl::fromLocalFile(file.fileName()),
                                    [&](const QString& received) { text = received; }));
    EXPECT_EQ(text, "name\r-") << "a byte-order mark is not part of the first header";
    EXPECT_FALSE(
        Reader("unused", logged)
            .LoadWebClient3(QUrl::fromLocalFile(dir.filePath("missing.csv")), [](const QString&) {}));
}

// Stands in for the opener that the reader owns, noting addresses instead of launching anything.
// It writes to a list held by the test, because the test gives up the opener itself; that list
// must outlive the reader.
class RecordingOpener : public IUrlOpener {
public:
    explicit RecordingOpener(QList<QUrl>& openedUrls) : opened(openedUrls) {}
    bool Open(const QUrl& url) override {
        opened.append(url);
        return true;
    }

private:
    QList<QUrl>& opened;
};

TEST(OpenUrl, OpensTheSheetsEditingPage) {
    QList<QUrl> opened;
    const ReadGoogleSheet reader("https://sheets.example", {}, std::make_unique<RecordingOpener>(opened));
    EXPECT_TRUE(reader.OpenUrl("abc", "12"));
    EXPECT_EQ(opened, QList<QUrl>({QUrl("https://sheets.example/spreadsheets/d/abc/edit#gid=12")}));
    // An identifier stays inside its own part of the address.
    EXPECT_TRUE(reader.OpenUrl("a/b?c#d", "1"));
    // The fully encoded form is needed: a decoded path would show %2F as a plain slash and hide
    // whether the identifier had been escaped.
    EXPECT_EQ(opened.last().path(QUrl::FullyEncoded), "/spreadsheets/d/a%2Fb%3Fc%23d/edit");
    // A raw "?" in the identifier would have begun a query here.
    EXPECT_FALSE(opened.last().hasQuery());
}

TEST(BaseUrl, ComesFromTheEnvironmentElseTheDefault) {
    // This changes the environment of the whole process, so the variable is removed again before
    // the default is checked.
    qputenv(ReadGoogleSheet::kBaseUrlVariable, "http://127.0.0.1:9");
    EXPECT_EQ(ReadGoogleSheet::BaseUrlFromEnvironment(), "http://127.0.0.1:9");
    qunsetenv(ReadGoogleSheet::kBaseUrlVariable);
    EXPECT_EQ(ReadGoogleSheet::BaseUrlFromEnvironment(), ReadGoogleSheet::kDefaultBaseUrl);
}

} // namespace
