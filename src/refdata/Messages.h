#pragma once
// The one way the program's routines talk to the user in message boxes. The GUI shows real
// boxes, the command line prints to standard error, tests record and answer them.
#include <QString>

namespace lemo {

enum class MsgIcon { None, Critical, Exclamation, Information };
// RestoreDiscard: "Wiederherstellen" / "Verwerfen"; closing the box without a choice restores.
enum class MsgButtons { Ok, OkCancel, YesNo, RestoreDiscard };
enum class MsgAnswer { Ok, Cancel, Yes, No, Restore, Discard };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual MsgAnswer show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) = 0;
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

class StderrMessageSink : public MessageSink {
public:
    MsgAnswer show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) override;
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
