#pragma once
// Page 1: the training company. Besides its checks it loads and saves company templates.
#include "ui/pages/WizardPage.h"

#include <functional>
#include <memory>

class QLineEdit;

namespace lemo {

class BetriebRules;
class CaptionedRows;
class HoverButton;

class frm1_Betrieb : public WizardPage {
    Q_OBJECT
public:
    explicit frm1_Betrieb(Shell& shell);
    ~frm1_Betrieb() override;

    HoverButton* loadTemplateButton() const { return load_; }
    HoverButton* saveTemplateButton() const { return save_; }
    // Fills the company boxes from a template file as "Vorlage laden" does.
    void loadTemplateFrom(const QString& path);

protected:
    // Asks before everything typed so far is cleared and the main menu shows again.
    void back() override;

private:
    // Focus losses still arrive while the base classes tear the fields down; by then this page
    // and its rules are gone and the reaction must not run.
    BetriebRules& betriebRules() const;
    void buildBoxes();
    void layOutCompany(CaptionedRows& rows);
    void layOutTrainingSite(CaptionedRows& rows);
    void buildTemplateButtons(CaptionedRows& rows);
    void connectRules();
    void loadTemplate();
    void saveTemplate();

    HoverButton* load_;
    HoverButton* save_;
    QLineEdit* name_;
    QLineEdit* trainer_;
    QLineEdit* street_;
    QLineEdit* number_;
    QLineEdit* postcode_;
    QLineEdit* town_;
    QLineEdit* phone_;
    QLineEdit* mail_;
    QLineEdit* companyNumber_;
    QLineEdit* chamberNumber_;
    QLineEdit* siteStreet_;
    QLineEdit* sitePostcode_;
    QLineEdit* siteTown_;
};

} // namespace lemo
