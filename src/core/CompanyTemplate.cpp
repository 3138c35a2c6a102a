#include "core/CompanyTemplate.h"

#include "core/ContractFile.h"
#include "core/ContractRecord.h"
#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/TextFile.h"

namespace lemo {

void BetriebVorlageSp(const QStringList& betrieb, const QString& path) {
    QStringList lines = betrieb.mid(0, ContractRecord::kBetriebSlots);
    while (lines.size() < ContractRecord::kBetriebSlots)
        lines.append(QString());
    if (!writeLinesAtomically(path, lines, PlainBytes::Utf8WhenValid))
        showFailure(failure::BetriebVorlageSp);
}

void BetriebVorlageLa(const QString& path, QStringList& betrieb) {
    LemoFileProblem problem = LemoFileProblem::None;
    const std::optional<QStringList> lines = readLemoLines(path, ContractRecord::kBetriebSlots, &problem);
    if (!lines) {
        showFailure(loadFailureText(failure::BetriebVorlageLaHead, problem, path, failure::kNoTemplateFile));
        return;
    }
    while (betrieb.size() < ContractRecord::kBetriebSlots)
        betrieb.append(QString());
    for (int i = 0; i < ContractRecord::kBetriebSlots; ++i) {
        if (i >= lines->size()) {
            showFailure(failure::BetriebVorlageLa);
            return;
        }
        betrieb[i] = lines->at(i);
    }
}

} // namespace lemo
