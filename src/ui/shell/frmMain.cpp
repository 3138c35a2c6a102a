/*
 * Builds the main menu page: a close mark, the logo, a service label, a label naming the loaded
 * contract, six picture buttons in two columns of three, the contract list and the version line.
 * Loading goes through loadContract, reached from the load button's file dialog or from the list.
 * It reads the file into the shell's record, copies that onto the input pages and marks them
 * saved. The print button appears only after a successful load and is hidden again by activated()
 * or once printing has run. Starting a new contract while one is loaded first asks whether to
 * empty the pages.
 */
#include "ui/shell/frmMain.h"

#include "core/ContractFile.h"
#include "core/ControlNames.h"
#include "core/RecordTransfer.h"
#include "print/ContractPdf.h"
#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "refdata/Settings.h"
#include "ui/controls/ClickLabel.h"
#include "ui/controls/FileDialog.h"
#include "ui/controls/HoverButton.h"
#include "ui/controls/ProgramPicture.h"
#include "ui/shell/ContractListPanel.h"
#include "ui/shell/Shell.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lemo {

frmMain::frmMain(Shell& shell) : shell_(shell) {
    setObjectName(QStringLiteral("frmMain"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 10, 10, 14);

    auto* top = new QHBoxLayout;
    top->addStretch(1);
    lblEndX_ = new ClickLabel(this);
    lblEndX_->setObjectName(QStringLiteral("lblEndX"));
    lblEndX_->setPictureOrText(QStringLiteral("gfx/schliessen.png"), QStringLiteral("×"));
    lblEndX_->setAccessibleName(QStringLiteral("Programm beenden"));
    lblEndX_->setToolTip(QStringLiteral("Programm beenden"));
    top->addWidget(lblEndX_);
    outer->addLayout(top);

    Image2_ = new QLabel(this);
    Image2_->setObjectName(QStringLiteral("Image2"));
    Image2_->setAlignment(Qt::AlignCenter);
    Image2_->setAccessibleName(QStringLiteral("LEMO"));
    outer->addWidget(Image2_);

    lblintern_ = new QLabel(QStringLiteral("! KH Service-Version - nur für interne Zwecke !"), this);
    lblintern_->setObjectName(QStringLiteral("lblintern"));
    lblintern_->setProperty("role", QStringLiteral("service"));
    lblintern_->setAlignment(Qt::AlignCenter);
    // Stays hidden until showInstallation finds a service version.
    lblintern_->hide();
    outer->addWidget(lblintern_);
    lblGeladen_ = new QLabel(this);
    lblGeladen_->setObjectName(QStringLiteral("lblGeladen"));
    lblGeladen_->setAlignment(Qt::AlignCenter);
    lblGeladen_->setWordWrap(true);
    lblGeladen_->setTextFormat(Qt::PlainText);
    // Stays hidden until showLoadedContract has a loaded contract to name.
    lblGeladen_->hide();
    outer->addWidget(lblGeladen_);
    outer->addStretch(1);

    struct Entry {
        const char* name;
        const char* picture;
        const char* text;
    };
    // button() later finds these buttons by the names given here, so each name must stay unique
    // among the page's children.
    const Entry entries[] = {
        {"cmdStart", "start", "&Neuer Vertrag"},
        {"cmdVertLaden", "laden", "Vertrag &laden"},
        {"cmdVertErst", "drucken", "Vertrag &drucken"},
        {"cmdAktualisieren", "aktualisieren", "&Aktualisieren"},
        {"cmdHilfe", "hilfe", "&Hilfe"},
        {"cmdBeenden", "beenden", "&Beenden"},
    };
    // Contract actions left, program actions right; a hidden button closes its gap.
    auto* columns = new QHBoxLayout;
    columns->addStretch(1);
    QVBoxLayout* column = nullptr;
    int index = 0;
    for (const Entry& e : entries) {
        // Every third entry opens a new column: index 0 starts the left one, and index 3 starts
        // the right one after a 40-pixel gap. Each column is closed below by a stretch, so its
        // buttons stay at the top.
        if (index % 3 == 0) {
            if (column)
                column->addStretch(1);
            column = new QVBoxLayout;
            column->setSpacing(12);
            if (index)
                columns->addSpacing(40);
            columns->addLayout(column);
        }
        column->addWidget(makePictureButton(this, QString::fromLatin1(e.name), QString::fromLatin1(e.picture),
                                            QString::fromUtf8(e.text)));
        ++index;
    }
    // Closes the last column; entries is not empty, so column is set by now.
    column->addStretch(1);
    columns->addStretch(1);
    outer->addLayout(columns);
    outer->addSpacing(8);
    list_ = new ContractListPanel(this);
    // A contract picked in the list loads exactly as one chosen in the load dialog.
    list_->open = [this](const QString& path) { loadContract(path); };
    // Stretch factor 3 against the stretch of 1 above the buttons, so the list takes most of the
    // spare height.
    outer->addWidget(list_, 3);

    lblVersion_ = new QLabel(this);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setAlignment(Qt::AlignRight);
    outer->addWidget(lblVersion_);

    // Kept as a member because activated, loadContract and the print click all show or hide it.
    cmdVertErst_ = button(QStringLiteral("cmdVertErst"));
    connect(button(QStringLiteral("cmdStart")), &HoverButton::clicked, this, &frmMain::cmdStart_Click);
    connect(button(QStringLiteral("cmdVertLaden")), &HoverButton::clicked, this,
            &frmMain::cmdVertLaden_Click);
    connect(cmdVertErst_, &HoverButton::clicked, this, &frmMain::cmdVertErst_Click);
    connect(button(QStringLiteral("cmdAktualisieren")), &HoverButton::clicked, this, [this] {
        // updateCheck is filled in from outside and may be unset; 1 marks a check asked for by the
        // button.
        if (shell_.updateCheck)
            shell_.updateCheck(1);
    });
    connect(button(QStringLiteral("cmdHilfe")), &HoverButton::clicked, this, [this] { shell_.showHelp(); });
    // Both ending controls go through UnloadForms, which may ask to save and can leave the program
    // running.
    connect(button(QStringLiteral("cmdBeenden")), &HoverButton::clicked, this,
            [this] { shell_.UnloadForms(); });
    connect(lblEndX_, &ClickLabel::clicked, this, [this] { shell_.UnloadForms(); });
    // A contract saved outside vertrag/ stays in the list.
    connect(&shell_, &Shell::contractSaved, this, [this](const QString& path) { rememberOutside(path); });
    // Nothing is loaded at construction, so there is nothing to print yet.
    cmdVertErst_->hide();
}

HoverButton* frmMain::button(const QString& name) const {
    return findChild<HoverButton*>(name);
}

void frmMain::showInstallation() {
    // pictureVariant picks the logo file; when that picture is missing, the label shows the name,
    // styled through its role property.
    const QPixmap logo =
        programPicture(QStringLiteral("gfx/logo-") + settings().pictureVariant + QStringLiteral(".jpg"));
    if (logo.isNull()) {
        Image2_->setText(QStringLiteral("LEMO"));
        Image2_->setProperty("role", QStringLiteral("title"));
    } else {
        Image2_->setPixmap(logo);
    }
    lblVersion_->setText(versionText());
    lblintern_->setVisible(settings().serviceVersion());
}

void frmMain::activated() {
    // The print button is offered only directly after a load; coming back to the menu withdraws
    // it.
    cmdVertErst_->hide();
    showLoadedContract();
    list_->refresh();
}

void frmMain::rememberOutside(const QString& path) {
    // Both sides are absolute, so a path written relative to the working folder still compares
    // equal when it lies in vertrag/. Only the file's own folder is compared, so a file in a
    // subfolder of vertrag/ counts as outside.
    const QString folder = QFileInfo(datenPfad() + QStringLiteral("/vertrag")).absoluteFilePath();
    if (QFileInfo(path).absolutePath() != folder)
        rememberContract(ContractListPanel::recentListFile(), path);
}

void frmMain::showLoadedContract() {
    if (shell_.loadedContract.isEmpty()) {
        lblGeladen_->hide();
        return;
    }
    // The names come from the pages, not the record, so edits made since loading show here as
    // well.
    WidgetWizardFields& f = shell_.fields();
    // With only a first name filled in, the join adds a trailing space and trimmed removes it.
    // Empty parts are left out, so a contract with no names and no trade shows just its file name.
    const QString apprentice =
        QStringList{f.page(2).text(control::txtAzubiVorname), f.page(2).text(control::txtAzubiName)}
            .join(u' ')
            .trimmed();
    QStringList parts;
    for (const QString& part : {apprentice, f.page(3).text(control::txtV1Ausb)})
        if (!part.isEmpty())
            parts.append(part);
    parts.append(QFileInfo(shell_.loadedContract).fileName());
    lblGeladen_->setText(QStringLiteral("Geladener Vertrag: ") + parts.join(QStringLiteral(" – ")));
    lblGeladen_->show();
}

void frmMain::cmdStart_Click() {
    if (!shell_.loadedContract.isEmpty()) {
        enum { Empty, Loaded, Cancel };
        // Return picks Loaded and keeps the loaded input; Escape cancels without touching
        // anything.
        const int answer = askChoice(
            {QStringLiteral("Neuer Vertrag"),
             lblGeladen_->text() +
                 QStringLiteral("\n\nMit einem leeren Vertrag beginnen oder den geladenen Vertrag weiter "
                                "bearbeiten?"),
             {QStringLiteral("Leerer Vertrag"), QStringLiteral("Geladenen bearbeiten"),
              QStringLiteral("Abbrechen")},
             Loaded,
             Cancel});
        if (answer == Cancel)
            return;
        // clearContract also empties loadedContract, so the label is hidden the next time the menu
        // is activated.
        if (answer == Empty)
            shell_.clearContract();
    }
    shell_.showPage(PageId::Betrieb);
}

void frmMain::cmdVertLaden_Click() {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.initialFolder = datenPfad() + QStringLiteral("/vertrag");
    // A finished PDF carries its contract, so one received by e-mail opens as well.
    request.filter = QStringLiteral("LEMO-Verträge (*.lemo *.pdf)|*.lemo *.pdf");
    const std::optional<QString> path = runFileDialog(this, request);
    if (path)
        loadContract(*path);
}

void frmMain::loadContract(const QString& path) {
    // A wait cursor shows while the file is read; it is restored before either outcome is handled.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool loaded = print::loadContractFile(path, shell_.contract());
    QApplication::restoreOverrideCursor();
    // A failed load has said why. The pages keep what they showed rather than half a file, and
    // printing is not offered: it would print whatever happens to be in the record.
    if (loaded) {
        // The order matters. The pages are filled from the record first, and only then does
        // markInputSaved take them as the baseline, so the loaded values do not count as unsaved
        // input. loadedContract is set before showLoadedContract, which hides the label while the
        // path is empty.
        auslesen(shell_.contract(), shell_.fields());
        shell_.loadedContract = path;
        shell_.markInputSaved();
        showLoadedContract();
        rememberOutside(path);
    }
    // The print button shows after a successful load and is hidden after a failed one.
    cmdVertErst_->setVisible(loaded);
}

void frmMain::cmdVertErst_Click() {
    // printOut is filled in from outside; without it, the click only hides the button.
    if (shell_.printOut)
        shell_.printOut();
    cmdVertErst_->hide();
    // The print button is gone: the focus goes to loading the next contract, not on to "Beenden".
    button(QStringLiteral("cmdVertLaden"))->setFocus(Qt::OtherFocusReason);
}

} // namespace lemo
