#include "shell/shell.h"

#include <algorithm>
#include <climits>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QWindow>

#include "shell/application.h"
#include "shell/desktop.h"
#include "shell/frameview.h"
#include "shell/imageview.h"
#include "shell/qtdialogs.h"
#include "shell/trackview.h"
#include "shell/windowwidget.h"

namespace shell {

namespace {

QRect pixels(const ui::Rect &r)
{
    return QRect(r.left / ui::TwipsPerPixel, r.top / ui::TwipsPerPixel, r.width / ui::TwipsPerPixel,
                 r.height / ui::TwipsPerPixel);
}

ui::ScreenRect onScreen(const QRect &r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}

// The application's palette with every colour pinned, so that a text box does
// not inherit the window's colours.
QPalette defaultPalette()
{
    QPalette p = QApplication::palette();
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = QPalette::ColorGroup(g);
            const auto role = QPalette::ColorRole(r);
            p.setBrush(group, role, p.brush(group, role));
        }
    return p;
}

} // namespace

Shell::Shell(Program &program) : m_program(program)
{
    ensureAssets();
    m_elapsed.start();
    m_clock = [this] { return m_elapsed.elapsed(); };
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { wake(); });
}

Shell::~Shell() = default;

QWidget *Shell::windowWidget(ui::WindowId id) const
{
    const auto &view = m_windows[index(id)];
    return view ? view->widget.get() : nullptr;
}

QWidget *Shell::controlWidget(ui::WindowId id, std::string_view name) const
{
    const auto &view = m_windows[index(id)];
    if (!view)
        return nullptr;
    for (const ControlView &c : view->controls)
        if (c.model->name == name)
            return c.widget;
    return nullptr;
}

void Shell::wake()
{
    deliver({});
}

void Shell::showCurrent()
{
    if (m_syncDepth > 0)
        return;
    sync();
    for (auto &view : m_windows)
        if (view && view->shown)
            view->widget->repaint();
}

void Shell::serveDialogs(QtDialogs &dialogs)
{
    dialogs.setOwner([this] {
        const std::optional<ui::WindowId> active = m_program.activeWindow();
        return active ? windowWidget(*active) : nullptr;
    });
    dialogs.setBeforeShowing([this] { showCurrent(); });
}

void Shell::deliver(std::function<void()> action)
{
    if (m_finished)
        return;
    // Never hand the program an event while the widgets are half brought up to date.
    if (m_syncDepth > 0) {
        QTimer::singleShot(0, &m_timer, [this, action = std::move(action)] { deliver(action); });
        return;
    }
    m_program.advanceTo(now());
    if (action)
        action();
    sync();
}

void Shell::followDesktop(ui::WindowId id)
{
    m_program.switchTo(id);
    // The desktop has this window active already: asking for it again would
    // name a window the user may have left since, and the window manager would
    // switch back. A refused switch is put back once, by the next sync; under
    // a dialog, which the desktop keeps in front anyway, it is left alone.
    const std::optional<ui::WindowId> held = m_program.activeWindow();
    if (held == id || m_program.dialogOpen()) {
        m_active = held;
        return;
    }
    // Refused: a window the program holds hidden. Each time the desktop shows
    // it, it is answered once, also when it is both exposed and activated.
    const bool answered = m_windows[index(id)]->withdrawing;
    withdraw(id);
    m_active = answered ? held : std::optional(id);
}

void Shell::desktopShows(ui::WindowId id)
{
    WindowView &view = *m_windows[index(id)];
    if (view.shown) {
        if (view.framePending) {
            view.framePending = false;
            const QWidget &w = *view.widget;
            const QRect frame = w.frameGeometry();
            const QRect client = w.geometry();
            m_frame = {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                       frame.bottom() - client.bottom()};
            placeInside(view);
        }
        return;
    }
    // It may have taken the focus: the program's active window is asked for
    // again, once, by the next sync, unless a dialog holds the front.
    if (withdraw(id) && !m_program.dialogOpen())
        m_active = id;
}

bool Shell::withdraw(ui::WindowId id)
{
    WindowView &view = *m_windows[index(id)];
    const QWindow *native = view.widget->windowHandle();
    if (view.shown || view.withdrawing || !native || !native->isExposed())
        return false;
    view.withdrawing = true;
    withdrawFromDesktop(view.widget.get());
    return true;
}

// Each opening starts where the window was (at first, its own place, shared
// with the windows that open there too) and moves it inside the work area if
// it does not fit there.
void Shell::open(ui::WindowId id, WindowView &view)
{
    if (view.opening.empty()) {
        for (const ui::Rect &place : Program::sharingPlace(id))
            view.opening.push_back(onScreen(pixels(place)));
    } else {
        view.opening = {onScreen(view.widget->geometry())};
    }
    view.framePending = true;
    view.withdrawing = false;
    placeInside(view);
    view.widget->show();
}

