#include "shell/imageview.h"

#include <QMouseEvent>
#include <QPainter>

namespace shell {

ImageView::ImageView(QWidget *parent) : QWidget(parent) {}

void ImageView::setPicture(const std::string &picture)
{
    m_pixmap = picture.empty() ? QPixmap() : QPixmap(":/" + QString::fromStdString(picture));
    update();
}

void ImageView::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_pixmap);
}

void ImageView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

// A click is a press and a release over the picture, as with a button.
void ImageView::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && onClick)
        onClick();
}

} // namespace shell
