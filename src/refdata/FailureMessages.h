/*
 * Builds every user-facing failure text as a namespace-scope inline constant or as a small
 * function that fills in placeholders with QString::arg. Numbered failures begin with "(Fehler
 * NN)", and the print-out failures share that heading through printHead. Several constants are
 * built from earlier ones (kReinstall, BetriebVorlageLaHead, VertragLadenHead). Inline variables
 * defined in the same order in every translation unit are initialised in that order, so these
 * compositions see their parts already built.
 */
#pragma once
// Every failure text of the program in one table. Multi-line texts are joined with "\n".
#include "refdata/Version.h"

#include <QString>

namespace lemo::failure {

// Closing sentence appended to each failure about a shipped file: the print form, the settings
// file, the form template, the postcode list, the help file, the six hints and the damaged
// postcode list.
inline const QString kReinstall =
    QStringLiteral("Falls diese Datei fehlt, bitte ") + productName() + QStringLiteral(" neu installieren.");
// Hints of the load routines: why the file cannot be read; %1 is the file.
inline const QString kNotAFile = QStringLiteral("„%1“ ist keine Datei, sondern ein Ordner oder ein Gerät.");
inline const QString kFileMissing = QStringLiteral("„%1“ wurde nicht gefunden.");
inline const QString kNotRead =
    QStringLiteral("„%1“ konnte nicht gelesen werden. Ist der Datenträger noch verbunden?");
inline const QString kNoReadPermission = QStringLiteral("Sie haben keine Leserechte für die Datei „%1“.");
// Used when a file is read as a contract but is not one; kNoTemplateFile below is its counterpart
// where either a company template or a contract is accepted.
inline const QString kNoContractFile = QStringLiteral("„%1“ ist keine Vertragsdatei von LEMO.");
inline const QString kNoTemplateFile =
    QStringLiteral("„%1“ ist weder eine Betriebsvorlage noch eine Vertragsdatei von LEMO.");

// Each failure has its own number; the text says what happened and what the user can do.
inline QString formDataNotWritten(const QString& path) {
    // arg puts the path into %1. The "\n" separates the statement of what failed from the advice,
    // as in every two-part text here.
    return QStringLiteral("(Fehler 05) Die Formulardaten konnten nicht als „%1“ gespeichert werden.\n"
                          "Überprüfen Sie, ob Sie Schreibrechte für dieses Verzeichnis besitzen und ob "
                          "genug Speicherplatz frei ist.")
        .arg(path);
}
// Unlike formDataNotWritten, this text names no file and takes no argument.
inline const QString BetriebVorlageSp =
    QStringLiteral("(Fehler 06) Die Betriebsvorlage konnte nicht gespeichert werden.\n"
                   "Überprüfen Sie, ob Sie Schreibrechte für das ausgewählte Verzeichnis besitzen und ob "
                   "genug Speicherplatz frei ist.");
// The heading is kept separate so that other load failures can reuse it. BetriebVorlageLa adds its
// own newline at the start of its second literal.
inline const QString BetriebVorlageLaHead =
    QStringLiteral("(Fehler 07) Die Betriebsvorlage konnte nicht geladen werden.");
inline const QString BetriebVorlageLa =
    BetriebVorlageLaHead +
    QStringLiteral("\nDie Datei ist unvollständig: Eine Betriebsvorlage hat mindestens "
                   "10 Zeilen. Bitte wählen Sie eine andere Datei.");
inline const QString VertragSpeichern =
    QStringLiteral("(Fehler 08) Der Vertrag konnte nicht gespeichert werden.\n"
                   "Überprüfen Sie, ob Sie Schreibrechte für das ausgewählte Verzeichnis besitzen und ob "
                   "genug Speicherplatz frei ist.");
// Shared first line of contractTruncated, contractIsTemplate and contractLineDamaged; each of them
// adds the u'\n' after it itself.
inline const QString VertragLadenHead =
    QStringLiteral("(Fehler 09) Der Vertrag konnte nicht geladen werden.");
// A contract file that ends early; %1 is the file, %2 the number of its lines.
inline QString contractTruncated(const QString& path, qsizetype lines) {
    // Zero lines chooses the empty-file sentence. Otherwise, for example, path "a" and 50 lines
    // give "„a“ endet nach Zeile 50; …", with the first arg filling %1 and the second the
    // remaining %2.
    const QString what = lines == 0 ? QStringLiteral("„%1“ ist leer.").arg(path)
                                    : QStringLiteral("„%1“ endet nach Zeile %2; eine Vertragsdatei hat 93 "
                                                     "Zeilen (ältere Vertragsdateien 76).")
                                          .arg(path)
                                          .arg(lines);
    // Joins heading, newline, the chosen sentence and the closing advice.
    return VertragLadenHead + u'\n' + what +
           QStringLiteral("\nDie Datei ist unvollständig oder keine Vertragsdatei. Bitte wählen Sie eine "
                          "andere Datei.");
}
// A company template chosen where a contract is expected.
inline QString contractIsTemplate(const QString& path) {
    return VertragLadenHead + u'\n' +
           QStringLiteral("„%1“ ist eine Betriebsvorlage, kein Vertrag. Laden Sie sie auf der Seite des "
                          "Ausbildungsbetriebs mit „Vorlage laden“.")
               .arg(path);
}
// A line of a contract file that the pages cannot show.
inline QString contractLineDamaged(const QString& path, int line, const QString& found,
                                   const QString& expected) {
    // The two-argument arg fills %3 and %4 in a single pass, after path and line have filled %1
    // and %2.
    return VertragLadenHead + u'\n' +
           QStringLiteral("„%1“ ist beschädigt: Zeile %2 enthält „%3“, erwartet wird %4.\n"
                          "Korrigieren Sie die Zeile oder wählen Sie eine andere Datei.")
               .arg(path)
               .arg(line)
               .arg(found, expected);
}
// The print-out: the shipped form missing or damaged, a target it must not or cannot replace,
// another print running in the same data folder.
inline QString printHead(int number) {
    // The heading ends with "\n", so callers append their body directly; printHead(14) gives
    // "(Fehler 14) Der Vertrag konnte nicht erstellt werden." followed by a newline.
    return QStringLiteral("(Fehler %1) Der Vertrag konnte nicht erstellt werden.\n").arg(number);
}
// Failure 10: the print form in the program folder is missing or damaged, followed by the
// reinstall hint.
inline const QString ausdrucken =
    printHead(10) +
    QStringLiteral("Das Vertragsformular im Programmverzeichnis fehlt oder ist beschädigt.\n") + kReinstall;
// Failure 14: the print-out could not be saved under path.
inline QString printNotWritten(const QString& path) {
    return printHead(14) +
           QStringLiteral("Der Vertrag konnte nicht als „%1“ gespeichert werden.\n"
                          "Falls diese Datei in einem anderen Programm geöffnet ist, schließen "
                          "Sie es bitte und versuchen Sie es noch einmal.\n"
                          "Überprüfen Sie, ob Sie Schreibrechte für Ihr Profil-Verzeichnis "
                          "besitzen und ob genug Speicherplatz frei ist.")
               .arg(path);
}
// Failure 15: what describes the kind of object found at path, and both placeholders are filled in
// one arg call.
inline QString printTargetUnusable(const QString& path, const QString& what) {
    return printHead(15) +
           QStringLiteral("„%1“ ist keine gewöhnliche Datei, sondern %2, und wird nicht ersetzt.\n"
                          "Bitte wählen Sie ein anderes Ziel oder entfernen Sie es.")
               .arg(path, what);
}
// Two files of one print-out, or a print-out and the contract it is made from, at one place.
inline QString printTargetsCoincide(const QString& path, const QString& first, const QString& second) {
    // Failure 16: path plus the two roles that would overwrite each other, filling %1 to %3 at
    // once.
    return printHead(16) + QStringLiteral("„%1“ wäre zugleich %2 und %3; das eine würde das andere "
                                          "überschreiben.\nBitte geben Sie verschiedene Dateinamen an.")
                               .arg(path, first, second);
}
// Carries no failure number and no printHead heading, unlike printLock below.
inline const QString printBusy =
    QStringLiteral("Gerade wird ein anderer Vertrag in Ihrem Datenordner erstellt.\n"
                   "Bitte versuchen Sie es in einigen Sekunden noch einmal.");
// Failure 17: the data folder cannot be written.
inline const QString printLock =
    printHead(17) +
    QStringLiteral("Im Datenordner kann nicht geschrieben werden.\n"
                   "Überprüfen Sie, ob Sie Schreibrechte für Ihr Profil-Verzeichnis besitzen und ob "
                   "genug Speicherplatz frei ist.");
// Failure 11 names the settings file and ends with the reinstall hint.
inline const QString iniLa =
    QStringLiteral("(Fehler 11) Die Einstellungsdatei 'lemo.ini' im Programmverzeichnis fehlt oder ist "
                   "unvollständig.\n") +
    kReinstall;
// Failure 12 names the form template file.
inline const QString initLEMOFile =
    QStringLiteral("(Fehler 12) Die Formularvorlage 'lemo07.fdf' im Programmverzeichnis fehlt oder ist "
                   "beschädigt.\n") +
    kReinstall;
// Failure 13 names the postcode list; failure 45 below names the same file for a postcode without
// a town.
inline const QString initPLZDatei =
    QStringLiteral(
        "(Fehler 13) Das Postleitzahlenverzeichnis 'opengeodbplz.dat' im Programmverzeichnis fehlt "
        "oder ist unvollständig.\n") +
    kReinstall;
inline const QString HilfeDatei =
    QStringLiteral("(Fehler 21) Die Hilfe-Datei 'Hilfe.rtf' im Programmverzeichnis fehlt oder kann nicht "
                   "gelesen werden.\n") +
    kReinstall;
// Failure 24 is not about a file and so has no reinstall hint; it points the user to the start and
// end dates instead.
inline const QString Jahreszahlen =
    QStringLiteral("(Fehler 24) Die Jahre des Urlaubsanspruchs konnten nicht eingetragen werden, weil Beginn "
                   "oder Ende der Ausbildung kein gültiges Datum ist.\n"
                   "Bitte prüfen Sie Beginn und Ende der Ausbildung auf der Seite der Vertragsdaten.");
// The six field hints: the hint text's file is missing or no RTF.
inline QString fieldHintMissing(int number, const QString& file) {
    // The first arg fills %1 with the number and the second fills %2 with the file. The body ends
    // with "\n" before kReinstall, so, for example, 31 and "hinweise/g_vert.rtf" give "(Fehler 31)
    // … 'hinweise/g_vert.rtf' …" followed by the reinstall sentence.
    return QStringLiteral("(Fehler %1) Der Hinweis kann nicht angezeigt werden: Die Datei '%2' im "
                          "Programmverzeichnis fehlt oder kann nicht gelesen werden.\n")
               .arg(number)
               .arg(file) +
           kReinstall;
}
// The six hint failures take the consecutive numbers 31 to 36, one per hint file.
inline const QString HinweisVertreter = fieldHintMissing(31, QStringLiteral("hinweise/g_vert.rtf"));
inline const QString HinweisVerkuerzung = fieldHintMissing(32, QStringLiteral("hinweise/verk.rtf"));
inline const QString HinweisUrlaub = fieldHintMissing(33, QStringLiteral("hinweise/urlaub.rtf"));
inline const QString HinweisSonstiges = fieldHintMissing(34, QStringLiteral("hinweise/sonst.rtf"));
inline const QString HinweisVerguetung = fieldHintMissing(35, QStringLiteral("hinweise/averg.rtf"));
inline const QString HinweisArzt = fieldHintMissing(36, QStringLiteral("hinweise/arzt.rtf"));
// Failure 41 names 76 lines, the same count that contractTruncated gives for older contract files.
inline const QString CheckVersion =
    QStringLiteral("(Fehler 41) Die Art der Vertragsdatei ist nicht zu erkennen: Sie hat weniger als 76 "
                   "Zeilen.\nBitte wählen Sie eine andere Datei.");
inline const QString systemFolder =
    QStringLiteral("(Fehler 42) Der Ordner für Ihre Daten (LEMO mit den Unterordnern betrieb und vertrag) "
                   "konnte nicht gefunden oder angelegt werden.\n"
                   "Überprüfen Sie, ob Sie Schreibrechte für Ihr Benutzerverzeichnis besitzen und ob genug "
                   "Speicherplatz frei ist, oder wenden Sie sich an Ihren Administrator.");
// Failure 45: the postcode list is damaged because a postcode has no town.
inline const QString OrtAusPLZ =
    QStringLiteral("(Fehler 45) Das Postleitzahlenverzeichnis 'opengeodbplz.dat' im Programmverzeichnis ist "
                   "beschädigt: Eine Postleitzahl hat keinen Ort.\n") +
    kReinstall;
inline const QString writeReplacementScript =
    QStringLiteral("(Fehler 46) Das Update kann nicht installiert werden: Im Programmverzeichnis kann nicht "
                   "geschrieben werden.\n"
                   "Überprüfen Sie, ob Sie Schreibrechte für das Programm-Verzeichnis besitzen.");
// Failure 47 promises that no files were changed, as do failures 48 and 49.
inline const QString unpackPackage = QStringLiteral(
    "(Fehler 47) Das Update-Paket ist beschädigt oder unvollständig und wurde verworfen. Es "
    "wurden keine Dateien verändert.\n"
    "Bitte versuchen Sie es später noch einmal; tritt der Fehler wieder auf, wenden Sie sich an "
    "Ihren Administrator.");
// The update's files did not fit on the program folder's disk; the sizes in megabytes.
inline QString updateDiskFull(double neededMb, double freeMb) {
    // arg(value, 0, 'f', 1) writes fixed notation with one decimal and no padding, so 12.345
    // becomes "12.3"; the first call fills %1 and the second %2.
    return QStringLiteral(
               "(Fehler 48) Der Datenträger des Programmverzeichnisses ist voll: Das Update braucht "
               "%1 MB, frei sind %2 MB. Es wurden keine Dateien verändert.\n"
               "Geben Sie Speicherplatz frei und versuchen Sie es noch einmal.")
        .arg(neededMb, 0, 'f', 1)
        .arg(freeMb, 0, 'f', 1);
}
inline const QString updateNotWritten =
    QStringLiteral("(Fehler 49) Die Dateien des Updates konnten nicht ins Programmverzeichnis geschrieben "
                   "werden. Es wurden keine Dateien verändert.\n"
                   "Überprüfen Sie, ob Sie Schreibrechte für das Programm-Verzeichnis besitzen und ob genug "
                   "Speicherplatz frei ist.");

// Record transfers. The utility routines have no failure of their own here: they cannot fail.
inline const QString auslesen =
    QStringLiteral("(Fehler 104) Der Vertrag kann nicht auf die Eingabeseiten übernommen werden: Eine Zeile "
                   "der Vertragsdatei passt nicht zu ihrem Feld.\n"
                   "Bitte wählen Sie eine andere Datei.");

} // namespace lemo::failure