void Shell::placeInside(WindowView &view)
{
    QWidget &w = *view.widget;
    const ui::ScreenRect &first = view.opening.front();
    const QScreen *screen = QGuiApplication::screenAt(QPoint(first.x, first.y));
    if (!screen)
        screen = w.screen();
    const ui::ScreenPoint corner = ui::fitInside(view.opening, m_frame, onScreen(screen->availableGeometry()));
    if (w.geometry().topLeft() != QPoint(corner.x, corner.y))
        w.setGeometry(QRect(QPoint(corner.x, corner.y), w.size()));
}

void Shell::arm()
{
    const std::optional<int64_t> due = m_program.nextWake();
    if (m_finished || !due) {
        m_timer.stop();
        return;
    }
    const int64_t delay = std::clamp<int64_t>(*due - now(), 0, INT_MAX);
    m_timer.start(int(delay));
}

void Shell::finish()
{
    m_finished = true;
    m_timer.stop();
    for (auto &view : m_windows)
        if (view)
            view->widget->hide();
    if (m_onFinished)
        m_onFinished();
}

void Shell::sync()
{
    if (m_finished)
        return;
    if (m_program.finished()) {
        finish();
        return;
    }
    ++m_syncDepth;
    for (ui::WindowId id : ui::WindowIds)
        if (!m_windows[index(id)])
            if (ui::WindowModel *model = m_program.window(id))
                createWindow(id, *model);

    // A window that appears is mapped before its controls are built or brought
    // up to date, so that the window manager's part overlaps that work; nothing
    // is painted before the event loop runs again, and then all at once.
    // Showing before hiding keeps the desktop from passing the focus to another program.
    std::vector<WindowView *> appearing;
    for (ui::WindowId id : ui::WindowIds) {
        WindowView *view = m_windows[index(id)].get();
        if (view && !view->shown && m_program.isVisible(id)) {
            view->shown = true;
            open(id, *view);
            appearing.push_back(view);
        }
    }
    for (auto &view : m_windows)
        if (view)
            syncControls(*view);
    for (WindowView *view : appearing)
        giveFirstFocus(*view);

    for (ui::WindowId id : ui::WindowIds) {
        WindowView *view = m_windows[index(id)].get();
        if (view && view->shown && !m_program.isVisible(id)) {
            view->shown = false;
            view->widget->hide();
        }
    }

    // Only a change the program made itself is asked of the window manager.
    const std::optional<ui::WindowId> active = m_program.activeWindow();
    if (active != m_active) {
        m_active = active;
        WindowView *view = active ? m_windows[index(*active)].get() : nullptr;
        if (view && view->shown) {
            view->widget->raise();
            view->widget->activateWindow();
        }
    }
    --m_syncDepth;
    arm();
}

void Shell::createWindow(ui::WindowId id, ui::WindowModel &model)
{
    auto view = std::make_unique<WindowView>();
    view->model = &model;
    view->widget = std::make_unique<WindowWidget>();
    WindowWidget *w = view->widget.get();
    w->setWindowTitle(qs(model.caption()));

    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, toQColor(ui::WindowColour));
    palette.setColor(QPalette::Button, toQColor(ui::WindowColour));
    w->setPalette(palette);

    // An ordinary window the user may resize or maximise; the controls keep
    // their places and the window's colour fills the rest.
    w->setGeometry(pixels(model.place()));

    // The pictures it shows first are decoded while it is built and mapped.
    const qreal ratio = w->devicePixelRatio();
    for (const ui::Control &c : model.controls())
        if (c.kind == ui::ControlKind::Image && c.visible && !c.picture.empty())
            m_decoder.decodeAhead(c.picture, pixels(c.rect).size() * ratio);

    w->onActivated = [this, id] { deliver([this, id] { followDesktop(id); }); };
    w->onExposed = [this, id](bool exposed) {
        WindowView &view = *m_windows[index(id)];
        if (!exposed)
            view.withdrawing = false;
        // The common case, a shown window uncovered, needs nothing.
        else if (view.shown ? view.framePending : !view.withdrawing)
            deliver([this, id] { desktopShows(id); });
    };
    w->onCloseRequested = [this, id] { deliver([this, id] { m_program.closeByFrame(id); }); };

    m_windows[index(id)] = std::move(view);
}

