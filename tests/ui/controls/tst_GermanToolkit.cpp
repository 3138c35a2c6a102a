// The toolkit's own windows and menus in German, from the copy of Qt's texts in the program folder.
#include "support/TestSupport.h"

#include "refdata/Paths.h"
#include "refdata/QtTranslations.h"
#include "ui/controls/FileDialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using namespace lemo;

namespace {
// Every visible text of a window: labels, buttons, menu entries (mnemonic marks dropped).
QStringList visibleTexts(const QWidget& window) {
    // Only QLabel and QAbstractButton texts are collected. Removing every '&' makes "&Speichern"
    // compare as "Speichern", though a doubled "&&" loses both marks.
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text().remove(u'&');
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text().remove(u'&');
    return texts;
}
} // namespace

class GermanToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The copy in the (copied) program folder is the one used, ahead of Qt's own folder.
        folders_ = std::make_unique<test::TempFolders>(true);
        // The lookup must resolve to translations/qtbase_de.qm under the temporary program folder,
        // created once for the whole test case and released in cleanupTestCase.
        QCOMPARE(germanQtTranslationsFile(), folders_->program() + "/translations/qtbase_de.qm");
        QVERIFY(installGermanQtTranslations(*qApp));
    }
    void cleanupTestCase() { folders_.reset(); }

    void openDialogSpeaksGerman() {
        QTemporaryDir dir;
        QStringList seen;
        bool found = false;
        // runFileDialog blocks in the dialog's own event loop. This zero-delay timer fires inside
        // that loop, reads the texts of the modal dialog and rejects it so that the call returns.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            found = dialog != nullptr;
            if (!dialog)
                return;
            seen = visibleTexts(*dialog);
            dialog->reject();
        });
        FileDialogRequest request;
        request.initialFolder = dir.path();
        // A rejected dialog yields no file name.
        QCOMPARE(runFileDialog(nullptr, request), std::nullopt);
        // found tells a dialog that never appeared apart from one whose texts are simply missing.
        QVERIFY(found);
        const QString all = seen.join(u'|');
        for (const char* expected : {"Suchen in:", "Dateiname:", "Dateien des Typs:", "Abbrechen", "Öffnen"})
            QVERIFY2(seen.contains(test::s(expected)), qPrintable(test::s(expected) + " not in " + all));
        // The English texts must be absent as well, since a partly translated dialog could show
        // both.
        for (const char* english : {"Look in:", "File name:", "Cancel", "Open"})
            QVERIFY2(!seen.contains(QString::fromLatin1(english)), qPrintable(all));
    }

    void saveDialogSpeaksGerman() {
        QTemporaryDir dir;
        QStringList seen;
        QTimer::singleShot(0, this, [&] {
            // Without a modal file dialog, seen stays empty and both checks below fail.
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                seen = visibleTexts(*dialog);
                dialog->reject();
            }
        });
        FileDialogRequest request;
        request.mode = FileDialogRequest::Mode::Save;
        request.initialFolder = dir.path();
        request.proposedName = QStringLiteral("Vorlage");
        QCOMPARE(runFileDialog(nullptr, request), std::nullopt);
        QVERIFY2(seen.contains(QStringLiteral("Speichern")), qPrintable(seen.join(u'|')));
        QVERIFY2(seen.contains(QStringLiteral("Abbrechen")), qPrintable(seen.join(u'|')));
    }

    void textFieldContextMenuSpeaksGerman() {
        QLineEdit box;
        box.setText(QStringLiteral("Tischlerei"));
        // createStandardContextMenu returns a menu that the caller must delete, hence the
        // unique_ptr.
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QStringList entries;
        // Separators carry no text and are skipped. section() cuts off the shortcut after the tab,
        // so "Kopieren\tCtrl+C" compares as "Kopieren".
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text().remove(u'&').section(u'\t', 0, 0);
        }
        for (const char* expected : {"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren", "Einfügen",
                                     "Löschen", "Alles auswählen"})
            QVERIFY2(entries.contains(test::s(expected)),
                     qPrintable(test::s(expected) + " not in " + entries.join(u'|')));
    }

private:
    std::unique_ptr<test::TempFolders> folders_;
};

QTEST_MAIN(GermanToolkitTest)
#include "tst_GermanToolkit.moc"
