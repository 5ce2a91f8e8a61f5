#include "shell/application.h"

#include <future>

#include <QApplication>
#include <QColor>
#include <QFontDatabase>
#include <QIcon>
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
    // The program ends when its main window is closed, not when the last one is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    // Taskbars and window switchers show this icon, and desktops that match
    // windows to menu entries look for stadiorama.desktop.
    ensureAssets();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/stadiorama.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("stadiorama"));

    auto *translator = new QTranslator(&app);
    if (translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

namespace {

// One family only: a font given fallback families has them all matched up
// front, which costs more than the rest of the window's construction.
// Letters missing from it are still found among the system's fonts.
QString findControlFamily()
{
    auto hasCyrillic = [](const QString &f) {
        return QFontDatabase::writingSystems(f).contains(QFontDatabase::Cyrillic);
    };
    // Looked up in the list, as hasFamily would first ask fontconfig for aliases.
    const QStringList installed = QFontDatabase::families();
    for (const char *preferred : {"MS Sans Serif", "Liberation Sans"})
        if (installed.contains(preferred, Qt::CaseInsensitive) && hasCyrillic(preferred))
            return QString(preferred);
    for (const QString &f : QFontDatabase::families(QFontDatabase::Cyrillic))
        if (f.contains("Sans") && !f.contains("Mono") && !QFontDatabase::isFixedPitch(f))
            return f;
    return QString();
}

std::shared_future<QString> &controlFamilyLookUp()
{
    static std::shared_future<QString> lookUp;
    return lookUp;
}

} // namespace

void startControlFamilyLookUp()
{
    std::shared_future<QString> &lookUp = controlFamilyLookUp();
    if (!lookUp.valid())
        lookUp = std::async(std::launch::async, findControlFamily).share();
}

QString controlFamily()
{
    std::shared_future<QString> &lookUp = controlFamilyLookUp();
    if (!lookUp.valid())
        lookUp = std::async(std::launch::deferred, findControlFamily).share();
    return lookUp.get();
}

QFont controlFont(const ui::Font &font)
{
    QFont f;
    const QString family = controlFamily();
    if (!family.isEmpty())
        f.setFamily(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(font.points);
    f.setBold(font.bold);
    return f;
}

void useControlFontByDefault()
{
    const QFont font = controlFont(ui::Font{});
    // Every widget is told of a change, so the same font is not set again.
    if (QApplication::font() == font)
        return;
    QApplication::setFont(font);
    // Each widget learns of it from an event posted to it; the windows that
    // exist already must know it now, before they are given controls.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
}

QColor toQColor(uint32_t rgb)
{
    return QColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
}

} // namespace shell
