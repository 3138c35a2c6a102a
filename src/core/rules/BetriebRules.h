#pragma once
// The company page: its forward checks, the town lookup of its postcode fields and the transfer
// between its boxes and the company template slots.
#include "core/ContractAdditions.h"
#include "core/rules/PageRules.h"

#include <memory>
#include <QStringList>

namespace lemo {

class BetriebRules : public PageRules {
public:
    explicit BetriebRules(const RulesContext& context);

    InputErrors checkPage() override;

    // A postcode field lost the focus: its town field gets the directory's town, or nothing.
    void postcodeLeft(const QString& postcodeField);

    // The template slots 0..9 from the boxes (slot 1: street "|" house number).
    QStringList templateFromFields();
    // The boxes from template slots 0..9; a slot 1 without "|" fills only the street.
    void fieldsFromTemplate(const QStringList& betrieb);
    // The application table as the application pages show it (a template keeps the company's
    // slots of it), and those company slots back into the pages.
    QStringList applicationFromFields();
    void companyApplicationToFields(const QStringList& antrag);
    // The company's values after the lines (Betriebsnummer, chamber number, trainer).
    ContractAdditions companyAdditionsFromFields();
    void companyAdditionsToFields(const ContractAdditions& additions);
    // File name proposed when saving a template: company name without special characters,
    // "_", training-site postcode, ".lemo".
    QString proposedTemplateName();
};

std::unique_ptr<PageRules> makeBetriebRules(const RulesContext& context);

} // namespace lemo
