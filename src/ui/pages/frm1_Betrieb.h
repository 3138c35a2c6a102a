#pragma once
// Page 1: the training company. Besides its checks it loads and saves company templates, and
// hides a small carousel behind the company field.
#include "ui/pages/WizardPage.h"

#include <functional>
#include <memory>

#include <QList>
#include <QRect>

class QLineEdit;
class QTimer;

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
    QTimer* carouselTimer() const { return timer_; }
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
    void startCarousel();
    void carouselTick();
    void stopCarousel();

    HoverButton* load_;
    HoverButton* save_;
    QTimer* timer_;
    QLineEdit* name_;
    QLineEdit* trainer_;
    QLineEdit* street_;
    QLineEdit* number_;
    QLineEdit* postcode_;
    QLineEdit* town_;
    QLineEdit* phone_;
    QLineEdit* mail_;
    QLineEdit* siteStreet_;
    QLineEdit* sitePostcode_;
    QLineEdit* siteTown_;

    // While the carousel runs, the moving fields leave the layout; a stand-in of the same size
    // holds each one's place until it returns.
    struct Rider {
        QLineEdit* field;
        QWidget* standIn;
        QPoint step;
    };
    QList<Rider> riders_;
};

} // namespace lemo
