#include "ui/shell/Look.h"

#include <QApplication>
#include <QFont>

namespace lemo {

void applyLook(QApplication& app) {
    app.setStyle(QStringLiteral("Fusion"));
    QFont font = app.font();
    font.setPointSize(10);
    app.setFont(font);
    app.setStyleSheet(QStringLiteral(R"(
        QWidget { color: #1B2631; }
        lemo--ShellPage, QWidget#body { background: #F7F9FB; }
        QLabel[role="title"] { font-size: 16pt; font-weight: bold; color: #1F4E79; }
        QLabel[role="heading"] { font-size: 12pt; font-weight: bold; color: #1F4E79; }
        QLabel[role="marker"] { font-size: 12pt; color: #5D6D7E; padding-right: 8px; }
        QLabel[role="mandatoryWord"] { color: #C0392B; font-weight: bold; }
        QLabel[role="service"] { color: #C0392B; font-weight: bold; }
        QLineEdit { background: white; border: 1px solid #AEB6BF; border-radius: 3px; padding: 2px 4px; }
        QLineEdit:focus { border: 1px solid #1F4E79; }
        QLineEdit[mandatory="true"] { background: %1; }
        QLineEdit:disabled { background: %2; color: #7B7D7D; }
        QLineEdit:read-only { background: #EEF1F4; }
        QGroupBox { border: 1px solid #AEB6BF; border-radius: 4px; margin-top: 14px; padding: 6px; }
        QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; color: #1F4E79; font-weight: bold; }
        QGroupBox[mandatory="true"] { background: %1; }
    )")
                          .arg(QString::fromLatin1(kMandatoryColour), QString::fromLatin1(kDisabledColour)));
}

} // namespace lemo
