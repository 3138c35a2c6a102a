/*
 * Reads the desktop program's own command line and prints help or version text without a window. A
 * local Parser struct holds a QCommandLineParser with the help and version options and the single
 * file argument, and a fresh one is built for each use. parseProgramOptions turns a parse into
 * ProgramOptions, and asksForInformation applies it to raw argv. printInformation creates the
 * application object, finishes any interrupted update and then writes the version or the extended
 * help to standard output.
 */
#include "cli/ProgramOptions.h"

#include "cli/CommandLine.h"
#include "cli/ConsoleOutput.h"
#include "cli/UpdateCommand.h"
#include "refdata/QtTranslations.h"
#include "refdata/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace lemo {

namespace {

// Keeps the option objects beside the parser, because isSet needs the same QCommandLineOption
// instances that were added.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                            QStringLiteral("Zeigt diese Hilfe an.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Zeigt die Programmversion an.")};

    Parser() {
        // Single-dash words such as -style belong to the toolkit, not to a group of letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QStringLiteral(
            "LEMO: Berufsausbildungsvertrag und Antrag auf Eintragung ausfüllen und drucken."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addPositionalArgument(
            QStringLiteral("DATEI"),
            QStringLiteral("Ein gespeicherter Vertrag oder eine Betriebsvorlage (*.lemo) oder ein von LEMO "
                           "erstellter Vertrag als PDF."),
            QStringLiteral("[DATEI]"));
    }
};

} // namespace

ProgramOptions parseProgramOptions(const QStringList& arguments) {
    Parser p;
    ProgramOptions options;
    // parse rather than process, so that help, version and errors never make the parser print text
    // or exit by itself; the caller decides.
    const bool parsed = p.parser.parse(arguments);
    options.help = p.parser.isSet(p.help);
    options.version = p.parser.isSet(p.version);
    const QStringList files = p.parser.positionalArguments();
    if (!parsed) {
        const QStringList unknown = p.parser.unknownOptionNames();
        // An unknown option is named by its first name; any other failure, such as a missing
        // value, uses the parser's own text.
        options.error = unknown.isEmpty() ? p.parser.errorText()
                                          : QStringLiteral("Unbekannte Option: %1").arg(unknown.first());
    } else if (files.size() > 1) {
        // More than one positional argument is an error, so two files such as "a.lemo b.lemo" open
        // none.
        options.error = QStringLiteral("Bitte nur eine Datei angeben.");
    } else if (!files.isEmpty()) {
        options.file = files.first();
    }
    return options;
}

bool asksForInformation(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Both flags count even when the arguments also hold an error, so "lemo --help extra1 extra2"
    // still asks for information.
    const ProgramOptions options = parseProgramOptions(arguments);
    return options.help || options.version;
}

int printInformation(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Runs after the application object exists and before anything is printed, so a half-finished
    // update is settled first.
    finishInterruptedUpdate(argv);
    app.setApplicationName(QStringLiteral("lemo"));
    installGermanQtTranslations(app);
    const ProgramOptions options = parseProgramOptions(app.arguments());
    // Version is checked first, so "--help --version" prints only the version line.
    if (options.version) {
        writeOut(u"LEMO "_s + versionText() + u'\n');
        return 0;
    }
    // The help text comes from a second parser set up with the same options and description.
    Parser p;
    p.parser.parse(app.arguments());
    QString text = p.parser.helpText();
    text += QStringLiteral("\nBefehle ohne Fenster:\n");
    for (const QString& usage : commandUsages())
        text += QStringLiteral("  ") + usage + u'\n';
    text += QStringLiteral(
        "\nDie Optionen von Qt (etwa -style, -platform) werden an die Oberfläche weitergegeben.\n");
    writeOut(text);
    return 0;
}

} // namespace lemo
