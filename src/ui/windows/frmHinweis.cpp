#include "ui/windows/frmHinweis.h"

#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "ui/controls/RtfReader.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace lemo {

const FieldHintSpec& fieldHintSpec(FieldHint hint) {
    static const FieldHintSpec table[] = {
        {QStringLiteral("Hinweise zum Feld 'gesetzlicher Vertreter'"), QStringLiteral("g_vert.rtf"),
         QStringLiteral("(Fehler 31) Fehler beim Einlesen der Hinweisdatei!\n"
                        "Überprüfen Sie, ob die Datei 'g_vert.rtf' im Programmverzeichnis vorhanden ist.")},
        {QStringLiteral("Hinweise zum Feld 'Verkürzung'"), QStringLiteral("verk.rtf"),
         QStringLiteral("(Fehler 32) Fehler beim Einlesen der Hinweisdatei!")},
        {QStringLiteral("Hinweise zum Feld 'Urlaubsdauer'"), QStringLiteral("urlaub.rtf"),
         QStringLiteral("(Fehler 33) Fehler beim Einlesen der Hinweisdatei!")},
        {QStringLiteral("Hinweise zum Feld 'sonstige Vereinbarungen'"), QStringLiteral("sonst.rtf"),
         QStringLiteral("(Fehler 34) Fehler beim Einlesen der Hinweisdatei!")},
        {QStringLiteral("Hinweise zum Feld 'Ausbildungsvergütung'"), QStringLiteral("averg.rtf"),
         QStringLiteral("(Fehler 35) Fehler beim Einlesen der Hinweisdatei!")},
        {QStringLiteral("Hinweise zum Feld 'Ärztliche Untersuchung'"), QStringLiteral("arzt.rtf"),
         QStringLiteral("(Fehler 36) Fehler beim Einlesen der Hinweisdatei!")},
    };
    return table[static_cast<int>(hint)];
}

void frmHinweis::openHint(FieldHint hint) {
    const FieldHintSpec& entry = fieldHintSpec(hint);
    openHint(entry.title, entry.file, entry.errorText);
}

frmHinweis::frmHinweis(QWidget* parent)
    : SmallWindow(QStringLiteral("Hinweis"), QStringLiteral("Label2"), parent) {
    setObjectName(QStringLiteral("frmHinweis"));
    view_ = new QTextBrowser(this);
    view_->setObjectName(QStringLiteral("RichTextBox1"));
    view_->setReadOnly(true);
    view_->setOpenLinks(false);
    contentLayout()->addWidget(view_);
    resize(480, 380);
}

void frmHinweis::openHint(const QString& title, const QString& fileName, const QString& errorText) {
    if (isVisible())
        hide();
    show();
    raise();
    heading()->setText(title);
    if (!loadRtfFile(*view_->document(), programFile(QStringLiteral("hinweise/") + fileName)))
        showFailure(errorText);
}

} // namespace lemo
