/*
 * Sets the whole application's appearance and measures colour contrast. applyLook() chooses the
 * Fusion style, a 10-point font, a palette and one style sheet filled from the colour constants.
 * contrastRatio() compares two colours through their relative luminance.
 */
#include "ui/shell/Look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace lemo {

namespace {
// Each channel from 0 to 1 is linearised, small values by a straight division and larger ones by
// the power curve, then weighted with green counting most. White gives 1 and black gives 0.
double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// Turns a colour constant into the QString that QColor and the style sheet take.
QString c(const char* name) {
    return QString::fromLatin1(name);
}
} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 added to both keeps black from dividing by zero. Black against white gives (1 +
    // 0.05) / (0 + 0.05) = 21, equal colours give 1, and swapping a and b changes nothing.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The palette covers what the style sheet does not set: placeholder, selection and disabled text.
// The style sheet then styles widgets by class, object name and the properties role, awaiting and
// invalid.
void applyLook(QApplication& app) {
    using namespace colour;
    app.setStyle(QStringLiteral("Fusion"));
    QFont font = app.font();
    font.setPointSize(10);
    app.setFont(font);
    QPalette palette = app.palette();
    palette.setColor(QPalette::PlaceholderText, QColor(c(kMutedText)));
    palette.setColor(QPalette::WindowText, QColor(c(kText)));
    palette.setColor(QPalette::Text, QColor(c(kText)));
    palette.setColor(QPalette::Highlight, QColor(c(kFocusFrame)));
    palette.setColor(QPalette::HighlightedText, QColor(c(kField)));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(c(kDisabledText)));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(c(kDisabledText)));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(c(kDisabledText)));
    app.setPalette(palette);
    // Text boxes keep their size when the frame grows from 1 to 2 pixels: the padding gives way.
    app.setStyleSheet(QStringLiteral(R"(
        QWidget { color: %3; }
        lemo--ShellPage, QWidget#body { background: %1; }
        QLabel[role="title"] { font-size: 16pt; font-weight: bold; color: %4; }
        QLabel[role="heading"] { font-size: 12pt; font-weight: bold; color: %4; }
        QLabel[role="marker"] { font-size: 12pt; color: %5; padding-right: 8px; }
        QLabel[role="mandatoryNote"] { color: %3; }
        QLabel[role="mandatoryWord"] { color: %10; font-weight: bold; }
        QLabel[role="service"] { color: %10; font-weight: bold; }
        QLineEdit { background: %2; border: 1px solid %6; border-radius: 3px; padding: 3px 5px; }
        QLineEdit[awaiting="true"] { background: %8; border: 2px dashed %9; padding: 2px 4px; }
        QLineEdit[invalid="true"] { background: %11; border: 2px solid %12; padding: 2px 4px; }
        QLineEdit:focus { border: 2px solid %7; padding: 2px 4px; }
        QLineEdit:disabled { background: %13; color: %14; }
        QLineEdit:read-only { background: %15; }
        QGroupBox { border: 1px solid %6; border-radius: 4px; margin-top: 14px; padding: 6px; }
        QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; color: %4; font-weight: bold; }
        QGroupBox[awaiting="true"] { background: %8; border: 2px dashed %9; }
        QGroupBox[invalid="true"] { background: %11; border: 2px solid %12; }
        QRadioButton, QCheckBox { border: 2px solid transparent; border-radius: 3px; padding: 1px 3px; }
        QRadioButton:focus, QCheckBox:focus { border: 2px solid %7; }
        QListWidget[role="errorList"]::item { padding: 3px; }
        QListWidget[role="errorList"]::item:selected { background: %7; color: %2; }
        QCalendarWidget QAbstractItemView { background: %2; color: %3; selection-background-color: %7; selection-color: %2; }
        QCalendarWidget QAbstractItemView:disabled { color: %5; }
        QCalendarWidget QWidget#qt_calendar_navigationbar { background: %7; }
        QCalendarWidget QToolButton { color: %2; background: %7; }
        QCalendarWidget QToolButton:focus { border: 2px solid %2; }
    )")
                          .arg(c(kWindow), c(kField), c(kText), c(kTitle), c(kMutedText), c(kFieldBorder),
                               c(kFocusFrame), c(kMandatoryFill), c(kMandatoryFrame))
                          .arg(c(kWarningText), c(kInvalidFill), c(kInvalidFrame), c(kDisabledFill),
                               c(kDisabledText), c(kReadOnlyFill)));
}

} // namespace lemo
