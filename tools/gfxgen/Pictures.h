#pragma once
// Paints the program's pictures at twice their display size; the program shows them with a
// device pixel ratio of 2, so they stay crisp at 200 % and smooth at 100 %.
#include <QFont>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace gfxgen {

constexpr int kScale = 2;

enum class ButtonKind { Primary, Secondary };
enum class ButtonSize { Menu, Text };
enum class ButtonIcon { None, Forward, Back };

struct ButtonLook {
    QString id;
    QString caption; // an "&" before the letter Alt presses underlines it
    ButtonKind kind;
    ButtonSize size;
    ButtonIcon icon;
};

// The picture's pixel size (already doubled).
QSize buttonPixelSize(ButtonSize size);
// The largest caption size (pixels, doubled) at which every caption of that size class fits.
int captionPixelSize(const QList<ButtonLook>& buttons, ButtonSize size);

// DejaVu Sans at a pixel size; the build has no other font it can rely on.
QFont uiFont(int pixelSize, bool bold);

QImage paintLogo(const QString& chamberLine);
QImage paintContactBackground();
QImage paintButton(const ButtonLook& button, int captionPixels, bool hot);
QImage paintCalendar();
QImage paintHint();
QImage paintSignature();
QImage paintClose(bool hot);
QImage paintWindowIcon();
// The program's icon for the desktop's menus and file managers, pixels wide and high.
QImage paintDesktopIcon(int pixels);

} // namespace gfxgen
