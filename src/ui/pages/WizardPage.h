#pragma once
// The frame every input page and the closing page share: title, page marker, close mark, the
// page's own controls in a scrollable area, the note on mandatory fields and the button row
// (back, help, end, forward). It runs the forward checks through the error window.
#include "core/rules/PageRules.h"
#include "ui/shell/ShellPage.h"

#include <functional>
#include <QPointer>

#include <memory>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace lemo {

class ClickLabel;
enum class FieldHint;
class HoverButton;
class Shell;
class WidgetPageFields;

struct WizardPageDescription {
    int number = 0;         // 1..6 for input pages, 0 for the closing page
    QString objectName;     // frm1_Betrieb …
    QString title;          // "Daten zum Ausbildenden (Betrieb)"
    QString marker;         // "1/6", may be empty
    QString forwardName;    // "cmdWeiter", "cmdVertragErst"; empty: no forward button
    QString forwardPicture; // picture id of the forward button
    QString forwardText;    // its accessible text
    QString closeMarkName = QStringLiteral("lblEndX");
    bool mandatoryNote = true; // what the "*" after a caption means
    QString shortName = {};    // "Betrieb": window titles name the page by it; see pageShortName
};

// "Betrieb", "Auszubildende/r", … for input page 1..6.
QString pageShortName(int number);
// An input page's description with the usual marker "n/6" and the forward button "Weiter".
WizardPageDescription inputPageDescription(int number, const QString& objectName, const QString& title);

class WizardPage : public ShellPage {
    Q_OBJECT
public:
    WizardPage(Shell& shell, const WizardPageDescription& design);
    ~WizardPage() override;

    int number() const { return description_.number; }
    void activated() override;
    // The first input field of the page's own controls; the button row when it has none.
    void focusFirstField() override;
    // "LEMO – Seite 2 von 6: Auszubildende/r".
    QString windowCaption() const override;
    const QString& shortName() const { return description_.shortName; }

    HoverButton* backButton() const { return back_; }
    HoverButton* helpButton() const { return help_; }
    HoverButton* endButton() const { return end_; }
    HoverButton* forwardButton() const { return forward_; }
    // "Speichern" on an input page (Ctrl+S as well): the contract as it stands, as a draft.
    HoverButton* saveButton() const { return save_; }
    // Says when and where the contract was saved last.
    QLabel* saveNote() const { return saveNote_; }
    ClickLabel* closeMark() const { return closeMark_; }
    PageRules* rules() const { return rules_.get(); }
    WidgetPageFields& fields() const { return *fields_; }

    // The forward button: all checks into the error window; on none, the page's hints, if any,
    // in the law hint window, and on going on forwardAccepted() and proceed().
    void forward();

protected:
    Shell& shell() const { return shell_; }
    // The page's own controls go here.
    QWidget* body() const { return body_; }
    // Call at the end of the page's constructor, once every control exists.
    void installRules(std::unique_ptr<PageRules> rules);
    RulesContext rulesContext();
    // A click on the picture, or F1 in one of the fields, opens the hint.
    void connectHint(ClickLabel* picture, FieldHint hint, const QList<QWidget*>& fields);
    // reaction runs whenever widget loses the keyboard focus.
    void onFocusLost(QWidget* widget, std::function<void()> reaction);
    // What the back button does; by default shows the previous input page.
    virtual void back();
    // After an error-free forward press; by default shows the next input page.
    virtual void proceed();
    // Extra behaviour when the page becomes active, after the rules' own.
    virtual void pageActivated() {}
    // Extra behaviour once the forward button has shown the page's hints in the law hint window.
    virtual void hintsShown() {}
    // Asks for the field or no longer: its star, its frame while empty and "Pflichtfeld" for
    // assistive technology follow.
    void setFieldMandatory(QWidget* field, bool mandatory);

private:
    QHBoxLayout* buildHeader();
    QScrollArea* buildScrollArea();
    QHBoxLayout* buildButtonRow();
    void connectButtons();
    void goOn();
    void markMandatoryFields();
    void clearMarks();
    void saveDraft();
    void showSaveNote();

    QList<QPointer<QWidget>> marked_;

    Shell& shell_;
    WizardPageDescription description_;
    QWidget* body_;
    QScrollArea* scroll_;
    HoverButton* back_;
    HoverButton* help_;
    HoverButton* end_;
    HoverButton* forward_ = nullptr;
    HoverButton* save_ = nullptr;
    QLabel* saveNote_ = nullptr;
    ClickLabel* closeMark_;
    std::unique_ptr<WidgetPageFields> fields_;
    std::unique_ptr<PageRules> rules_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace lemo
