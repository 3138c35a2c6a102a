#pragma once
// Placeholder until the hover button lands.
#include <QPixmap>
#include <QWidget>

namespace lemo {

class HoverButton : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent*) override { emit Click(); }

signals:
    void StatusChanged(int status);
};

HoverButton* makePictureButton(QWidget* parent, const QString& objectName, const QString& pictureId,
                               const QString& accessibleText);

} // namespace lemo
