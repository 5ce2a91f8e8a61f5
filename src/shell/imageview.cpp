#include "shell/imageview.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/picturedecoder.h"

namespace shell {

ImageView::ImageView(QWidget *parent) : QWidget(parent) {}

void ImageView::setPicture(const std::string &picture)
{
    m_picture = picture;
    m_pixmap = QPixmap();
    m_decoded = false;
    update();
}

const QPixmap &ImageView::pixmap() const
{
    if (!m_decoded && !m_picture.empty()) {
        // Decoded at the box's size: a small portrait keeps no full-size copy,
        // and the hidden picture stores decode nothing at all.
        const QSize pixels = size() * devicePixelRatio();
        m_pixmap = QPixmap::fromImage(m_decoder ? m_decoder->take(m_picture, pixels) : decodePicture(m_picture, pixels));
        m_pixmap.setDevicePixelRatio(devicePixelRatio());
    }
    m_decoded = true;
    return m_pixmap;
}

void ImageView::paintEvent(QPaintEvent *)
{
    if (pixmap().isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_pixmap);
}

void ImageView::resizeEvent(QResizeEvent *)
{
    m_decoded = false;
    m_pixmap = QPixmap();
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
