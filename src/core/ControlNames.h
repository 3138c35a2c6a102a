/*
 * Gives each control name one inline QString, grouped by input page, plus the stems of the
 * numbered families and the txtAJV builder. Because they are inline, each constant is one object
 * shared by every translation unit that includes the header. The page sets behind pageControlNames
 * are filled from these constants in buildPages, so a name declared here belongs to a page only if
 * buildPages also inserts it.
 */
#pragma once
// The names of the input pages' controls that the record transfer, the page rules and the
// desktop pages share, each written once. pageControlNames() is the set of names a page has for
// the program's logic; a name outside it is a misspelling.
#include <QSet>
#include <QString>

namespace lemo::control {

// Numbered controls of one family: stem + n, e.g. numbered(u"chkBV", 3) is "chkBV3".
QString numbered(QStringView stem, int n);

// Company page (1).
inline const QString txtFirmaName = QStringLiteral("txtFirmaName");
inline const QString txtFirmaStr = QStringLiteral("txtFirmaStr");
// Lower-case f, unlike its neighbours; the sets compare names case-sensitively, so the string must
// stay exactly as the control is named.
inline const QString txtfirmaNr = QStringLiteral("txtfirmaNr");
inline const QString txtFirmaPLZ = QStringLiteral("txtFirmaPLZ");
inline const QString txtFirmaOrt = QStringLiteral("txtFirmaOrt");
inline const QString txtFirmaTelFAX = QStringLiteral("txtFirmaTelFAX");
inline const QString txtFirmaEMail = QStringLiteral("txtFirmaEMail");
inline const QString txtFirmaAusb = QStringLiteral("txtFirmaAusb");
// The Ausbst street, postcode and place are in page 1's set together with the company fields.
inline const QString txtAusbstStr = QStringLiteral("txtAusbstStr");
inline const QString txtAusbstPLZ = QStringLiteral("txtAusbstPLZ");
inline const QString txtAusbstOrt = QStringLiteral("txtAusbstOrt");
// Page 1's set gets these two through a separate unite after its first eleven names.
inline const QString txtBetriebsnummer = QStringLiteral("txtBetriebsnummer");
inline const QString txtKammerNr = QStringLiteral("txtKammerNr");

// Apprentice page (2).
inline const QString txtAzubiName = QStringLiteral("txtAzubiName");
// txtAzubiName through txtAzubiGVTel, fifteen names, are all in page 2's set.
inline const QString txtAzubiVorname = QStringLiteral("txtAzubiVorname");
inline const QString txtAzubiStr = QStringLiteral("txtAzubiStr");
inline const QString txtAzubiNr = QStringLiteral("txtAzubiNr");
inline const QString txtAzubiPLZ = QStringLiteral("txtAzubiPLZ");
inline const QString txtAzubiOrt = QStringLiteral("txtAzubiOrt");
inline const QString txtAzubiTel = QStringLiteral("txtAzubiTel");
inline const QString txtAzubiGebD = QStringLiteral("txtAzubiGebD");
inline const QString txtAzubiGebO = QStringLiteral("txtAzubiGebO");
// The GV fields from here to txtAzubiGVTel belong to the first representative, as the GV2 block
// below belongs to the second.
inline const QString txtAzubiGVName = QStringLiteral("txtAzubiGVName");
inline const QString txtAzubiGVStr = QStringLiteral("txtAzubiGVStr");
inline const QString txtAzubiGVNr = QStringLiteral("txtAzubiGVNr");
inline const QString txtAzubiGVPLZ = QStringLiteral("txtAzubiGVPLZ");
inline const QString txtAzubiGVOrt = QStringLiteral("txtAzubiGVOrt");
inline const QString txtAzubiGVTel = QStringLiteral("txtAzubiGVTel");
// The sex options: the apprentice's on page 2, the trainer's on page 5.
inline const QString optM = QStringLiteral("optM");
// Because one name serves two pages, pageControlNames(2) and pageControlNames(5) both contain it;
// code that looks a name up must say which page it means.
inline const QString optW = QStringLiteral("optW");
// optD and optX join pages 2 and 5 through later unites, not in the first lists with optM and
// optW.
inline const QString optD = QStringLiteral("optD");
inline const QString optX = QStringLiteral("optX"); // "ohne Angabe"
// Both e-mail names are added to page 2's set in the same unite as the second representative's
// fields.
inline const QString txtAzubiEMail = QStringLiteral("txtAzubiEMail");
inline const QString txtAzubiGVEMail = QStringLiteral("txtAzubiGVEMail");
// The second legal representative; chkGV2Anschrift keeps its address the apprentice's.
inline const QString txtAzubiGV2Name = QStringLiteral("txtAzubiGV2Name");
// These match the first representative's fields one for one, plus e-mail: seven names, all in page
// 2's set.
inline const QString txtAzubiGV2Str = QStringLiteral("txtAzubiGV2Str");
inline const QString txtAzubiGV2Nr = QStringLiteral("txtAzubiGV2Nr");
inline const QString txtAzubiGV2PLZ = QStringLiteral("txtAzubiGV2PLZ");
inline const QString txtAzubiGV2Ort = QStringLiteral("txtAzubiGV2Ort");
inline const QString txtAzubiGV2Tel = QStringLiteral("txtAzubiGV2Tel");
inline const QString txtAzubiGV2EMail = QStringLiteral("txtAzubiGV2EMail");
inline const QString chkGV2Anschrift = QStringLiteral("chkGV2Anschrift");
// Captions of the representatives' columns and rows that show only for a minor.
inline const QString lblGV1 = QStringLiteral("lblGV1");
// Captions count as page names too: page 2's set holds these four lbl names beside its inputs.
inline const QString lblGV2Nr = QStringLiteral("lblGV2Nr");
inline const QString lblGV2Ort = QStringLiteral("lblGV2Ort");
inline const QString lblGVEMail = QStringLiteral("lblGVEMail");
// Captions the birth-place question and the representative block show or hide.
inline const QString Label6 = QStringLiteral("Label6");
// The numbers are part of the names, not positions; page 2's set has Label6, 8, 9, 10, 15, 18 and
// 19 only.
inline const QString Label8 = QStringLiteral("Label8");
inline const QString Label9 = QStringLiteral("Label9");
inline const QString Label10 = QStringLiteral("Label10");
inline const QString Label15 = QStringLiteral("Label15");
inline const QString Label18 = QStringLiteral("Label18");
inline const QString Label19 = QStringLiteral("Label19");
inline const QString imgHinweis = QStringLiteral("imgHinweis");

// Contract page 1 (3).
inline const QString txtV1Ausb = QStringLiteral("txtV1Ausb");
inline const QString txtV1Fach = QStringLiteral("txtV1Fach");
// These are named one by one, not built with numbered(); all three are in page 3's set.
inline const QString optV1Ad1 = QStringLiteral("optV1Ad1");
inline const QString optV1Ad2 = QStringLiteral("optV1Ad2");
inline const QString optV1Ad3 = QStringLiteral("optV1Ad3");
inline const QString txtV1Ausbdauer = QStringLiteral("txtV1Ausbdauer");
inline const QString txtV1Grund1 = QStringLiteral("txtV1Grund1");
inline const QString txtV1Grund2 = QStringLiteral("txtV1Grund2");
inline const QString txtV1Grund3 = QStringLiteral("txtV1Grund3");
inline const QString txtV1von = QStringLiteral("txtV1von");
inline const QString txtV1bis = QStringLiteral("txtV1bis");
// These six join page 3's set through a second unite in buildPages.
inline const QString optFormPapier = QStringLiteral("optFormPapier");
inline const QString optFormText = QStringLiteral("optFormText");
inline const QString txtAbschluss = QStringLiteral("txtAbschluss");
inline const QString chkTeilzeit = QStringLiteral("chkTeilzeit");
inline const QString txtTeilzeitProzent = QStringLiteral("txtTeilzeitProzent");
inline const QString txtTeilzeitBis = QStringLiteral("txtTeilzeitBis");

// Contract page 2 (4): optprobe1..4, txtAJ1V..txtAJ4V, and per vacation row n (1..5)
// txtuwn, txtuan, txtujn.
inline const QString optprobe = QStringLiteral("optprobe");
// This is a function, not a stem, because the year sits inside the name; page 4's set has it for
// years 1 to 4.
QString txtAJV(int year);
// These are stems only: page 4's set has each of them for rows 1 to 5, fifteen names in all, and
// never a bare stem, so build the names with numbered().
inline const QString txtuw = QStringLiteral("txtuw");
inline const QString txtua = QStringLiteral("txtua");
inline const QString txtuj = QStringLiteral("txtuj");
// Unlike the stems above, these four are whole names inserted as they stand.
inline const QString txttaegl = QStringLiteral("txttaegl");
inline const QString txtwoechentl = QStringLiteral("txtwoechentl");
inline const QString txtSV1 = QStringLiteral("txtSV1");
inline const QString txtSV2 = QStringLiteral("txtSV2");
// These six are added to page 4's set in one unite before the numbered families.
inline const QString optNachweisPapier = QStringLiteral("optNachweisPapier");
inline const QString optNachweisElektr = QStringLiteral("optNachweisElektr");
inline const QString chkMobil = QStringLiteral("chkMobil");
inline const QString txtMobilUmfang = QStringLiteral("txtMobilUmfang");
inline const QString chkTarif = QStringLiteral("chkTarif");
inline const QString txtTarifName = QStringLiteral("txtTarifName");

// Application page 1 (5); optM and optW as above.
inline const QString txtHWK = QStringLiteral("txtHWK");
// Page 5's first list has nineteen names, counting txtHWK, optM and optW.
inline const QString txtKH = QStringLiteral("txtKH");
inline const QString txtAusbNam = QStringLiteral("txtAusbNam");
inline const QString txtAusbGebName = QStringLiteral("txtAusbGebName");
inline const QString txtAusbGeb = QStringLiteral("txtAusbGeb");
inline const QString txtJahr = QStringLiteral("txtJahr");
inline const QString txtAnzahlB = QStringLiteral("txtAnzahlB");
inline const QString txtAnzahlFach = QStringLiteral("txtAnzahlFach");
inline const QString txtAnzahlAzubi = QStringLiteral("txtAnzahlAzubi");
inline const QString chkBOeffentl = QStringLiteral("chkBOeffentl");
inline const QString optArztJa = QStringLiteral("optArztJa");
inline const QString optArztNein = QStringLiteral("optArztNein");
inline const QString chkStaatDeutsch = QStringLiteral("chkStaatDeutsch");
inline const QString txtStaat = QStringLiteral("txtStaat");
inline const QString chkStaatUnbek = QStringLiteral("chkStaatUnbek");
inline const QString txtBSchuleName = QStringLiteral("txtBSchuleName");
inline const QString txtBSchuleOrt = QStringLiteral("txtBSchuleOrt");
// Declared with page 5's names and added by a later unite together with optD and optX.
inline const QString txtAusbQuali = QStringLiteral("txtAusbQuali");

// Application page 2 (6): optSch1..5, chkBV1..7, chkVorBA1..4, chkOeffFoe1..3.
inline const QString optSch = QStringLiteral("optSch");
// These are stems again: page 6's set has optSch1..5, chkBV1..7, chkVorBA1..4 and chkOeffFoe1..3,
// and none of the bare stems.
inline const QString chkBV = QStringLiteral("chkBV");
inline const QString chkVorBA = QStringLiteral("chkVorBA");
inline const QString chkOeffFoe = QStringLiteral("chkOeffFoe");
inline const QString txtAKlasse = QStringLiteral("txtAKlasse");
inline const QString txtAbgschlBAb = QStringLiteral("txtAbgschlBAb");
inline const QString txtAbgebrBAb = QStringLiteral("txtAbgebrBAb");
inline const QString txtAbgschlBAs = QStringLiteral("txtAbgschlBAs");
// A page 6 name of its own, distinct from the page 4 names that txtAJV builds, such as "txtAJ1V".
inline const QString txtAJ = QStringLiteral("txtAJ");
// These are whole names, not members of the chkOeffFoe family, so they go in as written.
inline const QString optOeffFoeN = QStringLiteral("optOeffFoeN");
inline const QString optOeffFoeJ = QStringLiteral("optOeffFoeJ");
// These three join page 6's set through a later unite.
inline const QString txtStudium = QStringLiteral("txtStudium");
inline const QString chkAnschluss = QStringLiteral("chkAnschluss");
inline const QString chkDualStudium = QStringLiteral("chkDualStudium");

// Every name above that input page 1..6 has, the numbered families spelt out.
const QSet<QString>& pageControlNames(int page);

} // namespace lemo::control
