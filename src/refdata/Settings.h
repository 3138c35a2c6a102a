#pragma once
// The installation's settings file lemo.ini: chamber name, contact persons, picture variant, mode
// word and update address, one `Key="value"` line each.
#include <array>
#include <QString>

namespace lemo {

struct ContactPerson {
    QString name;
    QString phone;
    bool operator==(const ContactPerson&) const = default;
};

struct Settings {
    static constexpr int kContacts = 5;

    QString chamber;
    std::array<ContactPerson, kContacts> contacts;
    QString pictureVariant;
    QString mode;
    QString updateAddress;
    // "FDFAusgabe": "ja" keeps the hand-off of the filled form data (Out_lemo07.fdf with the form
    // copy lemo07.pdf in DatenPfad) beside the finished contract, for whoever reads it from there.
    QString formDataHandOff;

    // The strict checks apply in the ordinary mode: the mode word "ruva" or empty.
    bool strictChecks() const { return mode.isEmpty() || mode == QStringLiteral("ruva"); }
    // "intern" and "ruvaintern" mark the chamber's own service version.
    bool serviceVersion() const {
        return mode == QStringLiteral("intern") || mode == QStringLiteral("ruvaintern");
    }
    bool keepFormData() const {
        return formDataHandOff.compare(QStringLiteral("ja"), Qt::CaseInsensitive) == 0 ||
               formDataHandOff == QStringLiteral("1");
    }
    bool operator==(const Settings&) const = default;
};

// The program's settings, filled once at start-up.
Settings& settings();

// The settings in the lines of a settings file. Each line is `Key="value"` (blanks around the key
// and the "=" allowed; the quotes may be left out); keys are matched without regard to case and in
// any order. A line whose key is unknown still counts by its place, as files from installations
// that named their keys otherwise rely on: the first line is a header, then chamber, five pairs of
// contact name and telephone, picture variant, mode, update address. The form-data hand-off is
// read by its key only.
Settings settingsFromLines(const QStringList& lines);

// Reads programFolder/lemo.ini into s (Fehler 11 when there is no readable file).
void iniLa(Settings& s);

} // namespace lemo
