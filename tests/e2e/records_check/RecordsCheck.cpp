// records_check DATA_DIR [--just-killed] [--allow-temporaries] [--broken-copy-of FILE]: judges
// what the app left in a data folder after a run that may have been killed, for the fault
// campaign. It checks that:
//   - the record SaveFolder/GameData, and its last good copy when there is one, is a whole JSON
//     object with the painted-works map;
//   - every painting Drawing/*.png decodes, and is listed as a painted work by the record;
//     every progress file beside one (*.progress.json) is a whole JSON count;
//   - a painting's time-lapse recording (NAME.png.timelapse) lies only beside its painting;
//   - nothing else lies in SaveFolder/ or Drawing/ (a temporary file left behind, say), unless
//     --allow-temporaries or --just-killed: a process killed mid-write leaves its temporary
//     file until the next start clears it; and with --just-killed a painting written just
//     before the kill need not be in the record yet (the next start brings it back);
//   - no file was kept aside as damaged, or, with --broken-copy-of, exactly one record was and
//     its bytes are those of FILE (the damaged record was moved, not overwritten).
// Prints one line per problem and exits 1 when there is any, else prints a summary, exits 0.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> problems;

void Problem(const std::string& text) {
    problems.push_back(text);
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsSetAside(const QString& name) {
    return name.contains(QStringLiteral(".broken-"));
}

// The painted works of a record file, or a problem when it is not a whole record.
bool ReadRecord(const QString& path, std::set<std::string>& painted) {
    const QByteArray bytes = Bytes(path);
    const auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Problem(path.toStdString() + ": not a JSON object (" + std::to_string(bytes.size()) + " bytes)");
        return false;
    }
    const auto infos = doc.find("textureSaveInfos");
    if (infos == doc.end() || !infos->contains("_keys") || !infos->contains("_values") ||
        !infos->at("_keys").is_array() || !infos->at("_values").is_array() ||
        infos->at("_keys").size() != infos->at("_values").size()) {
        Problem(path.toStdString() + ": no whole textureSaveInfos map");
        return false;
    }
    for (std::size_t i = 0; i < infos->at("_keys").size(); ++i) {
        const auto& value = infos->at("_values").at(i);
        if (value.is_object() && value.value("isPainted", false))
            painted.insert(infos->at("_keys").at(i).get<std::string>());
    }
    return true;
}

} // namespace

int Run(int argc, char** argv) {
    bool justKilled = false;
    bool allowTemporaries = false;
    const char* brokenCopyOf = nullptr;
    bool usage = argc < 2;
    for (int i = 2; i < argc && !usage; ++i) {
        const std::string option = argv[i];
        if (option == "--just-killed")
            justKilled = allowTemporaries = true;
        else if (option == "--allow-temporaries")
            allowTemporaries = true;
        else if (option == "--broken-copy-of" && i + 1 < argc)
            brokenCopyOf = argv[++i];
        else
            usage = true;
    }
    if (usage) {
        std::fprintf(
            stderr,
            "usage: records_check DATA_DIR [--just-killed] [--allow-temporaries] [--broken-copy-of FILE]\n");
        return 2;
    }
    const QDir data(QString::fromLocal8Bit(argv[1]));
    const QDir saves(data.filePath(QStringLiteral("SaveFolder")));
    const QDir drawing(data.filePath(QStringLiteral("Drawing")));
    const auto files = QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot;

    std::set<std::string> painted;
    bool haveRecord = false;
    if (QFileInfo::exists(saves.filePath(QStringLiteral("GameData"))))
        haveRecord = ReadRecord(saves.filePath(QStringLiteral("GameData")), painted);
    if (QFileInfo::exists(saves.filePath(QStringLiteral("GameData.previous")))) {
        std::set<std::string> ignored;
        ReadRecord(saves.filePath(QStringLiteral("GameData.previous")), ignored);
    }

    QStringList setAside;
    for (const QString& name : saves.entryList(files)) {
        if (IsSetAside(name))
            setAside << name;
        else if (name != QStringLiteral("GameData") && name != QStringLiteral("GameData.previous") &&
                 !allowTemporaries)
            Problem("SaveFolder/" + name.toStdString() + ": a stray file (a temporary left behind?)");
    }

    int paintings = 0;
    for (const QString& name : drawing.entryList(files)) {
        if (IsSetAside(name)) {
            setAside << "Drawing/" + name;
            continue;
        }
        if (name.endsWith(QStringLiteral(".progress.json"))) {
            // A painting's progress, written beside it after each save: whole, as any write.
            const auto progress =
                nlohmann::json::parse(Bytes(drawing.filePath(name)).toStdString(), nullptr, false);
            if (!progress.is_object() || !progress.contains("regions") || !progress.contains("painted"))
                Problem("Drawing/" + name.toStdString() + ": a progress file that is not whole");
            continue;
        }
        if (name.endsWith(QStringLiteral(".png.timelapse"))) {
            // A painting's time-lapse recording lies beside it; one without its painting is
            // left over (only a kill between the two deletes may leave one).
            if (!drawing.exists(name.chopped(10)) && !justKilled)
                Problem("Drawing/" + name.toStdString() + ": a time-lapse without its painting");
            continue;
        }
        if (!name.endsWith(QStringLiteral(".png"))) {
            if (!allowTemporaries)
                Problem("Drawing/" + name.toStdString() + ": a stray file (a temporary left behind?)");
            continue;
        }
        ++paintings;
        if (QImage(drawing.filePath(name), "PNG").isNull())
            Problem("Drawing/" + name.toStdString() + ": does not decode as PNG");
        const std::string work = name.chopped(4).toStdString();
        if (!painted.count(work) && !justKilled)
            Problem("Drawing/" + name.toStdString() + ": on disk but not a work in the record" +
                    (haveRecord ? "" : " (no whole record)"));
    }

    if (brokenCopyOf) {
        const QByteArray expected = Bytes(QString::fromLocal8Bit(brokenCopyOf));
        const QStringList records = saves.entryList({QStringLiteral("GameData.broken-*")}, files);
        if (records.size() != 1)
            Problem("expected one damaged record kept aside, found " + std::to_string(records.size()));
        else if (Bytes(saves.filePath(records.front())) != expected)
            Problem("the damaged record kept aside does not hold the damaged bytes");
        setAside.removeAll(records.value(0));
    }
    for (const QString& name : setAside)
        Problem(name.toStdString() + ": kept aside as damaged, after a run that should damage nothing");

    for (const auto& text : problems)
        std::printf("records_check: %s\n", text.c_str());
    if (!problems.empty())
        return 1;
    std::printf("records_check: ok (%d paintings, %zu works)\n", paintings, painted.size());
    return 0;
}

int main(int argc, char** argv) {
    // A failure to read is a finding like any other: said in words, never an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "records_check: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "records_check: unexpected failure\n");
    }
    return 1;
}
