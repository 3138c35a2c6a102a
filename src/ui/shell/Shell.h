#pragma once
// The program's one main window and what all windows share: showing a page (the wizard swaps
// pages in the main window; each keeps its values while hidden), the error, hint, help and
// law hint windows, the page number of the last end button and the exit routine.
#include "core/ContractRecord.h"
#include "ui/controls/WidgetFields.h"

#include <functional>
#include <map>
#include <optional>
#include <QObject>
#include <QPointer>

namespace lemo {

class ShellPage;
class MainWindow;
class frmMeld1;
class frmHinweis;
class frmHilfe;
class frmGesetzHinweise;

enum class PageId { Main, Betrieb, Azubi, Vertrag1, Vertrag2, Antrag1, Antrag2, Ende };

// Input page number 1..6 of a page, 0 for the main menu and the closing page.
int pageNumber(PageId id);
PageId inputPage(int number);

class Shell : public QObject {
    Q_OBJECT
public:
    Shell();
    ~Shell() override;

    MainWindow& window() const;
    frmMeld1& errors() const;
    frmHinweis& hint() const;
    frmHilfe& help() const;
    frmGesetzHinweise& lawHints() const;
    // The input pages' fields; builds the pages first if they are not built yet.
    WidgetWizardFields& fields();
    // The contract the pages save and the main menu loads.
    ContractRecord& contract() { return contract_; }
    // The contract file whose content the pages show since it was loaded; empty once they are
    // cleared.
    QString loadedContract;
    // Empties every input page (the record is written afresh when the pages are saved): what a
    // new contract starts from.
    void clearContract();

    // The contract as the pages show it: the record with the pages' values written over it.
    ContractRecord currentInput();
    // True when the pages hold input that differs from what was last loaded, saved or cleared.
    bool hasUnsavedInput();
    // What the pages hold now counts as saved, as after loading a contract; no save note.
    void markInputSaved();

    // A draft holds the pages as they stand, checked or not; a complete contract passed every
    // page's checks. The file's additions say which (Status=Entwurf / Status=vollständig); a
    // draft save of unchanged input keeps the state.
    enum class SaveKind { Draft, Complete };
    static const QString kStatusKey;
    // Writes the pages as the contract. A draft goes to the contract's own file (the one loaded
    // or saved last) or, without one, to a file chosen in a save dialog in vertrag/; a complete
    // contract always asks where. False when the dialog was cancelled or writing failed (which
    // has said so); on success the pages count as saved and contractSaved is emitted.
    bool saveContract(SaveKind kind, QWidget* dialogParent);
    // "Gespeichert als Entwurf: name.lemo (14:05 Uhr)" after the last save; empty before it.
    QString saveNote() const { return saveNote_; }

    void addPage(PageId id, ShellPage* page);
    // The pages that build is to add, built when one of them or their fields are first needed
    // (or by buildPages()), so the main menu shows without waiting for them.
    void setPageBuilder(std::function<void()> build);
    // Runs the page builder now, if it has not run yet.
    void buildPages();
    bool pagesBuilt() const { return !pageBuilder_; }
    // The page, built first if it is one the page builder adds.
    ShellPage* page(PageId id);
    PageId currentPage() const { return current_; }
    // Shows the page in the main window and runs its "becomes active" behaviour.
    void showPage(PageId id);
    void showHelp();

    int BeendenSeite = 0;
    // An input page's end button: remembers the page, then UnloadForms.
    void endFromPage(int number);
    // With unsaved input asks "Speichern" / "Verwerfen" / "Abbrechen" first: Speichern ends
    // only when the draft was written. Closes every window and ends the program. False when the
    // program goes on.
    bool UnloadForms();
    bool ended() const { return ended_; }

    // Filled in by the online update: 0 = silent start-up check, 1 = the update button.
    std::function<void(int flag)> updateCheck;
    // Filled in by the print-out: write the finished contract, open it and say where it is.
    std::function<void()> printOut;

signals:
    // Every window is closed; the event loop should end.
    void programEnded();
    // showPage moved from one page to another (or showed the same again), after the activation.
    void pageChanged(PageId from, PageId to);
    // The pages were written to path (a draft or a complete contract).
    void contractSaved(const QString& path);

private:
    void runActivation();
    void takeInputBaseline();

    std::unique_ptr<MainWindow> window_;
    // The windows are made when first shown.
    mutable std::unique_ptr<frmMeld1> errors_;
    mutable std::unique_ptr<frmHinweis> hint_;
    mutable std::unique_ptr<frmHilfe> help_;
    mutable std::unique_ptr<frmGesetzHinweise> lawHints_;
    std::map<PageId, QPointer<ShellPage>> pages_;
    std::function<void()> pageBuilder_;
    PageId current_ = PageId::Main;
    WidgetWizardFields fields_;
    ContractRecord contract_;
    // The pages' input as last loaded, saved or cleared; unset until the pages are built.
    std::optional<QStringList> savedInput_;
    QString saveNote_;
    bool ended_ = false;
};

} // namespace lemo
