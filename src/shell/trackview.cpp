#include "shell/trackview.h"

#include <cmath>

#include <QPainter>

#include "shell/application.h"

namespace shell {

TrackView::TrackView(const ui::Track &track, QWidget *parent)
    : QWidget(parent), m_track(track), m_revision(track.revision())
{
    // Everything is painted here; nothing behind needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TrackView::refresh()
{
    if (m_track.revision() == m_revision)
        return;
    m_revision = m_track.revision();
    update();
}

void TrackView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect outer = rect();

    // The classic sunken border: a grey/white outer ring and a dark/light inner one.
    const int r = outer.right(), b = outer.bottom();
    auto ring = [&p](int l, int t, int r, int b, QColor topLeft, QColor bottomRight) {
        p.setPen(topLeft);
        p.drawLine(l, t, r - 1, t);
        p.drawLine(l, t, l, b - 1);
        p.setPen(bottomRight);
        p.drawLine(l, b, r, b);
        p.drawLine(r, t, r, b);
    };
    ring(0, 0, r, b, QColor(0x80, 0x80, 0x80), QColor(0xFF, 0xFF, 0xFF));
    ring(1, 1, r - 1, b - 1, QColor(0x40, 0x40, 0x40), QColor(0xD4, 0xD0, 0xC8));

    const QRect inner = outer.adjusted(Border, Border, -Border, -Border);
    if (inner.isEmpty())
        return;
    p.fillRect(inner, toQColor(ui::TrackColour));

    p.setClipRect(inner);
    p.translate(inner.topLeft());
    drawShapes(p, inner.size(), m_track, m_track.shapes());
}

void TrackView::drawShapes(QPainter &p, QSize inner, const ui::Track &scale, const std::vector<ui::Shape> &shapes)
{
    const double width = scale.scaleRight() - scale.scaleLeft();
    const double height = scale.scaleBottom() - scale.scaleTop();
    if (width == 0 || height == 0)
        return;
    const double sx = inner.width() / width;
    const double sy = inner.height() / height;
    // Device pixels are whole, as on the classic picture box.
    auto px = [&](double x) { return int(std::lround((x - scale.scaleLeft()) * sx)); };
    auto py = [&](double y) { return int(std::lround((y - scale.scaleTop()) * sy)); };

    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    for (const ui::Shape &s : shapes) {
        if (s.kind == ui::Shape::Line) {
            p.drawLine(px(s.x1), py(s.y1), px(s.x2), py(s.y2));
        } else {
            // The radius is measured along x and drawn the same in both directions;
            // whole pixels keep a small circle round.
            const int radius = int(std::lround(std::abs(s.radius * sx)));
            p.drawEllipse(QPoint(px(s.x1), py(s.y1)), radius, radius);
        }
    }
}

} // namespace shell
