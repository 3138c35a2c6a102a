/*
 * Turns the wizard pages and the contract record into the replacement text of each form-data
 * placeholder. buildRows lists every placeholder once or more as a PrintRow. printRows builds that
 * list on its first call and keeps it, and printValues walks it in order, reading the named
 * controls of one page or a slot of the record. Rows sharing a key act as alternatives: the first
 * to set a text other than the key itself wins, so their order in the list decides the result.
 */
#include "print/PrintTable.h"

#include "core/ControlNames.h"

namespace lemo {

namespace {

using control::numbered;

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

// Joins a prefix and a number, e.g. key("UW", 3) gives "UW3"; the numbered loops below build their
// placeholder names with it.
QString key(const char* prefix, int n) {
    return latin(prefix) + QString::number(n);
}

// A Value row read from controls of the given page; slot stays -1 because only page 0 rows read
// the record.
PrintRow text(const QString& key, int page, QStringList partsAndSeparators) {
    return {key, PrintKind::Value, page, std::move(partsAndSeparators), -1, {}};
}

// A Value row with page 0, so rowValue takes record slot n instead of controls; its parts stay
// empty.
PrintRow slot(const QString& key, int n) {
    return {key, PrintKind::Value, 0, {}, n, {}};
}

// A State row: option is its single part, and newState is written only while that option is
// selected.
PrintRow state(const QString& key, int page, const QString& option, const QString& newState) {
    return {key, PrintKind::State, page, {option}, -1, newState};
}

// A Box row: checkBox is its single part, read by printValues through the page's state.
PrintRow box(const QString& key, int page, const QString& checkBox) {
    return {key, PrintKind::Box, page, {checkBox}, -1, {}};
}

// Rows sharing a key, such as the three genus_m rows or the two dauer42 rows, are tried in the
// order listed. When none of their options is selected, the key keeps the template's own text.
QList<PrintRow> buildRows() {
    using namespace control;
    const QString blank = QStringLiteral(" ");
    const QString comma = QStringLiteral(", ");
    QList<PrintRow> r;
    // Company page.
    r << text(latin("FName"), 1, {txtFirmaName}) << text(latin("FStr"), 1, {txtFirmaStr, blank, txtfirmaNr})
      << text(latin("FPLZ"), 1, {txtFirmaPLZ}) << text(latin("FOrt"), 1, {txtFirmaOrt})
      << text(latin("FTelFAX"), 1, {txtFirmaTelFAX}) << text(latin("FEMail"), 1, {txtFirmaEMail})
      << text(latin("FAusb"), 1, {txtFirmaAusb}) << text(latin("FAStr"), 1, {txtAusbstStr})
      << text(latin("FAPLZ"), 1, {txtAusbstPLZ}) << text(latin("FAOrt"), 1, {txtAusbstOrt});
    // Apprentice page.
    r << state(latin("genus_m"), 2, optW, latin("genus_w"))
      << state(latin("genus_m"), 2, optD, latin("genus_d"))
      << state(latin("genus_m"), 2, optX, latin("genus_x")) << text(latin("AzEMail"), 2, {txtAzubiEMail})
      << text(latin("AzGVEMail"), 2, {txtAzubiGVEMail}) << text(latin("AzGV2Name"), 2, {txtAzubiGV2Name})
      << text(latin("AzGV2EMail"), 2, {txtAzubiGV2EMail})
      << text(latin("AzGV2Str"), 2, {txtAzubiGV2Str, blank, txtAzubiGV2Nr})
      << text(latin("AzGV2PLZ"), 2, {txtAzubiGV2PLZ, blank, txtAzubiGV2Ort, comma, txtAzubiGV2Tel})
      << text(latin("AzName"), 2, {txtAzubiName, comma, txtAzubiVorname})
      << text(latin("AzStr"), 2, {txtAzubiStr, blank, txtAzubiNr}) << text(latin("AzPLZ"), 2, {txtAzubiPLZ})
      << text(latin("AzOrt"), 2, {txtAzubiOrt}) << text(latin("AzTel"), 2, {txtAzubiTel})
      << text(latin("AzGebD"), 2, {txtAzubiGebD}) << text(latin("AzGebO"), 2, {txtAzubiGebO})
      << text(latin("AzGVName"), 2, {txtAzubiGVName})
      << text(latin("AzGVStr"), 2, {txtAzubiGVStr, blank, txtAzubiGVNr})
      << text(latin("AzGVPLZ"), 2, {txtAzubiGVPLZ, blank, txtAzubiGVOrt, comma, txtAzubiGVTel});
    // Contract page 1.
    r << text(latin("ABeruf"), 3, {txtV1Ausb}) << text(latin("AFach"), 3, {txtV1Fach})
      << state(latin("dauer42"), 3, optV1Ad2, latin("dauer36"))
      << state(latin("dauer42"), 3, optV1Ad3, latin("dauer24")) << text(latin("AKurz"), 3, {txtV1Ausbdauer})
      << text(latin("AGrundB"), 3, {txtV1Grund1}) << text(latin("AGrundV"), 3, {txtV1Grund2})
      << text(latin("AGrundS"), 3, {txtV1Grund3}) << text(latin("AVon"), 3, {txtV1von})
      << text(latin("ABis"), 3, {txtV1bis}) << state(latin("VFPapier"), 3, optFormText, latin("VFText"))
      << text(latin("VAbschluss"), 3, {txtAbschluss}) << text(latin("TZProzent"), 3, {txtTeilzeitProzent})
      << text(latin("TZEnde"), 3, {txtTeilzeitBis});
    // Contract page 2.
    for (int n = 1; n <= 3; ++n)
        r << state(latin("4monat"), 4, numbered(optprobe, n), QStringLiteral("%1monat").arg(n));
    r << text(latin("AZeitT"), 4, {txttaegl}) << text(latin("AZeitW"), 4, {txtwoechentl});
    for (int n = 1; n <= 4; ++n)
        r << text(key("AVJ", n), 4, {txtAJV(n)});
    for (int n = 1; n <= 5; ++n)
        r << text(key("UW", n), 4, {numbered(txtuw, n)});
    for (int n = 1; n <= 5; ++n)
        r << text(key("UA", n), 4, {numbered(txtua, n)});
    for (int n = 1; n <= 5; ++n)
        r << text(key("UJ", n), 4, {numbered(txtuj, n)});
    r << text(latin("SV1"), 4, {txtSV1}) << text(latin("SV2"), 4, {txtSV2})
      << box(latin("MobilJa"), 4, chkMobil) << text(latin("MobilUmfang"), 4, {txtMobilUmfang})
      << state(latin("NWPapier"), 4, optNachweisElektr, latin("NWElektr"))
      << box(latin("TarifJa"), 4, chkTarif) << text(latin("TarifTitel"), 4, {txtTarifName});
    // The receipt names who receives the text; the dates are written by hand.
    r << text(latin("EmpfAzubi"), 2, {txtAzubiName, comma, txtAzubiVorname})
      << text(latin("EmpfGV1"), 2, {txtAzubiGVName}) << text(latin("EmpfGV2"), 2, {txtAzubiGV2Name});
    r << text(latin("BetriebsNr"), 1, {txtBetriebsnummer}) << text(latin("KammerNr"), 1, {txtKammerNr});
    // The trainer's divers and ohne Angabe leave the old slot empty: they come first.
    r << state(latin("Ausbild_Gen_m"), 5, optD, latin("Ausbild_Gen_d"))
      << state(latin("Ausbild_Gen_m"), 5, optX, latin("Ausbild_Gen_x"))
      << text(latin("AusbQuali"), 5, {txtAusbQuali});
    // Application: registration data from the record, boxes and options from the pages.
    r << slot(latin("anHWK"), 0) << slot(latin("anKH"), 1) << slot(latin("AusbilderName"), 2)
      << slot(latin("AusbilderGebname"), 3) << slot(latin("AusbilderGebu"), 4)
      << slot(latin("Ausbild_Gen_m"), 5) << slot(latin("BetriebJahr"), 6) << slot(latin("BetriebBesch"), 7)
      << slot(latin("BetriebFachk"), 8) << slot(latin("BetriebZahlA"), 9)
      << box(latin("oeffDienst"), 5, chkBOeffentl)
      << state(latin("arztJa"), 5, optArztNein, latin("arztNein"))
      << box(latin("staatdeutsch"), 5, chkStaatDeutsch) << slot(latin("Staatsang"), 13)
      << box(latin("staatunbekannt"), 5, chkStaatUnbek);
    // For n = 1 the row writes "Schulab1", the key's own name, which printValues does not count as
    // a replacement, so rows n = 2..5 still apply after it.
    for (int n = 1; n <= 5; ++n)
        r << state(latin("Schulab1"), 6, numbered(optSch, n), key("Schulab", n));
    r << slot(latin("AbgangsK"), 16);
    for (int n = 1; n <= 7; ++n)
        r << box(key("BVGB", n), 6, numbered(chkBV, n));
    // The optOeffFoeN row writes "oeffKeine", its own key, so the optOeffFoeJ row after it can
    // still write "oeffJa".
    r << box(latin("VBA1"), 6, numbered(chkVorBA, 1)) << box(latin("VBA2"), 6, numbered(chkVorBA, 2))
      << slot(latin("AbgeschlBetrieb"), 26) << box(latin("VBA3"), 6, numbered(chkVorBA, 3))
      << slot(latin("AbgebrBetrieb"), 28) << box(latin("VBA4"), 6, numbered(chkVorBA, 4))
      << slot(latin("AbgeschlSchule"), 30) << slot(latin("Ausbildungsjahr"), 31)
      << state(latin("oeffKeine"), 6, optOeffFoeN, latin("oeffKeine"))
      << state(latin("oeffKeine"), 6, optOeffFoeJ, latin("oeffJa"));
    for (int n = 1; n <= 3; ++n)
        r << box(key("OEFOE", n), 6, numbered(chkOeffFoe, n));
    r << slot(latin("BSName"), 37) << slot(latin("BSOrt"), 38)
      << text(latin("StudiumVorher"), 6, {txtStudium}) << box(latin("AnschlussJa"), 6, chkAnschluss)
      << box(latin("DualJa"), 6, chkDualStudium);
    return r;
}
// Reads a record slot for page 0 rows; otherwise joins the texts of the row's controls, keeping a
// separator only between two non-empty texts.
QString rowValue(const PrintRow& row, PageFields* page, const ContractRecord& record) {
    // Page 0 marks a record slot; page is null in that case and is not touched.
    if (row.page == 0)
        return record.AntragDaten.value(row.slot);
    // A separator stands only between two parts that hold something: an empty block prints
    // nothing rather than a lone ",".
    QString value = page->text(row.parts.constFirst());
    for (qsizetype i = 2; i < row.parts.size(); i += 2) {
        const QString part = page->text(row.parts.at(i));
        if (!value.isEmpty() && !part.isEmpty())
            value += row.parts.at(i - 1);
        value += part;
    }
    return value;
}

} // namespace

const QList<PrintRow>& printRows() {
    // Built on the first call; C++ initialises a local static only once even with concurrent
    // callers, and every later call returns the same list.
    static const QList<PrintRow> rows = buildRows();
    return rows;
}

FdfValues printValues(WizardFields& pages, const ContractRecord& record) {
    FdfValues values;
    for (const PrintRow& row : printRows()) {
        // A key replaced by another text is gone for the rows after.
        if (values.contains(row.key) && values.value(row.key) != row.key)
            continue;
        // Only slot rows have page 0, and they are all Value rows, so the State and Box cases
        // below never see a null page.
        PageFields* page = row.page > 0 ? &pages.page(row.page) : nullptr;
        switch (row.kind) {
        case PrintKind::Value:
            // Value rows insert even an empty text, and an empty text differs from the key, so any
            // later row of the same key is then skipped.
            values.insert(row.key, rowValue(row, page, record));
            break;
        case PrintKind::State:
            // An unselected option inserts nothing, leaving the key open for a later row of the
            // same key or for the template.
            if (page->isOn(row.parts.constFirst()))
                values.insert(row.key, row.state);
            break;
        case PrintKind::Box:
            // Only an unchecked box (state 0) writes "Off"; a checked one leaves the template's
            // text for the key.
            if (page->state(row.parts.constFirst()) == 0)
                values.insert(row.key, QStringLiteral("Off"));
            break;
        }
    }
    return values;
}

} // namespace lemo
