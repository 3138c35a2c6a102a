#include "ui/controls/HoverButton.h"

namespace lemo {

HoverButton* makePictureButton(QWidget* parent, const QString& objectName, const QString&,
                               const QString& accessibleText) {
    auto* b = new HoverButton(parent);
    b->setObjectName(objectName);
    b->setAccessibleName(accessibleText);
    b->setMinimumSize(120, 30);
    return b;
}

} // namespace lemo
