#include "core/CompanyTemplate.h"

#include "core/ContractFile.h"
#include "core/ContractRecord.h"
#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/TextFile.h"

namespace lemo {

namespace {
// The company's application slots as the file holds them: after the ten lines of a template, or
// in the application block of a contract file of the current layout; nothing from other files.
QList<std::pair<int, QString>> applicationLines(const QString& path, const QStringList& allLines) {
    // The additions part is no application line.
    const qsizetype marker = ContractAdditions::markerIndex(allLines);
    const QStringList lines = marker < 0 ? allLines : allLines.mid(0, marker);
    const QList<int>& companySlots = companyApplicationSlots();
    QList<std::pair<int, QString>> found;
    if (lines.size() >= ContractRecord::kLines) {
        if (!CheckVersion(path))
            return found;
        const int antragStart = ContractRecord::kLines - ContractRecord::kAntragSlots;
        for (const int slot : companySlots)
            found.append({slot, lines.at(antragStart + slot)});
    } else if (lines.size() >= ContractRecord::kBetriebSlots + companySlots.size()) {
        for (qsizetype i = 0; i < companySlots.size(); ++i)
            found.append({companySlots.at(i), lines.at(ContractRecord::kBetriebSlots + i)});
    }
    return found;
}
} // namespace

const QList<int>& companyApplicationSlots() {
    // Chamber, guild, the trainer's birth name, birth date and gender, the staff figures and
    // the public-service mark. The trainer's name comes from the company page anyway, the year
    // is set afresh.
    static const QList<int> companySlots = {0, 1, 3, 4, 5, 7, 8, 9, 10};
    return companySlots;
}

const QStringList& companyAdditionKeys() {
    static const QStringList keys = {
        QStringLiteral("Betrieb.Betriebsnummer"), QStringLiteral("Betrieb.KammerNummer"),
        QStringLiteral("Ausbilder.Geschlecht"), QStringLiteral("Ausbilder.Qualifikation")};
    return keys;
}

void BetriebVorlageSp(const QStringList& betrieb, const QString& path, const QStringList& antrag,
                      const ContractAdditions& additions) {
    QStringList lines = betrieb.mid(0, ContractRecord::kBetriebSlots);
    while (lines.size() < ContractRecord::kBetriebSlots)
        lines.append(QString());
    if (!antrag.isEmpty()) {
        for (const int slot : companyApplicationSlots())
            lines.append(antrag.value(slot));
    }
    ContractAdditions company;
    for (const QString& key : companyAdditionKeys())
        company.set(key, additions.value(key));
    lines.append(company.toLines());
    if (!writeLinesAtomically(path, lines, PlainBytes::Utf8WhenValid))
        showFailure(failure::BetriebVorlageSp);
}

bool BetriebVorlageLa(const QString& path, QStringList& betrieb, QStringList* antrag,
                      ContractAdditions* additions) {
    LemoFileProblem problem = LemoFileProblem::None;
    const std::optional<QStringList> lines = readLemoLines(path, ContractRecord::kBetriebSlots, &problem);
    if (!lines) {
        showFailure(loadFailureText(failure::BetriebVorlageLaHead, problem, path, failure::kNoTemplateFile));
        return false;
    }
    while (betrieb.size() < ContractRecord::kBetriebSlots)
        betrieb.append(QString());
    for (int i = 0; i < ContractRecord::kBetriebSlots; ++i) {
        if (i >= lines->size()) {
            showFailure(failure::BetriebVorlageLa);
            return false;
        }
        betrieb[i] = lines->at(i);
    }
    if (additions) {
        const auto [found, defect] = ContractAdditions::fromLines(lines->mid(ContractRecord::kBetriebSlots),
                                                                  ContractRecord::kBetriebSlots + 1);
        *additions = ContractAdditions();
        if (!defect) {
            for (const QString& key : companyAdditionKeys())
                additions->set(key, found.value(key));
        }
    }
    if (!antrag)
        return false;
    const QList<std::pair<int, QString>> found = applicationLines(path, *lines);
    // Lines past the ten that are no text (a damaged file) are not taken over.
    for (const auto& [slot, text] : found) {
        if (!isTextLine(text))
            return false;
    }
    while (antrag->size() < ContractRecord::kAntragSlots)
        antrag->append(QString());
    for (const auto& [slot, text] : found)
        (*antrag)[slot] = text;
    return !found.isEmpty();
}

} // namespace lemo
