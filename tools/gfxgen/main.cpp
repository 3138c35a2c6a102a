// Generates every picture of the program folder's gfx/ folder: per picture variant the main
// menu's logo and the closing page's contact background, and once the button faces (normal and
// hot), the small symbols and the window icon.
//
//   gfxgen PROGRAM_FOLDER VARIANT...
//   gfxgen --icons FOLDER SIZE...    desktop icons FOLDER/SIZExSIZE/apps/lemo.png (hicolor layout)
#include "GifWriter.h"
#include "Pictures.h"
#include "ui/controls/ProgramPicture.h"

#include <cstdio>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImageWriter>

using namespace gfxgen;

namespace {

// Built once on first call. Ids name the output files buttons/<id>.png and buttons/<id>-hot.png.
// Six buttons are Menu size and sixteen Text size, and each size class gets its own shared caption
// size.
const QList<ButtonLook>& buttons() {
    using K = ButtonKind;
    using S = ButtonSize;
    using I = ButtonIcon;
    static const QList<ButtonLook> list = {
        {QStringLiteral("start"), QStringLiteral("&Neuer Vertrag"), K::Primary, S::Menu, I::Forward},
        {QStringLiteral("laden"), QStringLiteral("Vertrag &laden"), K::Primary, S::Menu, I::None},
        {QStringLiteral("drucken"), QStringLiteral("Vertrag &drucken"), K::Primary, S::Menu, I::None},
        {QStringLiteral("aktualisieren"), QStringLiteral("&Aktualisieren"), K::Primary, S::Menu, I::None},
        {QStringLiteral("hilfe"), QStringLiteral("&Hilfe"), K::Secondary, S::Menu, I::None},
        {QStringLiteral("beenden"), QStringLiteral("&Beenden"), K::Secondary, S::Menu, I::None},
        {QStringLiteral("weiter"), QStringLiteral("&Weiter"), K::Primary, S::Text, I::Forward},
        {QStringLiteral("zurueck"), QStringLiteral("&Zurück"), K::Secondary, S::Text, I::Back},
        {QStringLiteral("ok"), QStringLiteral("OK"), K::Primary, S::Text, I::None},
        {QStringLiteral("vorlageladen"), QStringLiteral("Vorlage &laden"), K::Primary, S::Text, I::None},
        {QStringLiteral("vorlagespeichern"), QStringLiteral("Vorlage &speichern"), K::Primary, S::Text,
         I::None},
        {QStringLiteral("speichern"), QStringLiteral("Vertrag &speichern"), K::Primary, S::Text, I::Forward},
        {QStringLiteral("entwurfspeichern"), QStringLiteral("S&peichern"), K::Secondary, S::Text, I::None},
        {QStringLiteral("erstellen"), QStringLiteral("Vertrag &erstellen"), K::Primary, S::Text, I::Forward},
        {QStringLiteral("neu"), QStringLiteral("&Neu"), K::Primary, S::Text, I::None},
        {QStringLiteral("pdfoeffnen"), QStringLiteral("&PDF öffnen"), K::Primary, S::Text, I::None},
        {QStringLiteral("ordneroeffnen"), QStringLiteral("&Ordner öffnen"), K::Secondary, S::Text, I::None},
        {QStringLiteral("vorschau"), QStringLiteral("&Vorschau"), K::Secondary, S::Text, I::None},
        {QStringLiteral("druckdialog"), QStringLiteral("&Drucken…"), K::Secondary, S::Text, I::None},
        {QStringLiteral("senden"), QStringLiteral("Per &E-Mail senden"), K::Secondary, S::Text, I::None},
        {QStringLiteral("aendern"), QStringLiteral("&Eingaben ändern"), K::Secondary, S::Text, I::Back},
        {QStringLiteral("trotzdemweiter"), QStringLiteral("&Trotzdem weiter"), K::Primary, S::Text,
         I::Forward},
    };
    return list;
}

// The chamber line under which each picture variant's logo is issued.
QString chamberLine(const QString& variant) {
    // Only "hwk" is known. The empty text returned for any other variant is how main detects an
    // unknown variant.
    if (variant == QStringLiteral("hwk"))
        return QStringLiteral("Handwerkskammer");
    return {};
}

// Always returns false, so callers can write "return failed(...)" or "ok || failed(...)".
bool failed(const QString& what) {
    std::fprintf(stderr, "gfxgen: %s\n", qPrintable(what));
    return false;
}

bool save(const QImage& image, const QString& folder, const QString& name) {
    // mkpath creates nested folders such as buttons/ or 64x64/apps/ as needed.
    const QString path = folder + u'/' + name;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return failed(QStringLiteral("cannot create the folder of %1").arg(path));
    // Names ending in .gif go through toPalette with 32 colours and saveGif; an empty error text
    // means success.
    if (name.endsWith(QStringLiteral(".gif"))) {
        const QString error = saveGif(toPalette(image, 32), path);
        return error.isEmpty() || failed(QStringLiteral("%1: %2").arg(path, error));
    }
    QImageWriter writer(path);
    if (name.endsWith(QStringLiteral(".jpg")))
        writer.setQuality(92);
    // Every PNG and JPEG gets the text entry kPictureScaleKey = kPictureScaleDouble.
    writer.setText(QString::fromLatin1(lemo::kPictureScaleKey),
                   QString::fromLatin1(lemo::kPictureScaleDouble));
    return writer.write(image) || failed(QStringLiteral("%1: %2").arg(path, writer.errorString()));
}

} // namespace

