/*
 * Drives real widgets with QtTest's synthetic mouse and key events, as a user would. Each helper
 * checks its preconditions with QVERIFY or QCOMPARE. A failed check records the failure and
 * returns from the helper, not from the calling test. Completion helpers read the line edit's
 * completer popup, which must already be visible. writeScreenshot checks that something was
 * actually painted before it saves both a normal image and a double-resolution one.
 */
#include "support/Gui.h"

#include "ui/controls/ClickLabel.h"
#include "ui/controls/HoverButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QLineEdit>
#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace lemo::test {

void press(HoverButton* button) {
    QVERIFY(button);
    // A disabled button would ignore the click; failing here names the button instead of letting
    // the test go on as if it had been pressed.
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void press(ClickLabel* label) {
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
}

void press(QAbstractButton* button) {
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void type(QWidget* widget, const QString& text) {
    QVERIFY(widget);
    widget->setFocus(Qt::TabFocusReason);
    for (const QChar c : text) {
        // Printable ASCII goes through keyClick, which maps the character to a key code. Any other
        // character, such as an umlaut, is sent as Key_unknown carrying the character as its text,
        // which a text box inserts.
        if (c.unicode() < 128 && c.isPrint())
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void retype(QWidget* widget, const QString& text) {
    QVERIFY(widget);
    widget->setFocus(Qt::TabFocusReason);
    // Ctrl+A then Delete empties the box, so an empty text leaves it empty.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    type(widget, text);
}

void leave(QWidget* widget) {
    QVERIFY(widget);
    // A real focus change needs an active window; send the event the widget would get.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(widget, &out);
    // The focus is cleared after the event, so the widget is left without focus just as after a
    // real Tab.
    widget->clearFocus();
}

QStringList offeredNames(QLineEdit* box) {
    QStringList names;
    // A null box or a box without a completer has no popup, and gives an empty list.
    QAbstractItemView* view = box && box->completer() ? box->completer()->popup() : nullptr;
    if (!view || !view->isVisible())
        return names;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        names << view->model()->index(row, 0).data().toString();
    return names;
}

void choose(QLineEdit* box, const QString& name) {
    QVERIFY(box && box->completer());
    QAbstractItemView* view = box->completer()->popup();
    QVERIFY2(view->isVisible(), qPrintable(box->objectName()));
    const QModelIndexList found =
        view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(name));
    // As with the keyboard: down to the name, then Enter.
    for (int row = 0; row <= found.first().row(); ++row)
        QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentIndex(), found.first());
    QTest::keyClick(view, Qt::Key_Return);
}

void settleLayouts() {
    // Only layout requests are delivered here; other posted events stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

QString writeScreenshot(QWidget& widget, const QString& name) {
    const QString folder = QStringLiteral(LEMO_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    // Pending paint and layout events run first, so the grab shows the current state.
    QApplication::processEvents();
    const QImage image = widget.grab().toImage();
    // A blank grab means nothing was painted (no fonts, no style).
    QSet<QRgb> colours;
    // Samples every fourth pixel in each direction; 8 or fewer distinct colours counts as nothing
    // painted.
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    if (colours.size() <= 8)
        return name + u" looks empty"_s;
    if (!image.save(folder + u'/' + name + u".png"_s))
        return name + u".png not written"_s;
    // The same window on a screen at 200 %: text and pictures drawn at twice the pixels.
    QPixmap doubled(widget.size() * 2);
    doubled.setDevicePixelRatio(2);
    // The pixmap's initial contents are undefined, so it is filled before the widget renders over
    // it.
    doubled.fill(Qt::white);
    widget.render(&doubled);
    if (!doubled.save(folder + u'/' + name + u"@2x.png"_s))
        return name + u"@2x.png not written"_s;
    // An empty string signals that both images were written.
    return {};
}

} // namespace lemo::test
