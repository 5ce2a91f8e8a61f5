// The reference for the game's first paint: a plain Qt program with the main
// window's controls as the game starts with them (kinds, places, fonts, texts,
// pictures, which are shown), read from the game's own window model. Its
// widgets are built on the main thread the usual way: no font look-up ahead,
// no pictures decoded ahead, no window mapped before its controls are built.
// It shares with the game only what makes the window look the same: the
// model, the font family, point sizes at 96 dpi and the pictures.
// Usage: same_controls LAUNCH_NS
#include <cmath>

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "probe_support.h"
#include "program.h"
#include "race/random.h"
#include "shell/application.h"

namespace {

QRect pixels(const ui::Rect &r)
{
    return QRect(r.left / ui::TwipsPerPixel, r.top / ui::TwipsPerPixel, r.width / ui::TwipsPerPixel,
                 r.height / ui::TwipsPerPixel);
}

// A white sunken panel with the track's lines and circles in its user scale.
class TrackFrame : public QFrame {
public:
    TrackFrame(const ui::Track &track, QWidget *parent) : QFrame(parent), m_track(track)
    {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        const QRectF area = contentsRect();
        const double sx = area.width() / (m_track.scaleRight() - m_track.scaleLeft());
        const double sy = area.height() / (m_track.scaleBottom() - m_track.scaleTop());
        auto at = [&](double x, double y) {
            return QPointF(area.left() + (x - m_track.scaleLeft()) * sx, area.top() + (y - m_track.scaleTop()) * sy);
        };
        QPainter p(this);
        p.setClipRect(contentsRect());
        for (const ui::Shape &s : m_track.shapes()) {
            if (s.kind == ui::Shape::Line) {
                p.drawLine(at(s.x1, s.y1), at(s.x2, s.y2));
            } else {
                const double r = std::abs(s.radius * sx);
                p.drawEllipse(at(s.x1, s.y1), r, r);
            }
        }
    }

private:
    const ui::Track &m_track;
};

QWidget *createWidget(const ui::Control &c, QWidget *parent)
{
    const QString text = QString::fromStdString(c.text);
    switch (c.kind) {
    case ui::ControlKind::Button: {
        if (!c.wordWrap)
            return new QPushButton(text, parent);
        // A push button does not wrap its caption; a label on its face does.
        auto *button = new QPushButton(parent);
        auto *caption = new QLabel(text, button);
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignCenter);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        caption->setGeometry(QRect(QPoint(0, 0), pixels(c.rect).size()).adjusted(2, 1, -2, -1));
        return button;
    }
    case ui::ControlKind::Label: {
        auto *label = new QLabel(text, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
        return label;
    }
    case ui::ControlKind::TextBox: {
        auto *box = new QLineEdit(text, parent);
        box->setReadOnly(true);
        box->setAlignment(c.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        box->setCursorPosition(0);
        return box;
    }
    case ui::ControlKind::Frame:
        return new QGroupBox(text, parent);
    case ui::ControlKind::Image: {
        auto *image = new QLabel(parent);
        if (!c.picture.empty())
            image->setPixmap(QPixmap(":/" + QString::fromStdString(c.picture)));
        image->setScaledContents(true);
        return image;
    }
    case ui::ControlKind::Track:
        if (c.track)
            return new TrackFrame(*c.track, parent);
        return new QWidget(parent);
    }
    return new QWidget(parent);
}

} // namespace

int main(int argc, char *argv[])
{
    const long long launch = argc > 1 ? std::atoll(argv[1]) : probe::realtimeNs();
    shell::prepareEnvironment();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    shell::ensureAssets();

    ui::NoDialogs dialogs;
    race::FixedRandom random;
    Program program(dialogs, random);
    program.start();
    const ui::WindowModel &model = program.mainWindow();

    QWidget window;
    window.setWindowTitle(QString::fromStdString(model.caption()));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, shell::toQColor(ui::WindowColour));
    palette.setColor(QPalette::Button, shell::toQColor(ui::WindowColour));
    window.setPalette(palette);
    window.setGeometry(pixels(model.place()));
    for (const ui::Control &c : model.controls()) {
        QWidget *w = createWidget(c, &window);
        w->setGeometry(pixels(c.rect));
        w->setFont(shell::controlFont(c.font));
        if (!c.enabled)
            w->setEnabled(false);
        if (!c.visible)
            w->hide();
    }

    probe::reportStartUp(&window, launch, [] { QApplication::quit(); });
    window.show();
    return app.exec();
}
