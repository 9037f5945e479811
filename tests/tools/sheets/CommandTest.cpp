/*
 * Runs the real command-line tool as a child process and checks its exit code, output streams and
 * written files. RunTool starts the tool and keeps an event loop running meanwhile, so a server in
 * the test itself can answer its downloads. The SheetsTool fixture gives each test its own
 * temporary directory with a small terms table. The tests go from plain conversion through
 * downloads, usage errors and time limits to imports into copies of the shipped assets, where a
 * failed import must leave the file untouched.
 */
#include "LocalHttpServer.h"
#include "TestApplication.h"

#include <gtest/gtest.h>

#include "tools/sheets/CsvTableReader.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <sys/resource.h>

namespace {

struct ToolRun {
    // Stays -1 when the tool was killed at the time limit or crashed. A program that ends by
    // itself cannot report a negative code, so no expected value can match by accident.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the real tool while this thread keeps serving events (the local server answers then).
// `inChild` runs in the child before the tool starts (to set its limits).
ToolRun RunTool(const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                const std::function<void()>& inChild = {}) {
    // Signals, timers and the event loop below need an application object to exist first.
    EnsureTestApplication();
    QProcess process;
    process.setProcessEnvironment(environment);
    if (inChild) {
        // Runs between fork and exec, so the function may make only simple system calls: no
        // allocation, no locks and no Qt objects.
        process.setChildProcessModifier(inChild);
    }
    QEventLoop loop;
    // Connected before the start so that a quick end cannot be missed. A tool that cannot be
    // started sends errorOccurred but no finished, hence the second connection.
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // Upper limit of 30 s for one run. With the loop as its context, the timer cannot fire into a
    // loop that is already gone.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    process.start(QStringLiteral(TINTORA_SHEETS_CLI), arguments);
    loop.exec();
    // Still running here means that the time limit ended the loop. The tool is killed and waited
    // for, so it does not outlive the test, and the default result reports -1.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Returns a value, so it can only use EXPECT: a file that does not open is recorded as a failure
// and the test goes on.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// ASSERT works here because the function returns nothing. It leaves only this helper, though, and
// the calling test carries on after the failure.
void WriteAll(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

QString ShippedAsset(const char* name) {
    return QStringLiteral(TINTORA_ASSETS_DIR "/Configs/") + QLatin1String(name);
}

// `array` with `change` applied to each of its objects.
QJsonArray EachObject(QJsonArray array, const std::function<void(QJsonObject&)>& change) {
    for (qsizetype i = 0; i < array.size(); ++i) {
        // toObject gives a copy, so the changed object has to be put back into the array. The
        // array itself is a by-value parameter, and the caller's stays as it was.
        QJsonObject object = array[i].toObject();
        change(object);
        array[i] = object;
    }
    return array;
}

class SheetsTool : public ::testing::Test {
protected:
    // Runs before each test on a new fixture object, so no test sees files left by another.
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
    // Must stay declared before termsPath, which is built from it, because members are initialised
    // in the order of declaration. The directory and its files are removed with the fixture.
    QTemporaryDir dir;
    const QString termsPath = dir.filePath("terms.csv");
};

TEST_F(SheetsTool, TurnsATermsTableIntoJson) {
    const ToolRun run = RunTool({"terms", "--file", termsPath});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The notes row under the header is a hint for editors and gives no record. The comma inside
    // the quoted cell does not split it.
    EXPECT_EQ(run.out,
              "[\n"
              "  {\n    \"Term\": \"hello\",\n    \"en\": \"Hello\",\n    \"vi\": \"Xin chào\"\n  },\n"
              "  {\n    \"Term\": \"bye\",\n    \"en\": \"Bye, then\",\n    \"vi\": \"Tạm biệt\"\n  }\n"
              "]\n");
}

TEST_F(SheetsTool, RawReadingKeepsTheExportQuirks) {
    const ToolRun run = RunTool({"terms", "--file", termsPath, "--raw"});
    EXPECT_EQ(run.exitCode, 0);
    // Raw reading ends a row at the CR, so the LF becomes the first character of the next cell. It
    // also splits at the quoted comma, which makes "Bye" and " then" two cells and pushes the
    // Vietnamese text past the last column.
    EXPECT_TRUE(run.out.contains("\"Term\": \"\\nbye\",\n    \"en\": \"Bye\",\n    \"vi\": \" then\""))
        << run.out.toStdString();
}

TEST_F(SheetsTool, WritesTheOutputFileAndReadsTablesWithoutANotesRow) {
    const QString output = dir.filePath("out.json");
    const ToolRun run = RunTool({"terms", "--file", termsPath, "--no-hint-row", "--output", output});
    // With an output file nothing goes to standard output. Without a hint row the notes line
    // counts as the first record.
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
    // This address is not the test server's, so the second run can succeed only if --base-url wins
    // over the variable.
    overridden.insert("TINTORA_SHEETS_BASE_URL", "http://127.0.0.1:9");
    const std::pair<QStringList, QProcessEnvironment> runs[] = {
        {{"LanguageConfig", "--sheet", "abc", "--gid", "3", "--timeout", "5"}, fromVariable},
        {{"LanguageConfig", "--sheet", "abc", "--gid", "3", "--timeout", "5", "--base-url", server.BaseUrl()},
         overridden},
    };
    for (const auto& [arguments, environment] : runs) {
        const ToolRun run = RunTool(arguments, environment);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The icon cell of the sheet does not come through: the record has an empty icon, although
        // the sheet says Flags/en.
        EXPECT_EQ(run.out,
                  "[\n  {\n    \"name\": \"English\",\n    \"code\": \"en\",\n    \"icon\": \"\"\n  }\n]\n");
    }
    // One request for each run shows that both really reached this server.
    EXPECT_EQ(server.Targets().size(), 2);
}

TEST_F(SheetsTool, ExitCodesTellUsageFromFailure) {
    LocalHttpServer server;
    server.Respond(404, "no such sheet");
    // Code 2 stands for a command line that makes no sense, 1 for a sensible one whose work failed
    // and 0 for success. The text is only a part of the expected message, looked for in the named
    // stream. One output path lies below a regular file, where nothing can be created whatever
    // rights the user has.
    const struct {
        QStringList arguments;
        int exitCode;
        const char* stream; // "out" or "err"
        QString text;
    } cases[] = {
        {{"--help"}, 0, "out", "Usage:"},
        {{}, 2, "err", "give one type"},
        {{"terms"}, 2, "err", "either --file, or --sheet"},
        {{"bogus", "--file", termsPath}, 2, "err", "unknown type 'bogus'"},
        {{"terms", "--sheet", "abc"}, 2, "err", "--sheet and --gid go together"},
        {{"terms", "--file", termsPath, "--sheet", "a", "--gid", "1"}, 2, "err", "either --file, or --sheet"},
        {{"terms", "--file", termsPath, "--timeout", "soon"}, 2, "err", "--timeout"},
        {{"terms", "--file", termsPath, "--deadline", "0"}, 2, "err", "--deadline takes"},
        {{"terms", "--file", termsPath, "--max-size", "lots"}, 2, "err", "--max-size takes"},
        {{"terms", "--frobnicate"}, 2, "err", "frobnicate"},
        {{"terms", "--file", termsPath, "--asset", "x.json"}, 2, "err", "--asset goes with an asset type"},
        {{"BrushConfigs", "--document", termsPath}, 2, "err", "into ColorPackList only"},
        {{"ColorPackList", "--document", termsPath, "--file", termsPath}, 2, "err", "or --document"},
        {{"export", "ColorPackList"}, 2, "err", "export needs --asset"},
        {{"export", "BrushConfig", "--asset", termsPath}, 2, "err", "export takes one asset type"},
        {{"export", "TermTable", "--asset", termsPath, "--file", termsPath},
         2,
         "err",
         "reads the asset only"},
        {{"terms", "--file", dir.filePath("missing.csv")}, 1, "err", "Cannot read"},
        {{"terms", "--file", termsPath, "--output", termsPath + "/out.json"},
         1,
         "err",
         "Cannot write " + termsPath},
        {{"export", "TermTable", "--asset", dir.filePath("missing.csv")}, 1, "err", "Cannot read"},
        {{"terms", "--sheet", "abc", "--gid", "3", "--timeout", "5", "--base-url", server.BaseUrl()},
         1,
         "err",
         "failed"},
    };
    for (const auto& c : cases) {
        // All cases share one loop, so the arguments are added to any failure message to tell
        // which one broke.
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE((QString(c.stream) == "out" ? run.out : run.err).contains(c.text))
            << run.out.toStdString() << run.err.toStdString();
    }
}

TEST_F(SheetsTool, ADownloadTimesOutAfterTheConfiguredTime) {
    QTcpServer silent; // takes the connection, never answers
    // Port 0 lets the system choose a free one, so parallel test runs do not collide. The address
    // is built from the chosen port below.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    const QStringList download = {"terms",
                                  "--sheet",
                                  "abc",
                                  "--gid",
                                  "0",
                                  "--base-url",
                                  QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort())};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The time-out comes from the environment here, as the command line sets none. One second
    // keeps the test short and is well below RunTool's own limit.
    environment.insert("TINTORA_SHEETS_TIMEOUT", "1");
    const ToolRun timedOut = RunTool(download, environment);
    EXPECT_EQ(timedOut.exitCode, 1);
    EXPECT_TRUE(timedOut.err.contains("no answer within 1 s")) << timedOut.err.toStdString();
    EXPECT_TRUE(timedOut.out.isEmpty());

    // A bad value in the variable is a usage error, code 2, and the message names the variable so
    // the user knows where to correct it.
    environment.insert("TINTORA_SHEETS_TIMEOUT", "soon");
    const ToolRun badSetting = RunTool(download, environment);
    EXPECT_EQ(badSetting.exitCode, 2);
    EXPECT_TRUE(badSetting.err.contains("$TINTORA_SHEETS_TIMEOUT")) << badSetting.err.toStdString();
}

// 300 KB of sheet, a row of 100,000 commas among 20,000 short ones, read both ways in at most
// 512 MiB of address space (a table padded to its widest row would need 32 GB).
TEST_F(SheetsTool, ARaggedSheetImportsUnderAMemoryCap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory alone is over the cap";
#endif
    // Each reader gets the line end it splits rows at: LF for the normal one and CR for --raw.
    for (const QByteArray& lineEnd : {QByteArray("\n"), QByteArray("\r")}) {
        // The wide row holds its data in the first two cells and is followed by 100,000 commas.
        // Padding the 20,000 short rows to that width would make about 2 billion cells.
        QByteArray csv =
            "name,code" + lineEnd + "-,-" + lineEnd + "English,en" + QByteArray(100000, ',') + lineEnd;
        for (int i = 0; i < 20000; ++i) {
            csv += "English,en" + lineEnd;
        }
        const QString sheet = dir.filePath("ragged.csv");
        WriteAll(sheet, csv);
        QStringList arguments = {"LanguageConfig", "--file", sheet};
        if (lineEnd == "\r") {
            arguments.append("--raw");
        }
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ToolRun run = RunTool(arguments, QProcessEnvironment::systemEnvironment(), [] {
            // 512 << 20 is 512 MiB in bytes. Soft and hard limit are equal, so the tool cannot
            // raise its own. The limit is set in the child alone and leaves the test process free.
            const rlimit cap{512u << 20, 512u << 20};
            setrlimit(RLIMIT_AS, &cap);
        });
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The 20,000 short rows and the wide one. Cells past the two header columns must neither
        // add a record nor spoil one.
        EXPECT_EQ(run.out.count("\"code\": \"en\""), 20001);
    }
}

TEST_F(SheetsTool, ADownloadThatTricklesFailsAtItsDeadline) {
    LocalHttpServer server;
    server.Respond(200, "name,code\r\n-,-\r\nEnglish,en\r\nFrançais,fr\r\nTiếng Việt,vi\r\n");
    server.Trickle(100); // 6 s in all, a byte well within the time-out each time
    // The text is 61 bytes long. As bytes keep arriving, the 5 s time-out has no reason to fire;
    // only the 1 s deadline, which covers the whole download, can stop it.
    const ToolRun run = RunTool({"LanguageConfig", "--sheet", "abc", "--gid", "0", "--base-url",
                                 server.BaseUrl(), "--timeout", "5", "--deadline", "1"});
    EXPECT_EQ(run.exitCode, 1);
    // The wording differs from the time-out's "no answer within", so this also proves which limit
    // ended the download. No partial table is printed.
    EXPECT_TRUE(run.err.endsWith("failed: not complete within 1 s\n")) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

TEST_F(SheetsTool, OpeningThePageWithoutADisplayFailsAndSaysWhy) {
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, because an inherited value would choose Qt's platform by itself,
    // whatever the display variables say.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        noDisplay.remove(name);
    }
    QProcessEnvironment unreachable = noDisplay;
    unreachable.insert("DISPLAY", ":97"); // nothing serves it
    // Variables that are missing and a display that does not answer are different failures inside
    // the tool, but must end in the same message.
    for (const QProcessEnvironment& environment : {noDisplay, unreachable}) {
        const ToolRun run = RunTool({"--open", "--sheet", "abc", "--gid", "3"}, environment);
        EXPECT_EQ(run.exitCode, 1);
        // The address is printed even though opening it fails, so the user can still open it by
        // hand.
        EXPECT_EQ(run.out, "https://docs.google.com/spreadsheets/d/abc/edit#gid=3\n");
        EXPECT_TRUE(
            run.err.endsWith("Could not open the address: no display to open a browser on (DISPLAY and "
                             "WAYLAND_DISPLAY are unset or cannot be reached)\n"))
            << run.err.toStdString();
    }
}

TEST_F(SheetsTool, RoundTripsTheShippedPalettes) {
    const QByteArray shipped = ReadAll(ShippedAsset("ColorPackList.json"));
    const QString sheet = dir.filePath("palettes.csv");
    const ToolRun exported = RunTool(
        {"export", "ColorPackList", "--asset", ShippedAsset("ColorPackList.json"), "--output", sheet});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    const QJsonObject palettes = QJsonDocument::fromJson(shipped).object();
    const qsizetype paletteCount = palettes["colorPacks"].toArray().size() +
                                   palettes["gradientPacks"].toArray().size() +
                                   palettes["texturePacks"].toArray().size();
    // A header row and a hint row, then one row for each palette of the three lists.
    EXPECT_EQ(CsvTableReader::Read(QString::fromUtf8(ReadAll(sheet))).size(), 2 + paletteCount);

    // Imported over a copy whose swatch colours were lost, the asset comes back whole: the
    // colours from the sheet, the swatch textures from the copy.
    QJsonObject faded = palettes;
    // With every swatch black, a right colour in the result can only have come from the sheet.
    for (const char* list : {"colorPacks", "gradientPacks", "texturePacks"}) {
        faded[list] = EachObject(faded[list].toArray(), [](QJsonObject& palette) {
            palette["colors"] = EachObject(palette["colors"].toArray(),
                                           [](QJsonObject& swatch) { swatch["color"] = "#000000"; });
        });
    }
    const QString asset = dir.filePath("ColorPackList.json");
    WriteAll(asset, QJsonDocument(faded).toJson());
    const ToolRun imported = RunTool({"ColorPackList", "--file", sheet, "--asset", asset});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // Given an asset and no output file, the import changes the asset in place and prints nothing.
    EXPECT_TRUE(imported.out.isEmpty());
    // Compared as parsed JSON, so indentation and the order of keys do not matter.
    EXPECT_EQ(QJsonDocument::fromJson(ReadAll(asset)), QJsonDocument::fromJson(shipped));
}

TEST_F(SheetsTool, BrushesKeepTheirIconsToolsAndSoundsThroughASheetWithoutThem) {
    const QByteArray shipped = ReadAll(ShippedAsset("BrushConfigs.json"));
    // The icon and tool columns are left out, and the row of bare commas is the hint row.
    QByteArray csv = "type,name,soundPlayOne,soundStartTime\r\n,,,\r\n";
    const QJsonArray configs = QJsonDocument::fromJson(shipped).object()["configs"].toArray();
    // Without any brushes the sheet would have no records and the test would prove nothing.
    ASSERT_FALSE(configs.isEmpty());
    for (const QJsonValue config : configs) {
        const QJsonObject brush = config.toObject();
        // Only the name changes, so the import has a visible effect. Cells are written without
        // quotes, so this relies on shipped names that contain no comma, quote or line break.
        csv += QByteArray::number(brush["type"].toInt()) + "," + brush["name"].toString().toUtf8() + " v2," +
               (brush["soundPlayOne"].toBool() ? "true" : "false") + "," +
               QByteArray::number(brush["soundStartTime"].toDouble()) + "\r\n";
    }
    const QString sheet = dir.filePath("brushes.csv");
    WriteAll(sheet, csv);
    const QString asset = dir.filePath("BrushConfigs.json");
    WriteAll(asset, shipped);

    const ToolRun run = RunTool({"BrushConfigs", "--file", sheet, "--asset", asset});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonObject expected = QJsonDocument::fromJson(shipped).object();
    // Apart from the new names the expected asset is the shipped one, so any lost icon, tool or
    // sound shows up as a difference.
    expected["configs"] =
        EachObject(configs, [](QJsonObject& brush) { brush["name"] = brush["name"].toString() + " v2"; });
    EXPECT_EQ(QJsonDocument::fromJson(ReadAll(asset)), QJsonDocument(expected));
}

// Each of these would lose data: the import fails, names the place, and writes nothing.
TEST_F(SheetsTool, AnImportThatWouldLoseDataFailsAndLeavesTheAssetAsItWas) {
    const QString sheet = dir.filePath("sheet.csv");
    const QString document = dir.filePath("palettes.json");
    // The first colour is valid and the second has digits that are not hexadecimal, so the whole
    // palette must be refused and not imported in part.
    WriteAll(document, R"({"drawing_palette_color": [{"name": "Basic", "colors": ["#FF0000", "#GG0000"]}]})");
    const QString output = dir.filePath("out.json");
    // Rows in the reasons are counted from 1 with the header included, and columns are lettered as
    // in a spreadsheet. Two equal codes in the first and third records are therefore reported as
    // rows 3 and 5, or as rows 2 and 3 when --no-hint-row makes records start one row earlier. A
    // sheet with only a header and a hint row is reported at row 3, where its first record should
    // be.
    const struct {
        const char* type;
        const char* csv; // the sheet; none: the palette document
        QStringList extra;
        QString reason; // after "Cannot import <type>: "
    } cases[] = {
        {"ColorPackList",
         "name,count,tags\n-,-,-\nA,1,x\nB,2,y\n",
         {},
         sheet + ", row 1: no \"packId\" column to match the rows to the asset's palettes"},
        {"LanguageConfigs",
         "name,code\nnotes,\n",
         {},
         sheet + ", row 3: no records: the sheet ends before it (--allow-empty imports none)"},
        {"BrushConfigs",
         "type,name\n-,-\n,Pencil\n4,Pencil\n",
         {},
         sheet + ", row 3, column A: no records: the first record row starts with an empty cell "
                 "(--allow-empty imports none)"},
        {"LanguageConfigs",
         "name,code\n-,-\nEnglish,en\nTiếng Việt,\"vi\nFrançais,fr\n",
         {},
         sheet + ", row 4, column B: a quote opens here and is never closed"},
        {"LanguageConfigs",
         "name,code\r-,-\r\"English,en\rFrançais,fr\r",
         {"--raw"},
         sheet + ", row 3: a quote opens here and is never closed"},
        {"LanguageConfigs",
         "name,code\n-,-\nEnglish,en\nTiếng Việt,vi\nEnglish (UK),en\n",
         {},
         sheet + ", rows 3 and 5, column B \"code\": two records with the key \"en\""},
        {"LanguageConfigs",
         "name,code\nEnglish,en\nEnglish (UK),en\n",
         {"--no-hint-row"},
         sheet + ", rows 2 and 3, column B \"code\": two records with the key \"en\""},
        {"BrushConfigs",
         "name,type\n-,-\nPencil,4\nBucket,99\n",
         {},
         sheet +
             ", row 4, column B \"type\": Input is not a BrushType: one of Eraser, Bucket, Brush, Big_Brush, "
             "Pencil, Watercolor, Airbrush, Spray, Pastel, Splatter, Marker, Tech_Pen, Ball_Pen, Smudge, or "
             "its number - 99"},
        {"BrushConfigs",
         "type,name,soundStartTime\n-,-,-\nPencil,Pencil,soon\n",
         {},
         sheet + ", row 3, column C \"soundStartTime\": Input is not a number - soon"},
        {"ColorPackList",
         "list,packId,colors\n-,-,-\nplain,Basic,#FF0000\n",
         {},
         sheet +
             ", row 3, column A \"list\": unknown list (colorPacks, gradientPacks or texturePacks) - plain"},
        {"ColorPackList", nullptr, {}, "palette \"Basic\": \"#GG0000\" is not a colour"},
    };
    for (const auto& c : cases) {
        const QString asset = dir.filePath(QString::fromLatin1(c.type) + ".json");
        // The type also names the shipped file. Each case starts from a new copy, so one that did
        // write could not affect the next.
        const QByteArray before = ReadAll(ShippedAsset((QByteArray(c.type) + ".json").constData()));
        WriteAll(asset, before);
        QStringList arguments = {c.type, "--asset", asset, "--output", output};
        if (c.csv != nullptr) {
            WriteAll(sheet, c.csv);
            arguments += {"--file", sheet};
        } else {
            arguments += {"--document", document};
        }
        arguments += c.extra;
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 1);
        // The whole error text is compared, so a second message or a stray warning would fail too.
        // Both values go in through one arg call, which leaves a percent sign inside the reason
        // alone.
        EXPECT_EQ(run.err, QStringLiteral("Cannot import %1: %2\n").arg(c.type, c.reason));
        // Compared byte for byte, because even saving the same data in another layout would be a
        // write.
        EXPECT_EQ(ReadAll(asset), before);
        // Holds for every case in turn, as they all name the same output file: once written, it
        // would also fail the later ones.
        EXPECT_FALSE(QFile::exists(output));
    }
}

TEST_F(SheetsTool, AnEmptyImportNeedsAllowEmpty) {
    const QString sheet = dir.filePath("sheet.csv");
    // Header and hint row only. The same sheet is refused in the test above, where --allow-empty
    // is not given.
    WriteAll(sheet, "name,code\nnotes,\n");
    const QString asset = dir.filePath("LanguageConfigs.json");
    WriteAll(asset, ReadAll(ShippedAsset("LanguageConfigs.json")));
    const ToolRun run = RunTool({"LanguageConfigs", "--file", sheet, "--asset", asset, "--allow-empty"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // An allowed empty import replaces the list with an empty one and does not keep the old
    // records.
    EXPECT_EQ(QJsonDocument::fromJson(ReadAll(asset))["configs"].toArray().size(), 0);
}

} // namespace
