#pragma once

#include <QString>
#include <QWidget>

namespace shell {

// A classic frame: an etched border whose top line runs through the caption.
class FrameView : public QWidget {
public:
    explicit FrameView(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    const QString &title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
};

} // namespace shell
