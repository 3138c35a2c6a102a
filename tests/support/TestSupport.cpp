#include "support/TestSupport.h"

#include "refdata/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

namespace lemo::test {

MsgAnswer RecordingSink::show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) {
    messages.append({icon, title, text, buttons});
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
}

QStringList RecordingSink::texts() const {
    QStringList list;
    for (const RecordedMessage& m : messages)
        list.append(m.text);
    return list;
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray crlf(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines)
        out += line.toLatin1() + "\r\n";
    return out;
}

TempFolders::TempFolders(bool copyBuiltProgramFolder) : oldXdg_(qgetenv("XDG_DATA_HOME")) {
    if (copyBuiltProgramFolder) {
        const QString source = QStringLiteral(LEMO_BUILT_PROGRAM_FOLDER);
        QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (QFileInfo(file).fileName() == QStringLiteral("lemo"))
                continue;
            const QString target = program_.path() + file.mid(source.size());
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile::copy(file, target);
        }
    }
    setProgramFolder(program_.path());
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    setDatenPfad(data());
    QDir().mkpath(data());
}

TempFolders::~TempFolders() {
    setProgramFolder(QString());
    setDatenPfad(QString());
    if (oldXdg_.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldXdg_);
}

} // namespace lemo::test
