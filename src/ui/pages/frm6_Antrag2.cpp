#include "ui/pages/frm6_Antrag2.h"

#include "core/ContractFile.h"
#include "core/ContractRecord.h"
#include "core/ControlNames.h"
#include "core/RecordTransfer.h"
#include "core/rules/Antrag2Rules.h"
#include "refdata/Paths.h"
#include "refdata/TextUtils.h"
#include "ui/controls/FileDialog.h"
#include "ui/controls/MatchCompleter.h"
#include "ui/pages/FormControls.h"
#include "ui/shell/Shell.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lemo {

namespace {
// Check boxes and option buttons cannot wrap their text, and several captions here run over
// two or three lines: the button carries no text and this label beside it acts for it.
class Caption : public QLabel {
public:
    Caption(QWidget* parent, QAbstractButton* button, const QString& text)
        : QLabel(text, parent), button_(button) {
        setObjectName(QStringLiteral("lbl") + button->objectName().mid(3));
        setWordWrap(true);
        setBuddy(button);
        setCursor(Qt::PointingHandCursor);
        button->setAccessibleName(text);
        // A disabled choice reads as one.
        button->installEventFilter(this);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            button_->click();
        QLabel::mouseReleaseEvent(event);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == button_ && event->type() == QEvent::EnabledChange)
            setEnabled(button_->isEnabled());
        return QLabel::eventFilter(watched, event);
    }

private:
    QAbstractButton* button_;
};

// A button with its wrapped caption in the next row of grid. extra goes to the right of the
// caption when it is a note, and below the caption, as wide as it, when it is a text box.
void addChoice(QGridLayout* grid, QAbstractButton* button, const QString& text, QWidget* extra = nullptr) {
    const int row = nextRow(grid);
    grid->addWidget(button, row, 0, Qt::AlignTop);
    auto* caption = new Caption(button->parentWidget(), button, text);
    if (!extra) {
        grid->addWidget(caption, row, 1, 1, 2);
    } else if (qobject_cast<QLabel*>(extra)) {
        auto* line = new QHBoxLayout;
        line->addWidget(caption, 1);
        line->addWidget(extra, 0, Qt::AlignTop);
        grid->addLayout(line, row, 1, 1, 2);
    } else {
        grid->addWidget(caption, row, 1, 1, 2);
        grid->addWidget(extra, row + 1, 1, 1, 2);
    }
}

QGroupBox* makeGroup(QWidget* parent, const QString& name, const QString& title) {
    QGroupBox* frame = makeFrame(parent, name, title, Mandatory::Yes);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(8, 2, 8, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    grid->setColumnStretch(1, 1);
    return frame;
}

// The second part of a group's heading, "(Mehrfachnennungen möglich)" and the like.
QLabel* makeNote(QGroupBox* frame, const QString& note) {
    frame->setAccessibleName(frame->title() + u' ' + note);
    QLabel* label = makeLabel(frame, frame->objectName() + QStringLiteral("Zusatz"), note);
    label->setWordWrap(false);
    label->setProperty("role", QStringLiteral("note"));
    return label;
}

QGridLayout* grid(QGroupBox* frame) {
    return static_cast<QGridLayout*>(frame->layout());
}

QCheckBox* box(QWidget* parent, const QString& name) {
    return makeCheckBox(parent, name, QString());
}

QRadioButton* option(QWidget* parent, const QString& name) {
    return makeOption(parent, name, QString());
}
} // namespace

