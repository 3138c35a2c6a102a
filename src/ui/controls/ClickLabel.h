#pragma once
// A label that acts on a click: the windows' small close marks in the top-right corner and
// the pictures beside fields (calendar, hint).
#include <QLabel>

namespace lemo {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);
    // A picture from the program folder (2x), or text when the picture is missing.
    void setPictureOrText(const QString& pictureFile, const QString& fallbackText);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace lemo
