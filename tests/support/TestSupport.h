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
};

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
