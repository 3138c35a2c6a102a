#pragma once
// Every failure text of the program in one table. Multi-line texts are joined with "\n".
#include <QString>

namespace lemo::failure {

inline const QString kAdmin = QStringLiteral(" Bitte kontaktieren Sie Ihren Administrator.");
inline const QString kWriteRights =
    QStringLiteral("Überprüfen Sie, ob Sie Schreibrechte für das ausgewählte Verzeichnis besitzen.");
inline const QString kReadRights =
    QStringLiteral("Überprüfen Sie, ob Sie Leserechte für Ihr Profil-Verzeichnis besitzen.");
inline const QString kReinstall =
    QStringLiteral("Falls diese Datei fehlt, bitte den LEMO V.07 neu installieren.");
inline const QString kFdfMissing =
    QStringLiteral("Überprüfen Sie ob die Datei 'lemo07.fdf' im Programmverzeichnis vorhanden ist.");
inline const QString kProfileWriteRights =
    QStringLiteral("Überprüfen Sie, ob Sie Schreibrechte für Ihr Profil-Verzeichnis besitzen.");

// Main module and windows.
inline const QString ChangeFDF = QStringLiteral("(Fehler 05) Fehler in ChangeFDF()\n") + kFdfMissing + u'\n' +
                                 kReinstall + u'\n' + kProfileWriteRights;
inline const QString BetriebVorlageSp =
    QStringLiteral("(Fehler 06) Fehler in BetriebVorlageSp()\n") + kWriteRights;
inline const QString BetriebVorlageLa =
    QStringLiteral("(Fehler 07) Fehler in BetriebVorlageLa()\n") + kReadRights;
inline const QString VertragSpeichern =
    QStringLiteral("(Fehler 08) Fehler in VertragSpeichern()\n") + kWriteRights;
inline const QString VertragLaden = QStringLiteral("(Fehler 09) Fehler in VertragLaden()\n") + kReadRights;
inline const QString initPLZDatei =
    QStringLiteral("(Fehler 09) Fehler in initPLZDatei(). \n"
                   "Überprüfen Sie ob die Datei 'opengeodbplz.dat' im Programmverzeichnis vorhanden ist.\n") +
    kReinstall;
inline const QString ausdrucken =
    QStringLiteral("(Fehler 10) Fehler in ausdrucken().\n"
                   "Überprüfen Sie, ob das Programm 'Adobe Reader' installiert ist.\n"
                   "Falls das Programm 'Adobe Reader' geöffnet ist, schließen Sie dieses bitte.");
inline const QString iniLa =
    QStringLiteral("(Fehler 11) Fehler in iniLa(). \n"
                   "Überprüfen Sie ob die Datei 'lemo.ini' im Programmverzeichnis vorhanden ist.\n") +
    kReinstall;
inline const QString initLEMOFile = QStringLiteral("(Fehler 12) Datei-Fehler in initLEMOFile().\n") +
                                    kFdfMissing + u'\n' + kReinstall + u'\n' + kProfileWriteRights;
inline const QString HilfeDatei = QStringLiteral("(Fehler 21) Fehler beim öffnen der Hilfe-Datei!");
inline const QString Reinitialisieren = QStringLiteral("(Fehler 22) Fehler beim reinitialisieren!");
inline const QString IniAnsprechpartner = QStringLiteral("(Fehler 23) Fehler beim Laden der INI-Datei!");
inline const QString Jahreszahlen = QStringLiteral("(Fehler 24) Fehler beim Eintragen der Jahreszahlen!");
inline const QString CheckVersion = QStringLiteral("(Fehler 41) Fehler in CheckVersion().");
inline const QString GetSpecialFolder = QStringLiteral("(Fehler 42) Fehler in GetSpecialFolder().") + kAdmin;
inline const QString DirExists = QStringLiteral("(Fehler 43) Fehler in DirExists().") + kAdmin;
inline const QString UnloadForms = QStringLiteral("(Fehler 44) Fehler in UnloadForms().") + kAdmin;
inline const QString OrtAusPLZ = QStringLiteral("(Fehler 45) Fehler in OrtAusPLZ().") + kAdmin;
inline const QString CreateBatch =
    QStringLiteral("(Fehler 46) Fehler in CreateBatch().\n"
                   "Überprüfen Sie, ob Sie Schreibrechte für das Programm-Verzeichnis besitzen.");
inline const QString ExtractIt = QStringLiteral("(Fehler 47) Fehler in ExtractIt().") + kAdmin;
inline const QString GetFileName = QStringLiteral("(Fehler 48) Fehler in GetFileName().") + kAdmin;

// Utility module and record transfers.
inline const QString Replace = QStringLiteral("(Systemfehler 101) Fehler in Replace().") + kAdmin;
inline const QString SoZeEntf = QStringLiteral("(Systemfehler 102) Fehler in SoZeEntf().") + kAdmin;
inline const QString inVarSpeichern =
    QStringLiteral("(Systemfehler 103) Fehler in inVarSpeichern().") + kAdmin;
inline const QString auslesen = QStringLiteral("(Systemfehler 104) Fehler in auslesen().") + kAdmin;
inline const QString leeren = QStringLiteral("(Systemfehler 105) Fehler in leeren().") + kAdmin;
inline const QString Split = QStringLiteral("(Systemfehler 106) Fehler in Split().") + kAdmin;
inline const QString InstrRev = QStringLiteral("(Systemfehler 107) Fehler in InstrRev().") + kAdmin;
inline const QString isPLZ = QStringLiteral("(Systemfehler 108) Fehler in isPLZ().") + kAdmin;
inline const QString isText = QStringLiteral("(Systemfehler 109) Fehler in isText().") + kAdmin;

} // namespace lemo::failure
