#pragma once
// Shared test helpers: a message sink that records and answers, temporary program and data
// folders, and byte-level file helpers.
#include "refdata/Messages.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

namespace lemo::test {

struct RecordedMessage {
    MsgIcon icon;
    QString title;
    QString text;
    MsgButtons buttons;
    bool operator==(const RecordedMessage&) const = default;
};

// The box a failure report shows: critical icon, title "Fehler", OK only.
RecordedMessage failureBox(const QString& text);
// Readable form for QCOMPARE output (found by argument-dependent lookup).
char* toString(const RecordedMessage& message);

// Records every message box; answers from a queue (default: Ok / Yes).
class RecordingSink : public MessageSink {
public:
    RecordingSink() : guard_(this) {}
    MsgAnswer show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) override;
    QList<RecordedMessage> messages;
    QList<MsgAnswer> answers;
    QStringList texts() const;
    void clear() { messages.clear(); }

private:
    ScopedMessageSink guard_;
};

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

// Lines joined with CR LF, each ended by CR LF, in Latin-1 (test data is ASCII/Latin-1).
QByteArray crlf(const QStringList& lines);
// Lines in Windows-1252, each ended by CR LF, as the Windows program writes its files.
QByteArray crlfAnsi(const QStringList& lines);
// Raw byte lines, each ended by CR LF.
QByteArray crlfBytes(const QList<QByteArray>& lines);

// Permission bits do not stop the superuser from writing; tests that rely on them skip then.
bool runningAsRoot();
// Removes every write permission of path (file or folder); restoreWritable undoes it so the
// temporary folders can be removed again.
bool makeReadOnly(const QString& path);
bool restoreWritable(const QString& path);
// Makes writing beyond bytes fail for this process (also for the superuser) while it lives, so
// a write can fail halfway. supported() is false where the platform has no such limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    static bool supported();

private:
    qint64 previous_ = -1;
    bool active_ = false;
};

// Names in folder, hidden ones included, sorted.
QStringList entries(const QString& folder);

// A temporary program folder (optionally seeded from the built one) and data folder, installed
// as the program's folders for the lifetime of the object.
class TempFolders {
public:
    explicit TempFolders(bool copyBuiltProgramFolder = false);
    ~TempFolders();
    QString program() const { return program_.path(); }
    QString data() const { return data_.path() + QStringLiteral("/LEMO"); }
    QString dataRoot() const { return data_.path(); }

private:
    QTemporaryDir program_;
    QTemporaryDir data_;
    QByteArray oldXdg_;
};

} // namespace lemo::test
