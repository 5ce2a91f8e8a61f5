#pragma once

#include <functional>
#include <string>

#include <QPixmap>
#include <QWidget>

namespace shell {

// A picture stretched to the box; clickable.
class ImageView : public QWidget {
public:
    explicit ImageView(QWidget *parent = nullptr);

    // A resource name; "" shows nothing.
    void setPicture(const std::string &picture);
    const QPixmap &pixmap() const { return m_pixmap; }

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_pixmap;
    bool m_pressed = false;
};

} // namespace shell
