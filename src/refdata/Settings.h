#pragma once
// The installation's settings file lemo.ini: chamber name, contacts, picture variant, mode word
// and update address, read into IniDaten by line number.
#include <QString>
#include <QStringList>

namespace lemo {

struct Settings {
    static constexpr int kSlots = 16;
    static constexpr int kLinesRead = 15;
    QStringList IniDaten = QStringList(kSlots);

    QString line(int n) const { return n >= 0 && n < IniDaten.size() ? IniDaten.at(n) : QString(); }
    QString chamber() const { return line(1); }
    QString pictureVariant() const { return line(12); }
    QString mode() const { return line(13); }
    QString updateAddress() const { return line(14); }
    // The strict checks apply in the ordinary mode: the mode word "ruva" or empty.
    bool strictChecks() const { return mode().isEmpty() || mode() == QStringLiteral("ruva"); }
    // "intern" and "ruvaintern" mark the chamber's own service version.
    bool serviceVersion() const {
        return mode() == QStringLiteral("intern") || mode() == QStringLiteral("ruvaintern");
    }
};

// The program's settings, filled once at start-up.
Settings& settings();

// Reads programFolder/lemo.ini into s (Fehler 11 on failure; the slots read so far stay).
void iniLa(Settings& s);

} // namespace lemo
