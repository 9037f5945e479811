#include "LocalHttpServer.h"
#include "TestApplication.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the real tool while this thread keeps serving events (the local server answers then).
ToolRun RunTool(const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    EnsureTestApplication();
    QProcess process;
    process.setProcessEnvironment(environment);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    process.start(QStringLiteral(TINTORA_SHEETS_CLI), arguments);
    loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

class SheetsTool : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile file(termsPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kTerms);
        file.close();
    }

    // Translations as a spreadsheet saves them: CR-LF line ends, a comma inside a quoted cell.
    static constexpr const char* kTerms = "Term,en,vi\r\n"
                                          "notes,,\r\n"
                                          "hello,Hello,Xin chào\r\n"
                                          "bye,\"Bye, then\",Tạm biệt\r\n";
    QTemporaryDir dir;
    const QString termsPath = dir.filePath("terms.csv");
};

TEST_F(SheetsTool, TurnsATermsTableIntoJson) {
    const ToolRun run = RunTool({"terms", "--file", termsPath});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out,
              "[\n"
              "  {\n    \"Term\": \"hello\",\n    \"en\": \"Hello\",\n    \"vi\": \"Xin chào\"\n  },\n"
              "  {\n    \"Term\": \"bye\",\n    \"en\": \"Bye, then\",\n    \"vi\": \"Tạm biệt\"\n  }\n"
              "]\n");
}

TEST_F(SheetsTool, RawReadingKeepsTheExportQuirks) {
    const ToolRun run = RunTool({"terms", "--file", termsPath, "--raw"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("\"Term\": \"\\nbye\",\n    \"en\": \"Bye\",\n    \"vi\": \" then\""))
        << run.out.toStdString();
}

TEST_F(SheetsTool, WritesTheOutputFileAndReadsTablesWithoutANotesRow) {
    const QString output = dir.filePath("out.json");
    const ToolRun run = RunTool({"terms", "--file", termsPath, "--no-hint-row", "--output", output});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("[\n  {\n    \"Term\": \"notes\""));
}

TEST_F(SheetsTool, DownloadsFromTheConfiguredBaseAddress) {
    LocalHttpServer server;
    server.Respond(200, "name,code,icon\r\n-,-,-\r\nEnglish,en,Flags/en\r\n");
    QProcessEnvironment fromVariable = QProcessEnvironment::systemEnvironment();
    fromVariable.insert("TINTORA_SHEETS_BASE_URL", server.BaseUrl());
    QProcessEnvironment overridden = fromVariable;
    overridden.insert("TINTORA_SHEETS_BASE_URL", "http://127.0.0.1:9");
    const std::pair<QStringList, QProcessEnvironment> runs[] = {
        {{"LanguageConfig", "--sheet", "abc", "--gid", "3", "--timeout", "5"}, fromVariable},
        {{"LanguageConfig", "--sheet", "abc", "--gid", "3", "--timeout", "5", "--base-url", server.BaseUrl()},
         overridden},
    };
    for (const auto& [arguments, environment] : runs) {
        const ToolRun run = RunTool(arguments, environment);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out,
                  "[\n  {\n    \"name\": \"English\",\n    \"code\": \"en\",\n    \"icon\": \"\"\n  }\n]\n");
    }
    EXPECT_EQ(server.Targets().size(), 2);
}

TEST_F(SheetsTool, ExitCodesTellUsageFromFailure) {
    LocalHttpServer server;
    server.Respond(404, "no such sheet");
    const struct {
        QStringList arguments;
        int exitCode;
        const char* stream; // "out" or "err"
        const char* text;
    } cases[] = {
        {{"--help"}, 0, "out", "Usage:"},
        {{}, 2, "err", "give one type"},
        {{"terms"}, 2, "err", "either --file, or --sheet"},
        {{"bogus", "--file", termsPath}, 2, "err", "unknown type 'bogus'"},
        {{"terms", "--sheet", "abc"}, 2, "err", "--sheet and --gid go together"},
        {{"terms", "--file", termsPath, "--sheet", "a", "--gid", "1"}, 2, "err", "either --file, or --sheet"},
        {{"terms", "--file", termsPath, "--timeout", "soon"}, 2, "err", "--timeout"},
        {{"terms", "--frobnicate"}, 2, "err", "frobnicate"},
        {{"terms", "--file", termsPath, "--asset", "x.json"}, 2, "err", "--asset goes with an asset type"},
        {{"BrushConfigs", "--document", termsPath}, 2, "err", "into ColorPackList only"},
        {{"ColorPackList", "--document", termsPath, "--file", termsPath}, 2, "err", "or --document"},
        {{"export", "ColorPackList"}, 2, "err", "export needs --asset"},
        {{"export", "BrushConfig", "--asset", termsPath}, 2, "err", "export takes one asset type"},
        {{"export", "TermTable", "--asset", termsPath, "--file", termsPath}, 2, "err", "reads the asset only"},
        {{"terms", "--file", dir.filePath("missing.csv")}, 1, "err", "Cannot read"},
        {{"export", "TermTable", "--asset", dir.filePath("missing.csv")}, 1, "err", "Cannot read"},
        {{"terms", "--sheet", "abc", "--gid", "3", "--timeout", "5", "--base-url", server.BaseUrl()},
         1,
         "err",
         "failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE((QString(c.stream) == "out" ? run.out : run.err).contains(c.text))
            << run.out.toStdString() << run.err.toStdString();
    }
}

} // namespace
