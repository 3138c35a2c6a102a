#include "ui/shell/CommandLine.h"

#include "refdata/PostcodeDirectory.h"
#include "ui/shell/Application.h"
#include "ui/shell/GuiMessageSink.h"
#include "ui/shell/Look.h"
#include "ui/shell/Shell.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <QCoreApplication>

namespace lemo {

namespace {

int commandPlz(const QStringList& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: lemo plz POSTCODE\n");
        return 2;
    }
    postcodes().initPLZDatei();
    const QString town = postcodes().OrtAusPLZ(args.at(1));
    if (town.isEmpty())
        return 1;
    std::printf("%s\n", town.toLocal8Bit().constData());
    return 0;
}

} // namespace

int runCommand(const QStringList& args) {
    if (args.isEmpty())
        return -1;
    if (args.first() == QStringLiteral("plz"))
        return commandPlz(args);
    return -1;
}

int Main(int argc, char** argv) {
    if (argc > 1) {
        QCoreApplication app(argc, argv);
        const int code = runCommand(app.arguments().mid(1));
        if (code >= 0)
            return code;
        std::fprintf(stderr, "usage: lemo [plz POSTCODE | check CONTRACT.lemo [--today TT.MM.JJJJ]]\n");
        return 2;
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("LEMO"));
    applyLook(app);
    GuiMessageSink sink;
    ScopedMessageSink useSink(&sink);
    Application program;
    const QSize screen = app.primaryScreen() ? app.primaryScreen()->size() : QSize(800, 600);
    if (!program.start(screen))
        return 0;
    QObject::connect(&program.shell(), &Shell::programEnded, &app, &QApplication::quit, Qt::QueuedConnection);
    program.showMainMenu();
    return app.exec();
}

} // namespace lemo
