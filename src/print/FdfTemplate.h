#pragma once
// The form-data template lemo07.fdf filled with the print-out's values: every placeholder key is
// replaced by its value in one pass, each value written in FDF syntax, so a value never meets a
// later key and no typed text can change the file's syntax. The finished contract shows the same
// values through filledText and filledState.
#include <QByteArray>
#include <QHash>
#include <QString>

namespace lemo {

// Key -> value. A key standing in a string (a text field's value) receives the value as text; a
// key standing as a name (a state) receives it as a name, the empty text as the off state "Off".
using FdfValues = QHash<QString, QString>;

// A text of the template with every key in it replaced, left to right; where several keys start
// at one place the longest wins, and inserted values are not searched again.
QString filledText(const QString& text, const FdfValues& values);
// A state of the template as filled: the key's value ("Off" for the empty text), or the state
// itself when values has no entry for it.
QString filledState(const QString& state, const FdfValues& values);

// The filling itself, on the file's bytes. Keys are matched case-sensitively; strings whose
// content holds no key and everything outside strings and names stay byte for byte, except that
// line ends become CR LF and the file ends with one.
QByteArray fillFdfBytes(const QByteArray& fdf, const FdfValues& values);

// A text as an FDF literal string, parentheses included: printable ASCII as it is (backslash and
// parentheses escaped, line breaks and tabs as escapes), anything else as UTF-16BE behind the
// byte-order mark FE FF with every byte outside printable ASCII as an octal escape. The result is
// always plain ASCII.
QByteArray fdfString(const QString& text);
// A text as an FDF name, slash included: "/Off" for the empty text; bytes that a name cannot
// hold as they are written as #xx (UTF-8).
QByteArray fdfName(const QString& text);

} // namespace lemo
