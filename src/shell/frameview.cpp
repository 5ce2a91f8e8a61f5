/*
 * Paints a group box by hand: two offset rectangles make the etched border, then the title goes
 * over a patch that breaks the top line.
 */
#include "shell/frameview.h"

#include <algorithm>

#include <QPainter>

namespace shell {

FrameView::FrameView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void FrameView::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void FrameView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFontMetrics metrics(font());
    // Half the text height down, so the line meets the caption's middle: a 16-pixel font puts it
    // at y = 8.
    const QRect border = rect().adjusted(0, metrics.height() / 2, 0, 0);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(border.adjusted(0, 0, -2, -2));
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.drawRect(border.adjusted(1, 1, -1, -1));

    if (m_title.isEmpty())
        return;
    const int pad = metrics.horizontalAdvance(' ') / 2 + 1;
    // Starts 8 pixels in and ends at the widget's right edge at the latest.
    const QRect caption(8, 0, std::min(metrics.horizontalAdvance(m_title) + 2 * pad, width() - 8), metrics.height());
    p.fillRect(caption, palette().window());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, m_title);
}

} // namespace shell
