/*
 * Both overrides change one case and pass the rest on to Fusion. A push button's panel is painted
 * in layers: a flat fill, two nested one-pixel rings along its edge, then a dotted focus line
 * inside them. Nothing is remembered between calls; pressed and focused looks come from the
 * option's state flags.
 */
#include "shell/style.h"

#include <QPainter>
#include <QStyleOption>

namespace shell {

ButtonFaceStyle::ButtonFaceStyle() : QProxyStyle("Fusion") {}

int ButtonFaceStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                               QStyleHintReturn *returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ButtonFaceStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (element != PE_PanelButtonCommand) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QRect r = option->rect.adjusted(0, 0, -1, -1);
    // A face less than 4 pixels wide or high leaves r below 3, too little for two nested rings, so
    // Fusion draws it.
    if (r.width() < 3 || r.height() < 3) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // State_On counts as down too, so a checked button stays sunken after the mouse is released.
    const bool down = option->state & (State_Sunken | State_On);
    const QColor light(0xFF, 0xFF, 0xFF), midlight(0xE3, 0xE3, 0xE3), shadow(0xA0, 0xA0, 0xA0),
        dark(0x40, 0x40, 0x40);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(option->rect, option->palette.button());
    // The top and left lines stop one pixel short, so the top-right and bottom-left corners take
    // the bottomRight colour.
    auto ring = [painter](int l, int t, int rr, int b, const QColor &topLeft, const QColor &bottomRight) {
        painter->setPen(topLeft);
        painter->drawLine(l, t, rr - 1, t);
        painter->drawLine(l, t, l, b - 1);
        painter->setPen(bottomRight);
        painter->drawLine(l, b, rr, b);
        painter->drawLine(rr, t, rr, b);
    };
    if (down) {
        ring(r.left(), r.top(), r.right(), r.bottom(), dark, light);
        ring(r.left() + 1, r.top() + 1, r.right() - 1, r.bottom() - 1, shadow, midlight);
    } else {
        ring(r.left(), r.top(), r.right(), r.bottom(), light, dark);
        ring(r.left() + 1, r.top() + 1, r.right() - 1, r.bottom() - 1, midlight, shadow);
    }
    // An inset of 3 keeps the dotted line clear of both rings, which take up the outer two pixels
    // of r.
    if (option->state & State_HasFocus) {
        QPen pen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine);
        painter->setPen(pen);
        painter->drawRect(r.adjusted(3, 3, -3, -3));
    }
    painter->restore();
}

} // namespace shell
