// tintora-picturegen: builds the shipped picture catalogue from the curated list, or, with
// --evaluate, renders clip-art candidates for curation.
#include "CandidateEvaluator.h"
#include "PictureGenerator.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <thread>

// Reads the command line and hands over to one of two jobs, whose result becomes the exit code.
// The output folder is needed for both; the list, categories and excluded files only for building
// the catalogue, because --evaluate is handled before they are checked.
int main(int argc, char** argv) {
    // Headless: nothing is shown, only images are painted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is constructed, so the environment variable
    // must be set by then.
    QGuiApplication app(argc, argv);
    // Clip art is full of constructs Qt Svg skips with a warning (unsupported gradients,
    // truncated paths); the picture's own measures decide whether it is usable.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds Tintora's picture catalogue."));
    parser.addHelpOption();
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("curated picture list (TSV)"),
                                  QStringLiteral("tsv"));
    const QCommandLineOption categories(QStringLiteral("categories"), QStringLiteral("category list (TSV)"),
                                        QStringLiteral("tsv"));
    const QCommandLineOption excluded(QStringLiteral("excluded"),
                                      QStringLiteral("clip-art files that must not be shipped"),
                                      QStringLiteral("txt"));
    const QCommandLineOption source(QStringLiteral("source-root"), QStringLiteral("openclipart SVG folder"),
                                    QStringLiteral("dir"), QStringLiteral("/usr/share/openclipart/svg"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("output folder"),
                                 QStringLiteral("dir"));
    const QCommandLineOption evaluate(QStringLiteral("evaluate"),
                                      QStringLiteral("candidate list to render for curation"),
                                      QStringLiteral("tsv"));
    // hardware_concurrency() returns 0 when the number of cores cannot be determined; the default
    // is then one thread.
    const QCommandLineOption jobs(QStringLiteral("jobs"), QStringLiteral("worker threads"),
                                  QStringLiteral("n"),
                                  QString::number(std::max(1u, std::thread::hardware_concurrency())));
    parser.addOptions({list, categories, excluded, source, out, evaluate, jobs});
    // Ends the process itself after --help or on an unknown option, so the code below sees only
    // options declared above.
    parser.process(app);
    // Text that is not a number reads as 0, and like zero or a negative count it becomes one
    // worker.
    const int jobCount = std::max(1, parser.value(jobs).toInt());
    if (!parser.isSet(out)) {
        // showHelp does not return: it prints the usage and exits with code 2, so no job starts
        // without an output folder.
        parser.showHelp(2);
    }
    if (parser.isSet(evaluate)) {
        return CandidateEvaluator::Evaluate(parser.value(evaluate), parser.value(source), parser.value(out),
                                            jobCount);
    }
    // All three files are required together; with one of them absent the usage is shown and
    // nothing is built.
    if (!parser.isSet(list) || !parser.isSet(categories) || !parser.isSet(excluded)) {
        parser.showHelp(2);
    }
    return PictureGenerator::Run({parser.value(list), parser.value(categories), parser.value(excluded),
                                  parser.value(source), parser.value(out), jobCount});
}