frm6_Antrag2::frm6_Antrag2(Shell& shell)
    : WizardPage(shell, WizardPageDescription{6, QStringLiteral("frm6_Antrag2"),
                                              QStringLiteral("Antragsdaten - Seite 2"), QStringLiteral("6/6"),
                                              QStringLiteral("cmdVertragErst"), QStringLiteral("speichern"),
                                              QStringLiteral("Vertrag &speichern")}) {
    QWidget* b = body();
    auto* columns = new QHBoxLayout(b);
    columns->setContentsMargins(0, 0, 6, 0);
    columns->setSpacing(10);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->setSpacing(6);
    right->setSpacing(6);
    // The right column holds the longer texts.
    columns->addLayout(left, 9);
    columns->addLayout(right, 11);

    QList<QWidget*> order;

    // School-leaving qualification.
    QGroupBox* Frame3 =
        makeGroup(b, QStringLiteral("Frame3"), QStringLiteral("Höchster allgemeinbildender Schulabschluss"));
    QGridLayout* sg = grid(Frame3);
    const QString schools[] = {
        QStringLiteral("ohne Schulabschluss"),
        QStringLiteral("Hauptschulabschluss"),
        QStringLiteral("Realschulabschluss oder vergleichbarer Abschluss (\"Mittlerer Bildungsabschluss\")"),
        QStringLiteral("Fachhochschul-/Hochschulreife (Abitur/Fachabitur)"),
        QStringLiteral(
            "Sonstiger bzw. im Ausland erworbener Abschluss, der den o.g. Abschlüssen nicht zuzuordnen "
            "ist"),
    };
    for (int i = 0; i < 5; ++i) {
        QRadioButton* o = option(Frame3, control::numbered(control::optSch, i + 1));
        addChoice(sg, o, schools[i]);
        order << o;
    }
    QLineEdit* txtAKlasse = makeTextBox(Frame3, control::txtAKlasse, QStringLiteral("Abgangsklasse"));
    txtAKlasse->setFixedWidth(80);
    auto* klasse = new QHBoxLayout;
    klasse->addWidget(
        makeLabel(Frame3, QStringLiteral("lblAKlasse"), QStringLiteral("Abgangsklasse"), txtAKlasse));
    klasse->addWidget(txtAKlasse);
    klasse->addStretch(1);
    sg->addLayout(klasse, nextRow(sg), 1, 1, 2);
    order << txtAKlasse;
    left->addWidget(Frame3);

    // Pre-vocational measures.
    QGroupBox* measures = makeGroup(b, QStringLiteral("fraBerufsvorbereitung"),
                                    QStringLiteral("Berufsvorbereitung, berufl. Grundbildung"));
    QLabel* measuresNote = makeNote(measures, QStringLiteral("(Mehrfachnennungen möglich)"));
    QGridLayout* mg = grid(measures);
    const QString measureTexts[] = {
        QStringLiteral("keine Teilnahme"),
        QStringLiteral(
            "betriebl. Qualifizierungsmaßnahme (mind. 6 Monate z.B. EQJ, Qualifizierungsbausteine)"),
        QStringLiteral("Berufsvorbereitungsmaßnahme nach SGB III (Maßnahme der Bundesagentur für Arbeit)"),
        QStringLiteral("schulisches Berufsvorbereitungsjahr (BVJ) (Zeugnis beifügen)"),
        QStringLiteral("schulisches Berufsgrundbildungsjahr (BGJ) (Zeugnis beifügen)"),
        QStringLiteral("Berufsfachschule ohne voll qualifizierenden Berufsabschluss"),
        QStringLiteral("sonstige berufliche Schule (z.B. Handelsschule, Fachoberschule)"),
    };
    for (int i = 0; i < 7; ++i) {
        QCheckBox* c = box(measures, control::numbered(control::chkBV, i + 1));
        addChoice(mg, c, measureTexts[i], i == 0 ? measuresNote : nullptr);
        order << c;
    }
    right->addWidget(measures);

    // Previous training.
    QGroupBox* previous =
        makeGroup(b, QStringLiteral("fraVorausbildung"), QStringLiteral("Vorausgegangene Berufsausbildung"));
    QGridLayout* pg = grid(previous);
    QCheckBox* chkVorBA1 = box(previous, control::numbered(control::chkVorBA, 1));
    addChoice(pg, chkVorBA1, QStringLiteral("keine"),
              makeNote(previous, QStringLiteral("(Mehrfachnennungen möglich)")));
    order << chkVorBA1;
    struct Previous {
        int box;
        const char* text;
        QString asWhat;
    };
    const Previous previousItems[] = {
        {2, "abgeschlossene betriebliche Berufsausbildung als", control::txtAbgschlBAb},
        {3, "abgebrochene betriebliche Berufsausbildung als", control::txtAbgebrBAb},
        {4, "abgeschlossene Berufsausbildung in schulischer Form mit Abschluss als", control::txtAbgschlBAs},
    };
    for (const Previous& p : previousItems) {
        QCheckBox* c = box(previous, control::numbered(control::chkVorBA, p.box));
        const QString text = QString::fromUtf8(p.text);
        QLineEdit* asWhat = makeTextBox(previous, p.asWhat, text, Mandatory::Yes);
        // Showing and hiding the box must not make the rows below jump.
        QSizePolicy policy = asWhat->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        asWhat->setSizePolicy(policy);
        addChoice(pg, c, text, asWhat);
        offerOccupations(asWhat);
        order << c << asWhat;
    }
    left->addWidget(previous);

    // Training year of entry.
    auto* entry = new QHBoxLayout;
    entry->setContentsMargins(4, 4, 0, 0);
    QLineEdit* txtAJ =
        makeTextBox(b, control::txtAJ, QStringLiteral("Eintritt ins Ausbildungsjahr"), Mandatory::Yes);
    txtAJ->setFixedWidth(32);
    txtAJ->setAlignment(Qt::AlignCenter);
    entry->addWidget(makeLabel(b, QStringLiteral("lblAJ"), QStringLiteral("Eintritt ins"), txtAJ));
    entry->addWidget(txtAJ);
    entry->addWidget(makeLabel(b, QStringLiteral("lblAJ2"), QStringLiteral(". Ausbildungsjahr")));
    entry->addStretch(1);
    left->addLayout(entry);
    left->addStretch(1);
    order << txtAJ;

    // Public funding.
    QGroupBox* Frame4 = makeGroup(b, QStringLiteral("Frame4"),
                                  QStringLiteral("Öffentliche Förderung des Ausbildungsverhältnisses"));
    QGridLayout* fg = grid(Frame4);
    fg->addWidget(makeNote(Frame4, QStringLiteral("(monatlich, regelmäßig, > 50 % der Kosten)")), 0, 0, 1, 3);
    QRadioButton* optOeffFoeN = option(Frame4, control::optOeffFoeN);
    addChoice(fg, optOeffFoeN, QStringLiteral("keine, da überwiegend betriebliche Finanzierung"));
    QRadioButton* optOeffFoeJ = option(Frame4, control::optOeffFoeJ);
    addChoice(fg, optOeffFoeJ, QStringLiteral("ja, und zwar durch:"));
    order << optOeffFoeN << optOeffFoeJ;
    const QString fundingTexts[] = {
        QStringLiteral("Sonderprogramme des/der Bundes/Landes/Kommunen"),
        QStringLiteral(
            "außerbetriebliche Berufsausbildung nach SGB III, § 241 (2) (i.d.R. von der Bundesagnetur "
            "für Arbeit geförderte Maßnahmen)"),
        QStringLiteral(
            "außerbetriebliche Berufsausbildung für behinderte Menschen bzw. Reha nach SGB III, § 100 "
            "Nr. 5"),
    };
    // The funding bodies belong to "ja": indented under it.
    auto* bodies = new QGridLayout;
    bodies->setContentsMargins(0, 0, 0, 0);
    bodies->setHorizontalSpacing(4);
    bodies->setVerticalSpacing(1);
    bodies->setColumnStretch(1, 1);
    for (int i = 0; i < 3; ++i) {
        QCheckBox* c = box(Frame4, control::numbered(control::chkOeffFoe, i + 1));
        addChoice(bodies, c, fundingTexts[i]);
        order << c;
    }
    fg->addLayout(bodies, nextRow(fg), 1, 1, 2);
    right->addWidget(Frame4);
    right->addStretch(1);

    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));

    installRules(makeAntrag2Rules(rulesContext()));
}

void frm6_Antrag2::proceed() {
    ContractRecord& record = shell().contract();
    inVarSpeichern(shell().fields(), record);

    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.overwritePrompt = true;
    request.initialFolder = datenPfad() + QStringLiteral("/vertrag");
    request.proposedName = safeFileName(SoZeEntf(record.AzubiDaten.at(0)) + u'-' + record.AzubiDaten.at(5) +
                                        QStringLiteral(".lemo"));
    const std::optional<QString> path = runFileDialog(this, request);
    if (!path || path->isEmpty())
        return;
    // A failed save has shown its message; the closing page would claim a saved contract.
    if (!VertragSpeichern(record, *path))
        return;
    shell().showPage(PageId::Ende);
}

} // namespace lemo
