#pragma once
// Every failure text of the program in one table. Multi-line texts are joined with "\n".
#include "refdata/Version.h"

#include <QString>

namespace lemo::failure {

inline const QString kAdmin = QStringLiteral(" Bitte kontaktieren Sie Ihren Administrator.");
inline const QString kWriteRights =
    QStringLiteral("Überprüfen Sie, ob Sie Schreibrechte für das ausgewählte Verzeichnis besitzen.");
inline const QString kReadRights =
    QStringLiteral("Überprüfen Sie, ob Sie Leserechte für Ihr Profil-Verzeichnis besitzen.");
inline const QString kReinstall =
    QStringLiteral("Falls diese Datei fehlt, bitte ") + productName() + QStringLiteral(" neu installieren.");
inline const QString kFdfMissing =
    QStringLiteral("Überprüfen Sie ob die Datei 'lemo07.fdf' im Programmverzeichnis vorhanden ist.");
inline const QString kProfileWriteRights =
    QStringLiteral("Überprüfen Sie, ob Sie Schreibrechte für Ihr Profil-Verzeichnis besitzen.");
// Hints of the load routines when the read rights are not the problem; %1 is the file.
inline const QString kNotAFile = QStringLiteral("„%1“ ist keine Datei.");
inline const QString kNoReadPermission = QStringLiteral("Sie haben keine Leserechte für die Datei „%1“.");
inline const QString kNoContractFile = QStringLiteral("„%1“ ist keine Vertragsdatei von LEMO.");
inline const QString kNoTemplateFile =
    QStringLiteral("„%1“ ist weder eine Betriebsvorlage noch eine Vertragsdatei von LEMO.");

// Main module and windows.
inline const QString ChangeFDF = QStringLiteral("(Fehler 05) Fehler in ChangeFDF()\n") + kFdfMissing + u'\n' +
                                 kReinstall + u'\n' + kProfileWriteRights;
inline const QString BetriebVorlageSp =
    QStringLiteral("(Fehler 06) Fehler in BetriebVorlageSp()\n") + kWriteRights;
inline const QString BetriebVorlageLaHead = QStringLiteral("(Fehler 07) Fehler in BetriebVorlageLa()");
inline const QString BetriebVorlageLa = BetriebVorlageLaHead + u'\n' + kReadRights;
inline const QString VertragSpeichern =
    QStringLiteral("(Fehler 08) Fehler in VertragSpeichern()\n") + kWriteRights;
inline const QString VertragLadenHead = QStringLiteral("(Fehler 09) Fehler in VertragLaden()");
inline const QString VertragLaden = VertragLadenHead + u'\n' + kReadRights;
inline const QString initPLZDatei =
    QStringLiteral("(Fehler 09) Fehler in initPLZDatei(). \n"
                   "Überprüfen Sie ob die Datei 'opengeodbplz.dat' im Programmverzeichnis vorhanden ist.\n") +
    kReinstall;
// The print-out: the shipped form missing or damaged, a target it must not or cannot replace,
// another print running in the same data folder.
inline const QString kPrintOut = QStringLiteral("(Fehler 10) Fehler in ausdrucken().\n");
inline const QString ausdrucken =
    kPrintOut + QStringLiteral("Das Vertragsformular im Programmverzeichnis fehlt oder ist beschädigt.\n") +
    kReinstall;
inline QString printNotWritten(const QString& path) {
    return kPrintOut + QStringLiteral("Der Vertrag konnte nicht als „%1“ gespeichert werden.\n"
                                      "Falls diese Datei in einem anderen Programm geöffnet ist, schließen "
                                      "Sie es bitte und versuchen Sie es noch einmal.\n"
                                      "Überprüfen Sie, ob Sie Schreibrechte für Ihr Profil-Verzeichnis "
                                      "besitzen und ob genug Speicherplatz frei ist.")
                           .arg(path);
}
inline QString printTargetUnusable(const QString& path, const QString& what) {
    return kPrintOut +
           QStringLiteral("„%1“ ist keine gewöhnliche Datei, sondern %2, und wird nicht ersetzt.\n"
                          "Bitte wählen Sie ein anderes Ziel oder entfernen Sie es.")
               .arg(path, what);
}
inline const QString printBusy =
    QStringLiteral("Gerade wird ein anderer Vertrag in Ihrem Datenordner erstellt.\n"
                   "Bitte versuchen Sie es in einigen Sekunden noch einmal.");
inline const QString printLock =
    kPrintOut +
    QStringLiteral("Im Datenordner kann nicht geschrieben werden.\n"
                   "Überprüfen Sie, ob Sie Schreibrechte für Ihr Profil-Verzeichnis besitzen und ob "
                   "genug Speicherplatz frei ist.");
inline const QString iniLa =
    QStringLiteral("(Fehler 11) Fehler in iniLa(). \n"
                   "Überprüfen Sie ob die Datei 'lemo.ini' im Programmverzeichnis vorhanden ist.\n") +
    kReinstall;
inline const QString initLEMOFile = QStringLiteral("(Fehler 12) Datei-Fehler in initLEMOFile().\n") +
                                    kFdfMissing + u'\n' + kReinstall + u'\n' + kProfileWriteRights;
inline const QString HilfeDatei = QStringLiteral("(Fehler 21) Fehler beim öffnen der Hilfe-Datei!");
inline const QString Jahreszahlen = QStringLiteral("(Fehler 24) Fehler beim Eintragen der Jahreszahlen!");
// The six field hints.
inline const QString HinweisVertreter =
    QStringLiteral("(Fehler 31) Fehler beim Einlesen der Hinweisdatei!\n"
                   "Überprüfen Sie, ob die Datei 'g_vert.rtf' im Programmverzeichnis vorhanden ist.");
inline const QString HinweisVerkuerzung =
    QStringLiteral("(Fehler 32) Fehler beim Einlesen der Hinweisdatei!");
inline const QString HinweisUrlaub = QStringLiteral("(Fehler 33) Fehler beim Einlesen der Hinweisdatei!");
inline const QString HinweisSonstiges = QStringLiteral("(Fehler 34) Fehler beim Einlesen der Hinweisdatei!");
inline const QString HinweisVerguetung = QStringLiteral("(Fehler 35) Fehler beim Einlesen der Hinweisdatei!");
inline const QString HinweisArzt = QStringLiteral("(Fehler 36) Fehler beim Einlesen der Hinweisdatei!");
inline const QString CheckVersion = QStringLiteral("(Fehler 41) Fehler in CheckVersion().");
inline const QString GetSpecialFolder = QStringLiteral("(Fehler 42) Fehler in GetSpecialFolder().") + kAdmin;
inline const QString OrtAusPLZ = QStringLiteral("(Fehler 45) Fehler in OrtAusPLZ().") + kAdmin;
inline const QString CreateBatch =
    QStringLiteral("(Fehler 46) Fehler in CreateBatch().\n"
                   "Überprüfen Sie, ob Sie Schreibrechte für das Programm-Verzeichnis besitzen.");
inline const QString ExtractIt = QStringLiteral("(Fehler 47) Fehler in ExtractIt().") + kAdmin;

// Record transfers. The utility routines have no failure of their own here: they cannot fail.
inline const QString auslesen = QStringLiteral("(Systemfehler 104) Fehler in auslesen().") + kAdmin;

} // namespace lemo::failure
