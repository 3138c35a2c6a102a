/*
 * Sends every message box and choice through one replaceable sink, which defaults to a sink
 * writing to stderr. That default writes the title and text and returns a fixed answer without
 * asking anyone.
 */
#include "refdata/Messages.h"

#include <cstdio>

namespace lemo {

namespace {
StderrMessageSink stderrSink;
MessageSink* current = &stderrSink;
} // namespace

MessageSink& messages() {
    return *current;
}

MessageSink* setMessageSink(MessageSink* sink) {
    MessageSink* previous = current;
    current = sink ? sink : &stderrSink;
    // Passing null restores the stderr sink. Returning null for the default lets a caller
    // reinstall exactly what it found by passing the result back.
    return previous == &stderrSink ? nullptr : previous;
}

void showFailure(const QString& text) {
    messages().show(MsgIcon::Critical, QStringLiteral("Fehler"), text, MsgButtons::Ok);
}

MsgAnswer showMessage(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) {
    return messages().show(icon, title, text, buttons);
}

int askChoice(const MsgChoice& question) {
    return messages().choose(question);
}

namespace {
ErrorTextWriter errorTextWriter = nullptr;

void writeError(const QString& title, const QString& text) {
    // A set writer receives the whole line, including its newline; otherwise the line goes to
    // stderr as UTF-8.
    if (errorTextWriter) {
        errorTextWriter(title + QStringLiteral(": ") + text + u'\n');
        return;
    }
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
}
} // namespace

void setErrorTextWriter(ErrorTextWriter writer) {
    errorTextWriter = writer;
}

int StderrMessageSink::choose(const MsgChoice& question) {
    writeError(question.title, question.text);
    // With nobody to ask, the question's own default answer is returned.
    return question.defaultAnswer;
}

MsgAnswer StderrMessageSink::show(MsgIcon, const QString& title, const QString& text, MsgButtons buttons) {
    writeError(title, text);
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::OkCancel:
        return MsgAnswer::Cancel; // nobody to agree: take the safe answer
    case MsgButtons::YesNo:
        return MsgAnswer::No;
    case MsgButtons::RestoreDiscard:
        return MsgAnswer::Restore; // keeps what was typed
    }
    // Reached only for a buttons value outside the four listed cases.
    return MsgAnswer::Ok;
}

} // namespace lemo
