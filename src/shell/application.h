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
// light palette, the controls' default face and Qt's Russian texts for the
// dialogs' buttons.
void setUpApplication(QApplication &app);

// Makes the pictures (":/runner1.jpg" …) available; the shell calls it itself.
void ensureAssets();

// "MS Sans Serif", else a sans-serif face that has Cyrillic letters.
QStringList fontFamilies();
QFont controlFont(const ui::Font &font);

QColor toQColor(uint32_t rgb);

} // namespace shell