void Shell::createControl(WindowView &view, ui::Control &c)
{
    QWidget *parent = view.widget.get();
    const ui::WindowId id = view.model->id();
    ControlView cv;
    cv.model = &c;
    switch (c.kind) {
    case ui::ControlKind::Button: {
        auto *button = new QPushButton(parent);
        if (c.wordWrap) {
            // QPushButton cannot wrap its own text; a label on the face does.
            auto *caption = new QLabel(button);
            caption->setWordWrap(true);
            caption->setAlignment(Qt::AlignCenter);
            caption->setTextFormat(Qt::PlainText);
            caption->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Placed by hand: a layout would measure the wrapped text once more.
            // A button's place never changes.
            caption->setGeometry(QRect(QPoint(0, 0), pixels(c.rect).size()).adjusted(2, 1, -2, -1));
            cv.caption = caption;
        }
        const std::string name = c.name;
        QObject::connect(button, &QPushButton::clicked, [this, id, name] {
            deliver([this, id, name] { m_program.click(id, name); });
        });
        cv.widget = button;
        break;
    }
    case ui::ControlKind::Label: {
        auto *label = new QLabel(parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setAutoFillBackground(true);
        cv.widget = label;
        break;
    }
    case ui::ControlKind::TextBox: {
        auto *box = new QLineEdit(parent);
        box->setReadOnly(true);
        box->setAlignment(c.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        box->setPalette(defaultPalette());
        cv.widget = box;
        break;
    }
    case ui::ControlKind::Frame:
        cv.widget = new FrameView(parent);
        break;
    case ui::ControlKind::Image: {
        auto *image = new ImageView(parent);
        image->setDecoder(&m_decoder);
        const std::string name = c.name;
        image->onClick = [this, id, name] { deliver([this, id, name] { m_program.click(id, name); }); };
        image->setPicture(c.picture);
        cv.widget = image;
        break;
    }
    case ui::ControlKind::Track:
        if (c.track) {
            cv.track = new TrackView(*c.track, parent);
            cv.widget = cv.track;
        } else {
            cv.widget = new QWidget(parent);
        }
        break;
    }
    QWidget *w = cv.widget;
    w->setObjectName(qs(c.name));
    w->setGeometry(pixels(c.rect));
    w->setFont(controlFont(c.font));
    w->setFocusPolicy(c.focusOrder < 0 ? Qt::NoFocus : Qt::StrongFocus);
    cv.text = c.text;
    cv.picture = c.picture;
    cv.visible = c.visible;
    cv.enabled = c.enabled;
    showText(cv);
    w->setEnabled(c.enabled);
    w->setVisible(c.visible);
    view.controls.push_back(cv);
}

void Shell::applyFocusOrder(WindowView &view)
{
    std::vector<const ControlView *> order;
    for (const ControlView &c : view.controls)
        if (c.model->focusOrder >= 0)
            order.push_back(&c);
    std::stable_sort(order.begin(), order.end(), [](const ControlView *a, const ControlView *b) {
        return a->model->focusOrder < b->model->focusOrder;
    });
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget, order[i]->widget);
}

// Loading a face takes a good while. Done before the window manager has
// finished mapping the window, it is off the first paint's path.
void Shell::loadFonts(const WindowView &view)
{
    QSet<QString> loaded;
    for (const ControlView &c : view.controls) {
        const QFont &font = c.widget->font();
        if (c.widget->isVisibleTo(view.widget.get()) && !loaded.contains(font.key())) {
            loaded.insert(font.key());
            (void)QFontMetrics(font).height();
        }
    }
}

void Shell::giveFirstFocus(WindowView &view)
{
    if (view.focusGiven)
        return;
    view.focusGiven = true;
    const ControlView *first = nullptr;
    for (const ControlView &c : view.controls) {
        const ui::Control &m = *c.model;
        if (m.focusOrder >= 0 && m.visible && m.enabled && (!first || m.focusOrder < first->model->focusOrder))
            first = &c;
    }
    if (first)
        first->widget->setFocus(Qt::OtherFocusReason);
}

void Shell::showText(ControlView &c)
{
    const QString text = qs(c.text);
    switch (c.model->kind) {
    case ui::ControlKind::Button:
        if (c.caption)
            c.caption->setText(text);
        else
            static_cast<QPushButton *>(c.widget)->setText(text);
        break;
    case ui::ControlKind::Label:
        static_cast<QLabel *>(c.widget)->setText(text);
        break;
    case ui::ControlKind::TextBox: {
        auto *box = static_cast<QLineEdit *>(c.widget);
        box->setText(text);
        box->setCursorPosition(0);
        break;
    }
    case ui::ControlKind::Frame:
        static_cast<FrameView *>(c.widget)->setTitle(text);
        break;
    case ui::ControlKind::Image:
    case ui::ControlKind::Track:
        break;
    }
}

void Shell::syncControls(WindowView &view)
{
    std::deque<ui::Control> &models = view.model->controls();
    if (view.controls.size() < models.size()) {
        // Only now, after the window has been mapped: the face may still be being looked up.
        if (view.controls.empty())
            useControlFontByDefault();
        for (size_t i = view.controls.size(); i < models.size(); ++i)
            createControl(view, models[i]);
        applyFocusOrder(view);
        loadFonts(view);
    }
    for (ControlView &c : view.controls) {
        const ui::Control &m = *c.model;
        if (m.text != c.text) {
            c.text = m.text;
            showText(c);
        }
        if (m.picture != c.picture) {
            c.picture = m.picture;
            if (m.kind == ui::ControlKind::Image)
                static_cast<ImageView *>(c.widget)->setPicture(m.picture);
        }
        if (m.enabled != c.enabled) {
            c.enabled = m.enabled;
            c.widget->setEnabled(m.enabled);
        }
        if (m.visible != c.visible) {
            c.visible = m.visible;
            c.widget->setVisible(m.visible);
        }
        if (c.track)
            c.track->refresh();
    }
}

} // namespace shell
