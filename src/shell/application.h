#pragma once

#include <cstdint>

#include <QColor>
#include <QFont>
#include <QStringList>

#include "ui/window.h"

class QApplication;

namespace shell {

// Before the QApplication exists: point sizes render as at 96 dpi, where a
// pixel is 15 twips like the controls' places.
void prepareEnvironment();

// After it exists: Fusion with flat button faces in the palette's colour, its
// light palette, Qt's Russian texts for the dialogs' buttons, the game's icon
// and the name of its desktop file.
void setUpApplication(QApplication &app);

// Makes the pictures (":/runner1.jpg" …) available; the shell calls it itself.
void ensureAssets();

// Reading the system's font list takes a while, so the game has it read on a
// worker thread (Qt's font database may be used from any thread) while its
// first window is created and mapped. The QApplication must outlive it.
void startControlFamilyLookUp();
// "MS Sans Serif", else "Liberation Sans", else a sans-serif face, whichever
// is installed first with Cyrillic letters; empty if none is. Waits for the
// look-up, or does it itself if none was started.
QString controlFamily();
QFont controlFont(const ui::Font &font);
// Makes the controls' default font the application's, so that a widget starts
// with it: otherwise the first text box loads the desktop's default face,
// which no control uses. Waits for the look-up as controlFamily does.
void useControlFontByDefault();

QColor toQColor(uint32_t rgb);

} // namespace shell
