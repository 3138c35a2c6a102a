/*
 * Builds numbered control names and the six per-page name sets that pageControlNames hands out.
 * buildPages fills each set from the header's constants and numbered families. The sets are made
 * once, on the first call, and kept for the program's life.
 */
#include "core/ControlNames.h"

#include <QList>

namespace lemo::control {

// There is no padding: numbered(u"txtuw", 5) gives "txtuw5", and n = 12 gives "txtuw12".
QString numbered(QStringView stem, int n) {
    return stem.toString() + QString::number(n);
}

// The year sits between the stem and the trailing V: txtAJV(3) is "txtAJ3V".
QString txtAJV(int year) {
    return QStringLiteral("txtAJ%1V").arg(year);
}

namespace {

// Adds stem1 to stemcount; a count below 1 adds nothing, and a name already in the set stays once.
void addFamily(QSet<QString>& names, const QString& stem, int count) {
    for (int n = 1; n <= count; ++n)
        names.insert(numbered(stem, n));
}

// Index 0 holds page 1. Some names go into two sets: optM and optW into pages 2 and 5 from the
// first lists, optD and optX through the later unites.
QList<QSet<QString>> buildPages() {
    QList<QSet<QString>> pages(6);
    pages[0] = {txtFirmaName,  txtFirmaStr,  txtfirmaNr,   txtFirmaPLZ,  txtFirmaOrt, txtFirmaTelFAX,
                txtFirmaEMail, txtFirmaAusb, txtAusbstStr, txtAusbstPLZ, txtAusbstOrt};
    pages[1] = {txtAzubiName,  txtAzubiVorname, txtAzubiStr,   txtAzubiNr,     txtAzubiPLZ,   txtAzubiOrt,
                txtAzubiTel,   txtAzubiGebD,    txtAzubiGebO,  txtAzubiGVName, txtAzubiGVStr, txtAzubiGVNr,
                txtAzubiGVPLZ, txtAzubiGVOrt,   txtAzubiGVTel, optM,           optW,          Label6,
                Label8,        Label9,          Label10,       Label15,        Label18,       Label19,
                imgHinweis};
    pages[2] = {txtV1Ausb,   txtV1Fach,   optV1Ad1,    optV1Ad2, optV1Ad3, txtV1Ausbdauer,
                txtV1Grund1, txtV1Grund2, txtV1Grund3, txtV1von, txtV1bis};
    pages[3] = {txttaegl, txtwoechentl, txtSV1, txtSV2};
    pages[3].unite({optNachweisPapier, optNachweisElektr, chkMobil, txtMobilUmfang, chkTarif, txtTarifName});
    // Only the numbered forms go in; the stem optprobe itself is in no set.
    addFamily(pages[3], optprobe, 4);
    for (int year = 1; year <= 4; ++year)
        pages[3].insert(txtAJV(year));
    for (const QString& stem : {txtuw, txtua, txtuj})
        addFamily(pages[3], stem, 5);
    pages[4] = {txtHWK,         txtKH,         txtAusbNam,     txtAusbGebName, txtAusbGeb,
                optM,           optW,          txtJahr,        txtAnzahlB,     txtAnzahlFach,
                txtAnzahlAzubi, chkBOeffentl,  optArztJa,      optArztNein,    chkStaatDeutsch,
                txtStaat,       chkStaatUnbek, txtBSchuleName, txtBSchuleOrt};
    pages[5] = {txtAKlasse, txtAbgschlBAb, txtAbgebrBAb, txtAbgschlBAs, txtAJ, optOeffFoeN, optOeffFoeJ};
    pages[0].unite({txtBetriebsnummer, txtKammerNr});
    pages[1].unite({optD, optX, txtAzubiEMail, txtAzubiGVEMail, txtAzubiGV2Name, txtAzubiGV2Str,
                    txtAzubiGV2Nr, txtAzubiGV2PLZ, txtAzubiGV2Ort, txtAzubiGV2Tel, txtAzubiGV2EMail,
                    chkGV2Anschrift, lblGV1, lblGV2Nr, lblGV2Ort, lblGVEMail});
    pages[2].unite(
        {optFormPapier, optFormText, txtAbschluss, chkTeilzeit, txtTeilzeitProzent, txtTeilzeitBis});
    pages[4].unite({optD, optX, txtAusbQuali});
    pages[5].unite({txtStudium, chkAnschluss, chkDualStudium});
    addFamily(pages[5], optSch, 5);
    addFamily(pages[5], chkBV, 7);
    addFamily(pages[5], chkVorBA, 4);
    addFamily(pages[5], chkOeffFoe, 3);
    return pages;
}

} // namespace

const QSet<QString>& pageControlNames(int page) {
    // As a function-local static, the first call builds it with C++ thread-safe initialisation,
    // and every caller gets a reference that stays valid.
    static const QList<QSet<QString>> pages = buildPages();
    // The precondition is page 1..6; only debug builds check it here.
    Q_ASSERT(page >= 1 && page <= 6);
    return pages.at(page - 1);
}

} // namespace lemo::control
