#pragma once
// The postcode directory comp/opengeodbplz.dat: "PLZ", one separator, town, one line each.
#include <QString>
#include <QStringList>

namespace lemo {

class PostcodeDirectory {
public:
    // Fewer lines than this mean a damaged installation and are reported.
    static constexpr int kMinimumLines = 8178;

    // Reads the whole file again (Fehler 09 when it is missing or shorter than kMinimumLines;
    // the lines read are kept either way).
    void initPLZDatei();
    // The town of the first line whose postcode equals plz exactly; empty when there is none.
    QString OrtAusPLZ(const QString& plz) const;
    const QStringList& PLZDaten() const { return lines_; }

private:
    QStringList lines_;
};

PostcodeDirectory& postcodes();

} // namespace lemo
