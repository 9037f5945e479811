/*
 * Parses the command line, hands the icon settings to AssetGenerator and has it write into one
 * output folder. Errors gather in the folder object during the work and are printed to stderr
 * afterwards, followed by a file count on stdout. The exit code is 0 on success, 1 when generating
 * failed and 2 when --out is missing.
 */
#include "AssetGenerator.h"
#include "OutputFolder.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QGuiApplication is constructed, so this must come first.
    // The offscreen plugin lets the tool run without a display; a value already in the environment
    // is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tintora-assetgen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws brush shapes, brush icons, sounds and texture swatches, and copies UI icons."));
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Output folder."),
                                       QStringLiteral("dir"));
    const QCommandLineOption listOption(QStringLiteral("icon-list"),
                                        QStringLiteral("Curated UI icon list (TSV); omit to skip UI icons."),
                                        QStringLiteral("file"));
    const QCommandLineOption sourceOption(QStringLiteral("icon-dir"),
                                          QStringLiteral("Folder of the icon SVGs."), QStringLiteral("dir"),
                                          QStringLiteral("/usr/share/bootstrap-icons/svg"));
    const QCommandLineOption licenceOption(
        QStringLiteral("icon-licence"), QStringLiteral("Licence text of the icon set."),
        QStringLiteral("file"), QStringLiteral("/usr/share/doc/bootstrap-icons/copyright"));
    parser.addOptions({outOption, listOption, sourceOption, licenceOption});
    // Ends the program by itself on --help or an unknown option, so the code below sees only
    // options that parsed.
    parser.process(app);

    QTextStream err(stderr);
    if (!parser.isSet(outOption)) {
        err << "tintora-assetgen: --out is required\n";
        return 2;
    }
    OutputFolder out(parser.value(outOption));
    // The icon list has no default, so its value is an empty string when the option is omitted;
    // the other two fall back to the paths above.
    const AssetGenerator generator(
        {parser.value(listOption), parser.value(sourceOption), parser.value(licenceOption)});
    QTextStream log(stdout);
    const bool ok = generator.WriteAll(out, &log);
    for (const QString& e : out.Errors()) {
        err << "tintora-assetgen: " << e << '\n';
    }
    log << "tintora-assetgen: " << out.FilesWritten() << " files in " << out.Root() << '\n';
    return ok ? 0 : 1;
}
