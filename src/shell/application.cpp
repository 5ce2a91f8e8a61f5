#include "shell/application.h"

#include <QApplication>
#include <QColor>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QStyle>
#include <QTranslator>

#include "shell/style.h"

// The pictures are compiled into this library; a static library has to
// register them by hand. Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerAssets()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    (void)registered;
}

namespace shell {

void ensureAssets()
{
    registerAssets();
}

void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
}

void setUpApplication(QApplication &app)
{
    QApplication::setStyle(new ButtonFaceStyle);
    // The desktop's palette may be a dark one; the windows are drawn on the style's own.
    QApplication::setPalette(QApplication::style()->standardPalette());
    // Dialogs, which have no font of their own, use the controls' default face.
    QApplication::setFont(controlFont(ui::Font{}));
    // The program ends when its main window is closed, not when the last one is hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    auto *translator = new QTranslator(&app);
    if (translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

QStringList fontFamilies()
{
    static const QStringList families = [] {
        QStringList list{"MS Sans Serif", "Liberation Sans"};
        for (const QString &family : QFontDatabase::families(QFontDatabase::Cyrillic)) {
            if (family.contains("Sans") && !family.contains("Mono") && !QFontDatabase::isFixedPitch(family)) {
                list << family;
                break;
            }
        }
        return list;
    }();
    return families;
}

QFont controlFont(const ui::Font &font)
{
    QFont f;
    f.setFamilies(fontFamilies());
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    return f;
}

QColor toQColor(uint32_t rgb)
{
    return QColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
}

} // namespace shell
