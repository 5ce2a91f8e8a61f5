#pragma once

#include <functional>
#include <string>

#include <QPixmap>
#include <QWidget>

namespace shell {

class PictureDecoder;

// A picture stretched to the box; clickable.
class ImageView : public QWidget {
public:
    explicit ImageView(QWidget *parent = nullptr);

    // Where pictures decoded ahead are taken from; without one each is decoded when first painted.
    void setDecoder(PictureDecoder *decoder) { m_decoder = decoder; }

    // A resource name; "" shows nothing.
    void setPicture(const std::string &picture);
    // The picture at the box's size, decoded when first needed.
    const QPixmap &pixmap() const;

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PictureDecoder *m_decoder = nullptr;
    std::string m_picture;
    mutable QPixmap m_pixmap;
    mutable bool m_decoded = false;
    bool m_pressed = false;
};

} // namespace shell