int main(int argc, char** argv) {
    // The build has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Either mode needs at least a folder plus one variant or size.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: gfxgen PROGRAM_FOLDER VARIANT... | gfxgen --icons FOLDER SIZE...\n");
        return 2;
    }
    if (args.at(1) == QStringLiteral("--icons")) {
        // "--icons" with a folder but no sizes starts ok false and exits 1. A size outside
        // 16..1024, or one that is not a number (toInt gives 0), stops the run with 2.
        bool ok = args.size() > 3;
        for (const QString& size : args.mid(3)) {
            const int pixels = size.toInt();
            if (pixels < 16 || pixels > 1024)
                return failed(QStringLiteral("icon size %1 out of range").arg(size)) ? 0 : 2;
            // "&=" keeps going after a failed save, so every size is still tried.
            ok &=
                save(paintDesktopIcon(pixels), args.at(2), QStringLiteral("%1x%1/apps/lemo.png").arg(pixels));
        }
        return ok ? 0 : 1;
    }

    // Without the font every caption would come out in some fallback face.
    const QFontInfo font(uiFont(24, true));
    if (font.family() != QStringLiteral("DejaVu Sans")) {
        failed(QStringLiteral("font DejaVu Sans not installed (got %1)").arg(font.family()));
        return 1;
    }

    const QString folder = args.at(1) + QStringLiteral("/gfx");
    bool ok = true;
    // An unknown variant exits 1 at once, but files of the variants before it are already written.
    for (const QString& variant : args.mid(2)) {
        const QString chamber = chamberLine(variant);
        if (chamber.isEmpty()) {
            failed(QStringLiteral("unknown picture variant \"%1\"").arg(variant));
            return 1;
        }
        ok &= save(paintLogo(chamber), folder, QStringLiteral("logo-%1.jpg").arg(variant));
        ok &= save(paintContactBackground(), folder,
                   QStringLiteral("background-ansprechpartner-%1.gif").arg(variant));
    }

    // Both sizes are computed over the whole list before painting, so every button of a class
    // shares one caption size.
    const int menuCaption = captionPixelSize(buttons(), ButtonSize::Menu);
    const int textCaption = captionPixelSize(buttons(), ButtonSize::Text);
    for (const ButtonLook& b : buttons()) {
        const int caption = b.size == ButtonSize::Menu ? menuCaption : textCaption;
        ok &= save(paintButton(b, caption, false), folder, QStringLiteral("buttons/%1.png").arg(b.id));
        ok &= save(paintButton(b, caption, true), folder, QStringLiteral("buttons/%1-hot.png").arg(b.id));
    }

    ok &= save(paintCalendar(), folder, QStringLiteral("kalender.png"));
    ok &= save(paintHint(), folder, QStringLiteral("hinweis.png"));
    ok &= save(paintSignature(), folder, QStringLiteral("unterschrift.png"));
    ok &= save(paintClose(false), folder, QStringLiteral("schliessen.png"));
    ok &= save(paintClose(true), folder, QStringLiteral("schliessen-hot.png"));
    ok &= save(paintWindowIcon(), folder, QStringLiteral("lemo.png"));
    // Exits 1 if any save failed.
    return ok ? 0 : 1;
}
