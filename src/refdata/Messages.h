#pragma once
// The one way the program's routines talk to the user in message boxes. The GUI shows real
// boxes, the command line prints to standard error, tests record and answer them.
#include <QString>
#include <QStringList>

namespace lemo {

enum class MsgIcon { None, Critical, Exclamation, Information };
// RestoreDiscard: "Wiederherstellen" / "Verwerfen"; closing the box without a choice restores.
enum class MsgButtons { Ok, OkCancel, YesNo, RestoreDiscard };
enum class MsgAnswer { Ok, Cancel, Yes, No, Restore, Discard };

// A question whose answers are buttons of their own; Return takes defaultAnswer, Escape and the
// window's close button take escapeAnswer (indexes into answers).
struct MsgChoice {
    QString title;
    QString text;
    QStringList answers;
    int defaultAnswer = 0;
    int escapeAnswer = 0;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Yes/No questions default to No and OK/Cancel ones to Cancel: Return never discards data.
    virtual MsgAnswer show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) = 0;
    // The index of the chosen answer; without a user to ask, the default one.
    virtual int choose(const MsgChoice& question) { return question.defaultAnswer; }
};

// The sink in use; a stderr sink until someone installs another.
MessageSink& messages();
// Installs sink (not owned) and returns the previous one; nullptr restores the stderr sink.
MessageSink* setMessageSink(MessageSink* sink);

// A failure report: critical icon, title "Fehler", OK.
void showFailure(const QString& text);
// Convenience for the common box kinds.
MsgAnswer showMessage(MsgIcon icon, const QString& title, const QString& text,
                      MsgButtons buttons = MsgButtons::Ok);
int askChoice(const MsgChoice& question);

// How the stderr sink writes its text (with its line end); null: UTF-8 bytes to stderr. The
// command line writes through the console where there is one.
using ErrorTextWriter = void (*)(const QString& text);
void setErrorTextWriter(ErrorTextWriter writer);

class StderrMessageSink : public MessageSink {
public:
    MsgAnswer show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) override;
    int choose(const MsgChoice& question) override;
};

// Installs a sink for the lifetime of the guard.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(MessageSink* sink) : previous_(setMessageSink(sink)) {}
    ~ScopedMessageSink() { setMessageSink(previous_); }
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
    MessageSink* previous_;
};

} // namespace lemo
