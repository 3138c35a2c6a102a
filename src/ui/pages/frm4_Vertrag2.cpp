#include "ui/pages/frm4_Vertrag2.h"

#include "core/ControlNames.h"
#include "core/rules/Vertrag2Rules.h"
#include "ui/controls/ClickLabel.h"
#include "ui/pages/FormControls.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmHinweis.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace lemo {

namespace {
WizardPageDescription vertrag2Description() {
    WizardPageDescription design;
    design.number = 4;
    design.objectName = QStringLiteral("frm4_Vertrag2");
    design.title = QStringLiteral("Vertragsdaten - Seite 2");
    design.marker = QStringLiteral("4/6");
    design.forwardName = QStringLiteral("cmdWeiter");
    design.forwardPicture = QStringLiteral("weiter");
    design.forwardText = QStringLiteral("&Weiter");
    return design;
}

// Section captions in bold at the body's size: the page is full enough without larger type.
QLabel* heading(QWidget* parent, const QString& name, const QString& text) {
    QLabel* label = makeLabel(parent, name, text);
    label->setWordWrap(false);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A caption that stays on one line (the grid gives it its width).
QLabel* caption(QWidget* parent, const QString& name, const QString& text, QWidget* buddy = nullptr) {
    QLabel* label = makeLabel(parent, name, text, buddy);
    label->setWordWrap(false);
    return label;
}
} // namespace

frm4_Vertrag2::frm4_Vertrag2(Shell& shell) : WizardPage(shell, vertrag2Description()) {
    QWidget* b = body();
    auto* page = new QGridLayout(b);
    page->setContentsMargins(4, 4, 4, 4);
    page->setHorizontalSpacing(16);
    page->setVerticalSpacing(6);
    QList<QWidget*> order;
    // The fields each hint belongs to (F1 opens it there).
    QList<QWidget*> allowances, vacation, others;

    // Probation.
    auto* probeRow = new QHBoxLayout;
    probeRow->addWidget(caption(b, QStringLiteral("Label22"), QStringLiteral("Probezeit")));
    probeRow->addSpacing(8);
    auto* frame = makeFrame(b, QStringLiteral("Frame1"), QStringLiteral("Probezeit:"), Mandatory::Yes);
    auto* options = new QHBoxLayout(frame);
    options->setSpacing(18);
    const QString probeTexts[] = {QStringLiteral("1 Monat"), QStringLiteral("2 Monate"),
                                  QStringLiteral("3 Monate"), QStringLiteral("4 Monate")};
    for (int n = 1; n <= 4; ++n) {
        auto* option = makeOption(frame, control::numbered(control::optprobe, n), probeTexts[n - 1]);
        options->addWidget(option);
        order << option;
    }
    options->addStretch(1);
    probeRow->addWidget(frame, 1);
    page->addLayout(probeRow, 0, 0, 1, 2);

    // Allowance per training year and training hours.
    auto* left = new QGridLayout;
    left->setHorizontalSpacing(6);
    left->setVerticalSpacing(6);
    left->addWidget(
        heading(b, QStringLiteral("Label5"), QStringLiteral("monatl. Ausbildungsvergütung brutto (§ 5) :")),
        0, 0, 1, 4);
    auto* allowanceHint = makeHintPicture(b, QStringLiteral("Image7"),
                                          QStringLiteral("Hinweise zum Feld 'Ausbildungsvergütung'"));
    left->addWidget(allowanceHint, 1, 0, 4, 1, Qt::AlignTop);
    const struct {
        const char* label;
        const char* euro;
        QString text;
    } years[] = {
        {"Label6", "Label23", QStringLiteral("1. Ausbildungsjahr")},
        {"Label9", "Label24", QStringLiteral("2. Ausbildungsjahr")},
        {"Label8", "Label25", QStringLiteral("3. Ausbildungsjahr")},
        {"Label7", "Label26", QStringLiteral("4. Ausbildungsjahr")},
    };
    for (int n = 1; n <= 4; ++n) {
        const auto& year = years[n - 1];
        auto* field = makeTextBox(b, control::txtAJV(n), QStringLiteral("Ausbildungsvergütung ") + year.text,
                                  Mandatory::Yes);
        field->setFixedWidth(80);
        left->addWidget(caption(b, QLatin1String(year.label), year.text, field), n, 1);
        left->addWidget(field, n, 2);
        left->addWidget(caption(b, QLatin1String(year.euro), QStringLiteral("€")), n, 3);
        order << field;
        allowances << field;
    }
    auto* taeglich = makeTextBox(b, control::txttaegl, QStringLiteral("regelmäßige tägl. Ausbildungszeit"),
                                 Mandatory::No, 5);
    auto* woechentlich = makeTextBox(
        b, control::txtwoechentl, QStringLiteral("regelmäßige wöchentl. Ausbildungszeit"), Mandatory::Yes, 5);
    taeglich->setFixedWidth(50);
    woechentlich->setFixedWidth(50);
    left->setRowMinimumHeight(5, 10);
    left->addWidget(
        caption(b, QStringLiteral("Label3"), QStringLiteral("regelmäßige tägl. Ausbildungszeit"), taeglich),
        6, 0, 1, 2);
    left->addWidget(taeglich, 6, 2);
    left->addWidget(caption(b, QStringLiteral("Label1"), QStringLiteral("Std.")), 6, 3);
    left->addWidget(caption(b, QStringLiteral("Label4"),
                            QStringLiteral("regelmäßige wöchentl. Ausbildungszeit"), woechentlich),
                    7, 0, 1, 2);
    left->addWidget(woechentlich, 7, 2);
    left->addWidget(caption(b, QStringLiteral("Label2"), QStringLiteral("Std.")), 7, 3);
    left->setColumnMinimumWidth(0, 22);
    // The year captions take what the long hour captions leave.
    left->setColumnStretch(1, 1);
    left->setRowStretch(8, 1);
    order << taeglich << woechentlich;
    page->addLayout(left, 1, 0);

    // Vacation per calendar year of the training.
    auto* right = new QGridLayout;
    right->setHorizontalSpacing(4);
    right->setVerticalSpacing(6);
    auto* vacationHead = new QHBoxLayout;
    vacationHead->addWidget(heading(b, QStringLiteral("Label12"), QStringLiteral("Urlaubsdauer:")));
    auto* vacationHint =
        makeHintPicture(b, QStringLiteral("Image4"), QStringLiteral("Hinweise zum Feld 'Urlaubsdauer'"));
    vacationHead->addSpacing(6);
    vacationHead->addWidget(vacationHint);
    vacationHead->addStretch(1);
    right->addLayout(vacationHead, 0, 0, 1, 6);
    // Each row reads "im Jahre 2027: 25 Werk- oder 20 Arbeitstage"; the page fills the year.
    const char* werkLabels[] = {"Label10", "Label13", "Label15", "Label17", "Label19"};
    const char* arbeitLabels[] = {"Label11", "Label14", "Label16", "Label18", "Label20"};
    for (int n = 1; n <= 5; ++n) {
        const QString row = QStringLiteral(" (Zeile %1)").arg(n);
        auto* jahr = makeTextBox(b, control::numbered(control::txtuj, n),
                                 QStringLiteral("Urlaub im Jahre") + row, Mandatory::Yes, 4);
        auto* werk = makeTextBox(b, control::numbered(control::txtuw, n),
                                 QStringLiteral("Urlaub Werktage") + row, Mandatory::Yes);
        auto* arbeit = makeTextBox(b, control::numbered(control::txtua, n),
                                   QStringLiteral("Urlaub Arbeitstage") + row, Mandatory::Yes);
        jahr->setReadOnly(true);
        jahr->setFocusPolicy(Qt::NoFocus);
        jahr->setFixedWidth(52);
        werk->setFixedWidth(40);
        arbeit->setFixedWidth(40);
        right->addWidget(caption(b, QStringLiteral("lblJahr%1").arg(n), QStringLiteral("im Jahre"), jahr), n,
                         0);
        right->addWidget(jahr, n, 1);
        right->addWidget(werk, n, 2);
        right->addWidget(caption(b, QLatin1String(werkLabels[n - 1]), QStringLiteral("Werk- oder")), n, 3);
        right->addWidget(arbeit, n, 4);
        right->addWidget(caption(b, QLatin1String(arbeitLabels[n - 1]), QStringLiteral("Arbeitstage")), n, 5);
        order << werk << arbeit;
        vacation << werk << arbeit;
    }
    right->setColumnStretch(6, 1);
    right->setRowStretch(6, 1);
    page->addLayout(right, 1, 1);

    // Other agreements.
    auto* otherHead = new QHBoxLayout;
    otherHead->addWidget(heading(b, QStringLiteral("Label21"), QStringLiteral("sonstige Vereinbarungen:")));
    auto* otherHint = makeHintPicture(b, QStringLiteral("Image5"),
                                      QStringLiteral("Hinweise zum Feld 'sonstige Vereinbarungen'"));
    otherHead->addSpacing(6);
    otherHead->addWidget(otherHint);
    otherHead->addStretch(1);
    page->addLayout(otherHead, 2, 0, 1, 2);
    for (int n = 1; n <= 2; ++n) {
        auto* line = makeTextBox(b, n == 1 ? control::txtSV1 : control::txtSV2,
                                 QStringLiteral("sonstige Vereinbarungen Zeile %1").arg(n));
        page->addWidget(line, 2 + n, 0, 1, 2);
        order << line;
        others << line;
    }
    page->setRowStretch(5, 1);
    page->setColumnStretch(0, 1);
    page->setColumnStretch(1, 1);

    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    const std::pair<ClickLabel*, FieldHint> hints[] = {{vacationHint, FieldHint::Urlaubsdauer},
                                                       {otherHint, FieldHint::SonstigeVereinbarungen},
                                                       {allowanceHint, FieldHint::Ausbildungsverguetung}};
    for (const auto& [picture, hint] : hints)
        connect(picture, &ClickLabel::clicked, this,
                [this, hint = hint] { this->shell().hint().openHint(hint); });
    openHintWithF1(vacationHint, vacation);
    openHintWithF1(otherHint, others);
    openHintWithF1(allowanceHint, allowances);

    installRules(makeVertrag2Rules(rulesContext()));
}

} // namespace lemo
