/*
 * Describes the six-page printable contract form on a FormSheet and paints it into a PDF.
 * describeContractForm starts each page with its running head and then calls the section builders
 * in a fixed order: three contract pages, one receipt page and two pages of the application for
 * entry into the Lehrlingsrolle. Input cells carry a printed label and two field names.
 * paintContractForm returns the fields the sheet collected together with its fitted result.
 * FormVariant only decides whether the trainee's place of birth gets its own box, and it also
 * picks the file name.
 */
#include "print/ContractForm.h"

#include <QPdfWriter>

namespace lemo::print {

namespace {

using S = QString;

// Page total passed with every page() call. describeContractForm starts exactly six pages, so
// adding or dropping a page means changing this count as well.
constexpr int kPages = 6;

// Every printed text goes through fromUtf8, because the literals hold umlauts, §, dashes and
// German quotation marks.
S t(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Builds numbered field names from an ASCII prefix: numbered("AVJ", 2) gives "AVJ2". Latin-1 is
// enough because every prefix passed in is plain ASCII.
S numbered(const char* prefix, int n) {
    return QString::fromLatin1(prefix) + QString::number(n);
}

// Running heads: the contract head is used for the first three pages, the receipt head for page 4
// and the application head for pages 5 and 6.
const S kContractRunning = t("Berufsausbildungsvertrag (§§ 10, 11 BBiG) · Teil 1: Vertrag");
const S kReceiptRunning = t("Berufsausbildungsvertrag · Empfangsbestätigung");
const S kApplicationRunning = t("Teil 2: Antrag auf Eintragung in die Lehrlingsrolle (§§ 28–30 HwO)");

// Top of the first contract page: title, company, and the trainee with up to two legal
// representatives. Then come the occupation, the form of conclusion and its date. The variant
// decides only the birth-date row.
void parties(FormSheet& s, FormVariant variant) {
    s.title(t("Berufsausbildungsvertrag"),
            t("nach §§ 10, 11 Berufsbildungsgesetz (BBiG) und der Handwerksordnung. Teil 1 ist von beiden "
              "Vertragspartnern zu unterschreiben, Teil 2 ist der Antrag auf Eintragung bei der zuständigen "
              "Stelle."));

    s.section(t("Zwischen dem Ausbildenden (Ausbildungsbetrieb)"));
    // A cell gives its label, two field names and a number that weighs its width against the other
    // cells of its row, as the e-mail cell below shows.
    s.row({{t("Firma / Name des Betriebs"), t("ausbildender_name"), t("FName"), 1}});
    s.row({{t("Straße, Hausnummer"), t("ausbildender_strasse"), t("FStr"), 2.3},
           {t("PLZ"), t("ausbildender_plz"), t("FPLZ"), 0.6},
           {t("Ort"), t("ausbildender_ort"), t("FOrt"), 2}});
    // The e-mail box holds a long address at full size.
    s.row({{t("Telefon / Fax"), t("ausbildender_telefon"), t("FTelFAX"), 0.75},
           {t("E-Mail"), t("ausbildender_email"), t("FEMail"), 1.4},
           {t("Verantwortliche/r Ausbilder/in (Name, Vorname)"), t("verantwortlicher_ausbilder"), t("FAusb"),
            1.1}});
    s.row({{t("Ausbildungsstätte, falls abweichend: Straße, Hausnummer"), t("ausbildungsstaette_strasse"),
            t("FAStr"), 2.3},
           {t("PLZ"), t("ausbildungsstaette_plz"), t("FAPLZ"), 0.6},
           {t("Ort"), t("ausbildungsstaette_ort"), t("FAOrt"), 2}});

    s.section(t("und der/dem Auszubildenden"));
    s.radios(t("Geschlecht:"), t("azubi_geschlecht"), t("genus_m"),
             {{t("männlich"), t("genus_m")},
              {t("weiblich"), t("genus_w")},
              {t("divers"), t("genus_d")},
              {t("ohne Angabe"), t("genus_x")}});
    s.row({{t("Name, Vorname"), t("azubi_name"), t("AzName"), 2},
           {t("Telefon"), t("azubi_telefon"), t("AzTel"), 1},
           {t("E-Mail"), t("azubi_email"), t("AzEMail"), 1.4}});
    s.row({{t("Straße, Hausnummer"), t("azubi_strasse"), t("AzStr"), 2.3},
           {t("PLZ"), t("azubi_plz"), t("AzPLZ"), 0.6},
           {t("Ort"), t("azubi_ort"), t("AzOrt"), 2}});
    // Without the place of birth, an empty cell of weight 2 fills the gap, so the birth-date cell
    // keeps the same one-third share of the row in both variants.
    if (variant == FormVariant::WithBirthPlace)
        s.row({{t("Geburtsdatum"), t("azubi_geburtsdatum"), t("AzGebD"), 1},
               {t("Geburtsort"), t("azubi_geburtsort"), t("AzGebO"), 2}});
    else
        s.row({{t("Geburtsdatum"), t("azubi_geburtsdatum"), t("AzGebD"), 1}, {S(), S(), S(), 2}});
    // The two representative blocks are built the same way apart from their field names: AzGV… for
    // the first and AzGV2… for the second.
    s.lead(t("Gesetzliche Vertreterin / gesetzlicher Vertreter 1 (Elternteil, Vormund)"));
    s.row({{t("Name, Vorname"), t("vertreter_name"), t("AzGVName"), 1},
           {t("E-Mail"), t("vertreter_email"), t("AzGVEMail"), 1}});
    s.row({{t("Straße, Hausnummer"), t("vertreter_strasse"), t("AzGVStr"), 1},
           {t("PLZ, Ort, Telefon"), t("vertreter_plz_ort_telefon"), t("AzGVPLZ"), 1.3}});
    s.lead(t("Gesetzliche Vertreterin / gesetzlicher Vertreter 2 (Elternteil, Vormund)"));
    s.row({{t("Name, Vorname"), t("vertreter2_name"), t("AzGV2Name"), 1},
           {t("E-Mail"), t("vertreter2_email"), t("AzGV2EMail"), 1}});
    s.row({{t("Straße, Hausnummer"), t("vertreter2_strasse"), t("AzGV2Str"), 1},
           {t("PLZ, Ort, Telefon"), t("vertreter2_plz_ort_telefon"), t("AzGV2PLZ"), 1.3}});

    s.space(4);
    s.paragraph(t("wird nachstehender Vertrag zur Ausbildung im Ausbildungsberuf"));
    s.row({{t("Ausbildungsberuf"), t("beruf"), t("ABeruf"), 1.4},
           {t("Fachrichtung / Schwerpunkt"), t("fachrichtung"), t("AFach"), 1}});
    s.paragraph(
        t("nach Maßgabe der Ausbildungsordnung geschlossen. Die sachliche und zeitliche Gliederung der "
          "Ausbildung (betrieblicher Ausbildungsplan) ist Bestandteil dieses Vertrages und als Anlage "
          "beigefügt; sie beschreibt Art, Gliederung und Ziel der Berufsausbildung."));
    // The radio group's third argument names one of its own options, VFPapier here. The receipt
    // page further on belongs to the text-form choice, as its heading states.
    s.radios(t("Der Vertrag wird geschlossen (§ 11 Abs. 1 BBiG):"), t("vertragsform"), t("VFPapier"),
             {{t("schriftlich (Papier)"), t("VFPapier")}, {t("elektronisch in Textform"), t("VFText")}});
    s.line({words(t("Vertragsabschluss am")), field(t("vertragsabschluss"), t("VAbschluss"), 70)});
}

// Duration and probation, still on the first contract page. This covers the duration options, the
// shortening with three reasons, start and end, the part-time shortening and the probation choice.
void durationAndProbation(FormSheet& s) {
    s.section(t("§ 1 Ausbildungsdauer"));
    // Three options, of 42, 36 and 24 months.
    s.radios(t("1. Die Ausbildungszeit beträgt nach der Ausbildungsordnung"), t("ausbildungsdauer"),
             t("dauer42"),
             {{t("3 ½ Jahre (42 Monate)"), t("dauer42")},
              {t("3 Jahre (36 Monate)"), t("dauer36")},
              {t("2 Jahre (24 Monate)"), t("dauer24")}},
             3);
    // The shortening in months, followed by its reasons on the lines below: earlier training,
    // prior vocational education and school leaving qualification.
    s.line({words(t("2. Die Ausbildungszeit verkürzt sich um")),
            field(t("verkuerzung_monate"), t("AKurz"), 40), words(t("Monate. Grund der Verkürzung:"))});
    s.line({words(t("vorherige Berufsausbildung als")), field(t("grund_berufsausbildung"), t("AGrundB"))},
           12);
    s.line({words(t("berufliche Vorbildung in")), field(t("grund_vorbildung"), t("AGrundV"))}, 12);
    s.line({words(t("Schulabschluss")), field(t("grund_schulabschluss"), t("AGrundS"))}, 12);
    // Start and end are two independent fields; nothing in this file derives one from the other.
    s.line({words(t("3. Das Berufsausbildungsverhältnis beginnt am")), field(t("beginn"), t("AVon"), 70),
            words(t("und endet am")), field(t("ende"), t("ABis"), 70)});
    // Part-time shortening in percent with its own end date, kept apart from the regular end
    // above.
    s.line({words(t("4. Teilzeitberufsausbildung (§ 7a BBiG): Verkürzung um")),
            field(t("teilzeit_prozent"), t("TZProzent"), 36), words(t("%, Ende am")),
            field(t("teilzeit_ende"), t("TZEnde"), 70)});
    s.paragraph(
        t("Besteht die/der Auszubildende vor Ablauf der Ausbildungszeit die Abschlussprüfung, endet das "
          "Ausbildungsverhältnis mit der Bekanntgabe des Ergebnisses. Besteht sie/er die Prüfung nicht, "
          "verlängert es sich auf Verlangen bis zur nächstmöglichen Wiederholungsprüfung, höchstens um ein "
          "Jahr."));

    s.section(t("§ 2 Probezeit"));
    // Four probation options, one to four months, with 4monat named as the group's third argument.
    s.radios(t("Die Probezeit beträgt"), t("probezeit"), t("4monat"),
             {{t("1 Monat"), t("1monat")},
              {t("2 Monate"), t("2monat")},
              {t("3 Monate"), t("3monat")},
              {t("4 Monate"), t("4monat")}});
    s.paragraph(
        t("Wird die Ausbildung während der Probezeit um mehr als ein Drittel dieser Zeit unterbrochen, "
          "verlängert sich die Probezeit um den Zeitraum der Unterbrechung."));
}

// First part of the second contract page: place of training and the duties of both sides, set as
// fixed text without any input field.
void obligations(FormSheet& s) {
    s.section(t("§ 3 Ausbildungsstätte und Maßnahmen außerhalb der Ausbildungsstätte"));
    s.paragraph(
        t("Die Ausbildung findet in der oben genannten Ausbildungsstätte und in den mit dem Betriebssitz "
          "zusammenhängenden Bau-, Montage- und sonstigen Arbeitsstellen statt. Ausbildungsmaßnahmen "
          "außerhalb der Ausbildungsstätte (zum Beispiel überbetriebliche Lehrgänge) sind im "
          "Ausbildungsplan oder unter „Sonstige Vereinbarungen“ angegeben; ihre Kosten trägt der "
          "Ausbildende, soweit sie nicht von Dritten übernommen werden."));

    s.section(t("§ 4 Pflichten des Ausbildenden"));
    s.paragraph(
        t("Der Ausbildende verpflichtet sich, dafür zu sorgen, dass der/dem Auszubildenden die "
          "Fertigkeiten, Kenntnisse und Fähigkeiten vermittelt werden, die zum Erreichen des "
          "Ausbildungsziels nötig sind, und die Ausbildung planmäßig, zeitlich und sachlich gegliedert so "
          "durchzuführen, dass das Ziel in der vorgesehenen Zeit erreicht werden kann. Er bildet selbst aus "
          "oder beauftragt eine persönlich und fachlich geeignete Ausbilderin oder einen Ausbilder, stellt "
          "Werkzeuge und Werkstoffe kostenlos zur Verfügung, hält zum Besuch der Berufsschule und zum "
          "Führen des Ausbildungsnachweises an und stellt hierfür frei, überträgt nur Aufgaben, die dem "
          "Ausbildungszweck dienen und den körperlichen Kräften angemessen sind, und meldet die/den "
          "Auszubildenden rechtzeitig zu den Prüfungen an. Er beantragt unverzüglich die Eintragung dieses "
          "Vertrages in die Lehrlingsrolle (§§ 28–30 HwO)."));

    s.section(t("§ 5 Pflichten der/des Auszubildenden"));
    s.paragraph(
        t("Die/Der Auszubildende bemüht sich, die zum Erreichen des Ausbildungsziels nötige berufliche "
          "Handlungsfähigkeit zu erwerben. Sie/Er führt die übertragenen Aufgaben sorgfältig aus, nimmt "
          "am Berufsschulunterricht, an Prüfungen und an Maßnahmen außerhalb der Ausbildungsstätte teil, "
          "befolgt die Weisungen der Ausbildenden und die geltende Ordnung, behandelt Werkzeuge und "
          "Einrichtungen pfleglich, wahrt Betriebs- und Geschäftsgeheimnisse und meldet ein Fernbleiben "
          "unverzüglich mit Angabe der Gründe."));
}

// Pay, training hours, mobile training and vacation, following the duties on the second contract
// page.
void payAndTime(FormSheet& s) {
    s.section(t("§ 6 Vergütung"));
    s.paragraph(t("Der Ausbildende zahlt eine angemessene Vergütung, die mit fortschreitender Ausbildung "
                  "mindestens jährlich ansteigt. Sie beträgt monatlich brutto:"));
    // One line per training year, 1 to 4. The year number goes into the label and into the field
    // names verguetung_1..4 and AVJ1..4, followed by the euro sign.
    for (int year = 1; year <= 4; ++year)
        s.line({words(QStringLiteral("%1. Ausbildungsjahr").arg(year), 80),
                field(numbered("verguetung_", year), numbered("AVJ", year), 90), words(t("€"))},
               12);
    s.paragraph(
        t("Die Vergütung wird spätestens am letzten Arbeitstag des Monats gezahlt. Über die regelmäßige "
          "Ausbildungszeit hinausgehende Beschäftigung wird besonders vergütet oder durch Freizeit "
          "ausgeglichen. Sachleistungen können nach den gesetzlichen Vorschriften angerechnet werden."));

    s.section(t("§ 7 Ausbildungszeit"));
    s.line({words(t("Die regelmäßige tägliche Ausbildungszeit beträgt")),
            field(t("zeit_taeglich"), t("AZeitT"), 44), words(t("Stunden, die regelmäßige wöchentliche")),
            field(t("zeit_woechentlich"), t("AZeitW"), 44), words(t("Stunden."))});
    s.paragraph(
        t("Für Jugendliche gilt das Jugendarbeitsschutzgesetz. Auf die Ausbildungszeit angerechnet werden "
          "die Berufsschulzeit einschließlich der Pausen, die notwendigen Wegezeiten zwischen Berufsschule "
          "und Ausbildungsstätte sowie die Freistellung für Prüfungen (§ 15 Abs. 2 BBiG)."));
    // The check box is passed a second text field for the agreed scope, along with its label and
    // names.
    s.checkBox({t("Digitale mobile Ausbildung ist vereinbart (§ 28 Abs. 2 BBiG, § 22 Abs. 2 HwO), Umfang:"),
                t("MobilJa"), t("mobil_vereinbart")},
               0, field(t("mobil_umfang"), t("MobilUmfang")));

    s.section(t("§ 8 Urlaub"));
    s.paragraph(t("Der Ausbildende gewährt Urlaub nach den geltenden Bestimmungen. Es besteht ein "
                  "Urlaubsanspruch von:"));
    // Five rows, one per calendar year, each with the year and both day counts. The narrow third
    // column holds only the word 'oder' and has neither header nor field names, so Werktage and
    // Arbeitstage read as alternatives.
    QList<QList<Cell>> rows;
    for (int n = 1; n <= 5; ++n)
        rows.append({{S(), numbered("urlaub_jahr_", n), numbered("UJ", n), 1},
                     {S(), numbered("urlaub_werktage_", n), numbered("UW", n), 1},
                     {t("oder"), S(), S(), 1},
                     {S(), numbered("urlaub_arbeitstage_", n), numbered("UA", n), 1}});
    // Column headers and widths are given in the same order as the cells of each row: year,
    // Werktage, separator, Arbeitstage.
    s.table({t("im Kalenderjahr"), t("Werktage"), S(), t("Arbeitstage")}, {90, 90, 30, 90}, rows);
    s.paragraph(
        t("Der Urlaub soll zusammenhängend und in der Zeit der Berufsschulferien erteilt und genommen "
          "werden. Während des Urlaubs darf keine dem Urlaubszweck widersprechende Erwerbsarbeit geleistet "
          "werden."));
}

// Third contract page: notice, certificate and record book, collective agreements, further
// agreements and the four signature places.
void endAndSignatures(FormSheet& s) {
    s.section(t("§ 9 Kündigung"));
    s.paragraph(
        t("Während der Probezeit kann das Ausbildungsverhältnis von beiden Seiten jederzeit ohne Einhalten "
          "einer Kündigungsfrist gekündigt werden. Nach der Probezeit kann es nur gekündigt werden aus einem "
          "wichtigen Grund ohne Einhalten einer Kündigungsfrist, oder von der/dem Auszubildenden mit einer "
          "Frist von vier Wochen, wenn sie/er die Ausbildung aufgeben oder sich für eine andere "
          "Berufstätigkeit ausbilden lassen will. Die Kündigung muss schriftlich erfolgen, die "
          "elektronische Form ist ausgeschlossen (§ 22 Abs. 3 BBiG); nach der Probezeit sind die Gründe "
          "anzugeben. Eine Kündigung aus wichtigem Grund ist unwirksam, wenn die "
          "zugrunde liegenden Tatsachen dem Kündigenden länger als zwei Wochen bekannt sind."));

    s.section(t("§ 10 Zeugnis und Ausbildungsnachweis"));
    s.paragraph(
        t("Bei Beendigung des Ausbildungsverhältnisses stellt der Ausbildende ein schriftliches Zeugnis "
          "über Art, Dauer und Ziel der Ausbildung sowie die erworbenen Fertigkeiten, Kenntnisse und "
          "Fähigkeiten aus; auf Verlangen auch über Verhalten und Leistung. Die/Der Auszubildende führt "
          "einen Ausbildungsnachweis schriftlich oder elektronisch, wie es die Ausbildungsordnung vorsieht; "
          "der Ausbildende sieht ihn regelmäßig durch."));
    // Paper or electronic record book, with the paper option named as the group's third argument.
    s.radios(t("Der Ausbildungsnachweis wird geführt (§ 11 Abs. 1 Nr. 12 BBiG):"), t("nachweis"),
             t("NWPapier"), {{t("schriftlich"), t("NWPapier")}, {t("elektronisch"), t("NWElektr")}});

    s.section(t("§ 11 Tarifverträge, Betriebsvereinbarungen und Streitigkeiten"));
    s.paragraph(
        t("Soweit für das Ausbildungsverhältnis Tarifverträge, Betriebs- oder Dienstvereinbarungen gelten, "
          "wird auf sie hingewiesen; sie sind Bestandteil dieses Vertrages. Vor einer Klage vor dem "
          "Arbeitsgericht ist der bei der Handwerkskammer oder Innung gebildete Ausschuss zur Schlichtung "
          "von Streitigkeiten aus dem Ausbildungsverhältnis anzurufen, soweit ein solcher besteht."));
    // Collective agreement as a check box with a text field for its title, in the same shape as
    // the mobile-training entry.
    s.checkBox(
        {t("Der Ausbildende ist tarifgebunden; es gilt der Tarifvertrag:"), t("TarifJa"), t("tarifgebunden")},
        0, field(t("tarifvertrag"), t("TarifTitel")));

    s.section(t("§ 12 Sonstige Vereinbarungen"));
    // Two single-cell rows for further agreements, the second continuing the first.
    s.row({{t("Vereinbarung"), t("vereinbarung_1"), t("SV1"), 1}});
    s.row({{t("Vereinbarung (Fortsetzung)"), t("vereinbarung_2"), t("SV2"), 1}});
    s.paragraph(
        t("Änderungen und Ergänzungen dieses Vertrages werden in Textform abgefasst und übermittelt "
          "(§ 11 Abs. 3 BBiG). Jeder Vertragspartner und bei Minderjährigen die gesetzlichen Vertreter "
          "erhalten den Vertragstext auf Papier oder elektronisch so, dass sie ihn speichern und ausdrucken "
          "können."));

    s.section(t("Unterschriften"));
    s.paragraph(
        t("Die Vertragspartner und bei Minderjährigen die gesetzlichen Vertreter unterschreiben an den "
          "markierten Stellen."));
    // Four signature places: company, trainee and both legal representatives, in the order the
    // parties appear on the first page.
    s.signatures({t("Der Ausbildende (Stempel und Unterschrift)"), t("Die/Der Auszubildende"),
                  t("Gesetzliche Vertreterin / gesetzlicher Vertreter 1 (Elternteil, Vormund)"),
                  t("Gesetzliche Vertreterin / gesetzlicher Vertreter 2 (Elternteil, Vormund)")});
}

// An electronic contract reaches each party as text they can store and print; the company proves
// that it arrived.
void receipt(FormSheet& s) {
    // The receipt is part of the painted form whatever the variant; its heading limits its use to
    // contracts concluded in text form.
    s.title(t("Empfangsbestätigung"),
            t("Nur bei einem elektronisch in Textform geschlossenen Vertrag (§ 11 Abs. 2 BBiG, § 13 Satz 2 "
              "Nr. 8 BBiG)."));
    s.paragraph(
        t("Die Unterzeichnenden bestätigen, dass sie den Vertragstext des oben genannten "
          "Berufsausbildungsvertrages in Textform so erhalten haben, dass sie ihn speichern und ausdrucken "
          "können; das Datum neben der Unterschrift ist der Tag des Empfangs."));
    // One named row for each person who confirms receipt; the three signature places below follow
    // the same order.
    s.row({{t("Auszubildende/r (Name, Vorname)"), t("empfang_azubi"), t("EmpfAzubi"), 1}});
    s.row({{t("Gesetzliche Vertreterin / gesetzlicher Vertreter 1"), t("empfang_vertreter1"), t("EmpfGV1"),
            1}});
    s.row({{t("Gesetzliche Vertreterin / gesetzlicher Vertreter 2"), t("empfang_vertreter2"), t("EmpfGV2"),
            1}});
    s.space(6);
    s.signatures({t("Die/Der Auszubildende"),
                  t("Gesetzliche Vertreterin / gesetzlicher Vertreter 1 (Elternteil, Vormund)"),
                  t("Gesetzliche Vertreterin / gesetzlicher Vertreter 2 (Elternteil, Vormund)")});
    // A note for the company on proving receipt and keeping the papers, printed beneath the
    // signatures.
    s.section(t("Hinweis für den Ausbildenden"));
    s.paragraph(
        t("Der Ausbildende muss den Zugang des Vertragstextes nachweisen können. Er bewahrt den Vertrag und "
          "die Empfangsbestätigungen bis zum Ablauf von drei Jahren nach dem Ende des Jahres auf, in dem "
          "die Ausbildung endet."));
}

// Fifth page: the company's application for entry into the Lehrlingsrolle. It covers the chamber
// addressed, the instructor, company figures and the trainee's nationality, medical certificate
// and schooling.
void applicationPartOne(FormSheet& s) {
    s.title(t("Antrag auf Eintragung in die Lehrlingsrolle (§§ 28–30 HwO)"),
            t("Der Ausbildende beantragt die Eintragung des umseitigen Berufsausbildungsvertrages in die "
              "Lehrlingsrolle der Handwerkskammer (§§ 28–30 Handwerksordnung, §§ 34–36 BBiG)."));
    s.row({{t("An die Handwerkskammer"), t("handwerkskammer"), t("anHWK"), 1},
           {t("über die Kreishandwerkerschaft / Innung"), t("kreishandwerkerschaft"), t("anKH"), 1}});

    s.section(t("Ausbilder/in"));
    s.row({{t("Name, Vorname"), t("ausbilder_name"), t("AusbilderName"), 2},
           {t("ggf. Geburtsname"), t("ausbilder_geburtsname"), t("AusbilderGebname"), 1.4},
           {t("Geburtsdatum"), t("ausbilder_geburtsdatum"), t("AusbilderGebu"), 0.9}});
    // The same four gender options as for the trainee on the first page, under instructor field
    // names (Ausbild_Gen_…).
    s.radios(t("Geschlecht:"), t("ausbilder_geschlecht"), t("Ausbild_Gen_m"),
             {{t("männlich"), t("Ausbild_Gen_m")},
              {t("weiblich"), t("Ausbild_Gen_w")},
              {t("divers"), t("Ausbild_Gen_d")},
              {t("ohne Angabe"), t("Ausbild_Gen_x")}});
    s.row({{t("Qualifikation (z. B. Meisterprüfung, § 22b HwO)"), t("ausbilder_qualifikation"),
            t("AusbQuali"), 1}});

    s.section(t("Betriebsdaten"));
    s.row({{t("Betriebsnummer (Bundesagentur für Arbeit)"), t("betriebsnummer"), t("BetriebsNr"), 1},
           {t("Nummer bei der Handwerkskammer"), t("kammernummer"), t("KammerNr"), 1}});
    // One shared label width for the four company figures, so that their fields line up in a
    // column.
    const qreal labels = 330;
    s.line({words(t("Stand (Jahr)"), labels), field(t("betrieb_jahr"), t("BetriebJahr"), 60)});
    s.line({words(t("Anzahl der Beschäftigten einschließlich Inhaber und Auszubildende"), labels),
            field(t("betrieb_beschaeftigte"), t("BetriebBesch"), 60)});
    s.line({words(t("davon Fachkräfte im Ausbildungsberuf (einschließlich Meister)"), labels),
            field(t("betrieb_fachkraefte"), t("BetriebFachk"), 60)});
    s.line({words(t("vor diesem Vertrag bereits bestehende Ausbildungsverhältnisse im Ausbildungsberuf"),
                  labels),
            field(t("betrieb_ausbildungsverhaeltnisse"), t("BetriebZahlA"), 60)});
    s.checkBox(
        {t("Wir sind ein Betrieb des öffentlichen Dienstes."), t("oeffDienst"), t("oeffentlicher_dienst")});

    s.section(t("Auszubildende/r"));
    s.checkBox({t("Staatsangehörigkeit deutsch"), t("staatdeutsch"), t("staat_deutsch")});
    // The free-text nationality sits between two check boxes. Its offset is built from
    // FormSheet::kBoxSize, so it follows any change to the box size.
    s.line({words(t("andere Staatsangehörigkeit:")), field(t("staat_andere"), t("Staatsang"))},
           FormSheet::kBoxSize + 5);
    s.checkBox({t("Staatsangehörigkeit unbekannt"), t("staatunbekannt"), t("staat_unbekannt")});
    // The medical certificate answer depends on age at the start of training: yes is tied to being
    // under 18 and no to adults, as the option texts say.
    s.radios(t("Ärztliche Bescheinigung über die Erstuntersuchung (§ 32 JArbSchG) beigefügt:"),
             t("aerztliche_untersuchung"), t("arztJa"),
             {{t("ja (erforderlich, wenn bei Ausbildungsbeginn noch nicht 18 Jahre alt)"), t("arztJa")},
              {t("nein (volljährig bei Beginn der Ausbildung)"), t("arztNein")}},
             1);
    s.radios(
        t("Höchster allgemeinbildender Schulabschluss:"), t("schulabschluss"), t("Schulab1"),
        {{t("ohne Schulabschluss"), t("Schulab1")},
         {t("Hauptschulabschluss"), t("Schulab2")},
         {t("Realschulabschluss oder vergleichbarer Abschluss (Mittlerer Bildungsabschluss)"), t("Schulab3")},
         {t("Fachhochschul- oder Hochschulreife (Abitur, Fachabitur)"), t("Schulab4")},
         {t("sonstiger oder im Ausland erworbener Abschluss, der keinem der genannten zuzuordnen ist"),
          t("Schulab5")}},
        1);
    s.line({words(t("Abgangsklasse")), field(t("klasse_abgang"), t("AbgangsK"), 60)}, 10);
}

// Sixth page: preparation, earlier training, entry year, public funding, study and dual study,
// vocational school, and the company's declaration with one signature.
void applicationPartTwo(FormSheet& s) {
    s.section(t("Berufsvorbereitung, berufliche Grundbildung (mehrere Angaben möglich)"));
    // Seven entries, printed in list order as BVGB1..7 and berufsvorbereitung_1..7. The loop below
    // counts to 7 by hand, so its bound must follow the array's length.
    const char* preparation[] = {
        "keine Teilnahme",
        // One entry, too long for one line.
        ("betriebliche Qualifizierungsmaßnahme (mindestens 6 Monate, z. B. Einstiegsqualifizierung nach "
         "§ 54a SGB III, Qualifizierungsbausteine)"),
        "Berufsvorbereitungsmaßnahme nach SGB III (Maßnahme der Bundesagentur für Arbeit)",
        "schulisches Berufsvorbereitungsjahr (BVJ), Zeugnis beifügen",
        "schulisches Berufsgrundbildungsjahr (BGJ), Zeugnis beifügen",
        "Berufsfachschule ohne voll qualifizierenden Berufsabschluss",
        "sonstige berufliche Schule (z. B. Handelsschule, Fachoberschule)"};
    for (int n = 1; n <= 7; ++n)
        s.checkBox({t(preparation[n - 1]), numbered("BVGB", n), numbered("berufsvorbereitung_", n)});

    s.section(t("Vorausgegangene Berufsausbildung (mehrere Angaben möglich)"));
    // Four earlier-training boxes; the second to fourth each carry a text field for the
    // occupation.
    s.checkBox({t("keine"), t("VBA1"), t("vorausbildung_1")});
    s.checkBox({t("abgeschlossene betriebliche Berufsausbildung als"), t("VBA2"), t("vorausbildung_2")}, 0,
               field(t("vorausbildung_abgeschlossen_als"), t("AbgeschlBetrieb")));
    s.checkBox({t("abgebrochene betriebliche Berufsausbildung als"), t("VBA3"), t("vorausbildung_3")}, 0,
               field(t("vorausbildung_abgebrochen_als"), t("AbgebrBetrieb")));
    s.checkBox(
        {t("abgeschlossene schulische Berufsausbildung mit Abschluss als"), t("VBA4"), t("vorausbildung_4")},
        0, field(t("vorausbildung_schulisch_als"), t("AbgeschlSchule")));
    s.space(2);
    // The training year of entry, 1 to 4 by its label, the same span as the four allowance lines.
    s.line({words(t("Die/Der Auszubildende tritt ein in das Ausbildungsjahr (1 bis 4):")),
            field(t("eintritt_jahr"), t("Ausbildungsjahr"), 30)});

    s.section(t("Öffentliche Förderung (monatlich, regelmäßig, mehr als 50 % der Kosten)"));
    // A radio group without a heading text: either no funding, or funding by one or more of the
    // boxes below.
    s.radios(S(), t("foerderung"), t("oeffKeine"),
             {{t("keine, da überwiegend betriebliche Finanzierung"), t("oeffKeine")},
              {t("ja, und zwar durch:"), t("oeffJa")}},
             1);
    // Three funding entries printed as OEFOE1..3 and foerderung_durch_1..3; the loop bound is
    // again tied to the array length.
    const char* funding[] = {
        "Sonderprogramme des Bundes, des Landes oder der Kommunen",
        ("außerbetriebliche Berufsausbildung nach § 76 SGB III (in der Regel von der Bundesagentur für "
         "Arbeit gefördert)"),
        "außerbetriebliche Berufsausbildung für Menschen mit Behinderung (Rehabilitation nach SGB IX)"};
    for (int n = 1; n <= 3; ++n)
        s.checkBox({t(funding[n - 1]), numbered("OEFOE", n), numbered("foerderung_durch_", n)}, 20);

    s.section(t("Studium, Anschlussvertrag"));
    s.row({{t("vorheriges Studium (Fach, Abschluss)"), t("studium"), t("StudiumVorher"), 1}});
    s.checkBox({t("Anschlussvertrag (Fortsetzung einer Berufsausbildung)"), t("AnschlussJa"),
                t("anschlussvertrag")});
    s.checkBox({t("Die Ausbildung ist Teil eines dualen Studiums."), t("DualJa"), t("duales_studium")});

    s.section(t("Berufsschule"));
    s.row({{t("Die/Der Auszubildende besucht künftig die Berufsschule (Name)"), t("berufsschule_name"),
            t("BSName"), 2},
           {t("Ort"), t("berufsschule_ort"), t("BSOrt"), 1}});

    s.section(t("Erklärung"));
    s.paragraph(
        t("Der Ausbildende versichert, dass die Angaben in diesem Antrag vollständig und richtig sind und "
          "dass die Ausbildungsstätte nach Art und Einrichtung für die Berufsausbildung geeignet ist. Dem "
          "Antrag sind der unterschriebene Vertrag, der betriebliche Ausbildungsplan und gegebenenfalls die "
          "ärztliche Bescheinigung beizufügen."));
    // A gap before the single signature of the company, the only signer of the application.
    s.space(4);
    s.signatures({t("Der Ausbildende (Stempel und Unterschrift)")});
}

} // namespace

// The variant with place of birth prints to lemo07e.pdf, and any other variant to lemo07.pdf.
QString formFileName(FormVariant variant) {
    return variant == FormVariant::WithBirthPlace ? QStringLiteral("lemo07e.pdf")
                                                  : QStringLiteral("lemo07.pdf");
}

// Only the exact modes "ruva" and "ruvaintern" select the variant with place of birth. Any other
// mode, including a different capitalisation, gives Standard.
FormVariant formVariantForMode(const QString& mode) {
    return mode == QStringLiteral("ruva") || mode == QStringLiteral("ruvaintern")
               ? FormVariant::WithBirthPlace
               : FormVariant::Standard;
}

// The order of calls decides which page each part lands on: page() opens the next page with its
// running head, and the builders after it add their parts to that page. Example: moving
// obligations before the second page() would put the duties onto the first page.
void describeContractForm(FormSheet& s, FormVariant variant) {
    s.page(kContractRunning, kPages);
    parties(s, variant);
    durationAndProbation(s);
    s.page(kContractRunning, kPages);
    obligations(s);
    payAndTime(s);
    s.page(kContractRunning, kPages);
    endAndSignatures(s);
    s.page(kReceiptRunning, kPages);
    receipt(s);
    s.page(kApplicationRunning, kPages);
    applicationPartOne(s);
    s.page(kApplicationRunning, kPages);
    applicationPartTwo(s);
}

// Paints the whole form into out as PDF. The sheet lives in an inner block, so it ends before the
// function returns while the writer still exists. fields and fitted are copied out before the
// block closes.
PaintedForm paintContractForm(QIODevice& out, FormVariant variant) {
    QPdfWriter writer(&out);
    prepareWriter(writer, t("Berufsausbildungsvertrag und Antrag auf Eintragung"));
    PaintedForm painted;
    {
        FormSheet sheet(writer);
        describeContractForm(sheet, variant);
        painted.fields = sheet.fields();
        painted.fitted = sheet.fitted();
    }
    return painted;
}

} // namespace lemo::print
