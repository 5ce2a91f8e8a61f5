#pragma once

#include <QProxyStyle>

namespace shell {

// Fusion, except that a push button's face is flat in the palette's button
// colour inside a classic raised bevel, so that the window's colour shows on it
// unchanged; and dialog buttons carry no icons.
class ButtonFaceStyle : public QProxyStyle {
public:
    ButtonFaceStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

} // namespace shell
