// The Qt back end's window: built hidden from the template, moved, shown
// once, its window menu, the modal run, timers and the warning box.
#include "framework/qt/QtDialogBackend.h"

#include "framework/qt/QtDialogFont.h"
#include "framework/qt/QtFrameOnScreen.h"
#include "framework/qt/QtIconPixels.h"
#include "framework/qt/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <utility>

namespace pelmor {
namespace {

Rect ToRect(const QRect& r)
{
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

// The dialog window: closing it is a close request to the dialog, never a
// close or a reject of Qt's own. `moved` hears of every move, the window
// manager's framing of the window among them.
class NativeDialog final : public QDialog {
public:
    NativeDialog(QWidget* parent, DialogEvents& events) : QDialog(parent), events_(events) {}

    void reject() override { events_.CloseRequested(); }
    void OnMoved(std::function<void()> moved) { moved_ = std::move(moved); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        events_.CloseRequested();
    }
    void moveEvent(QMoveEvent* event) override
    {
        QDialog::moveEvent(event);
        if (moved_)
            moved_();
    }

private:
    DialogEvents& events_;
    std::function<void()> moved_;
};

} // namespace

// Made once, from the pixels the build decoded from the icon's images.
const QIcon& ProgramIcon()
{
    static const QIcon icon = [] {
        QIcon made;
        for (const IconPixels& pixels : ProgramIconPixels())
            made.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.argb), pixels.width,
                                                     pixels.height, pixels.width * 4,
                                                     QImage::Format_ARGB32_Premultiplied)));
        return made;
    }();
    return icon;
}

QtDialogBackend::QtDialogBackend(const DialogTemplate& dialog, DialogEvents& events, QtDialogBackend* owner)
    : events_(events),
      window_(new NativeDialog(owner ? owner->Window() : nullptr, events)),
      menu_(new QMenu(window_))
{
    const QFont font = DialogFont(dialog.pointSize);
    window_->setFont(font);
    const QFontMetrics metrics(font);
    base_ = {AverageCharWidth(metrics.horizontalAdvance(QLatin1String(kLatinLetters.data(),
                                                                      static_cast<qsizetype>(kLatinLetters.size())))),
             metrics.height()};

    // Exactly the template's frame buttons (Qt passes them on as the Motif
    // hints): a close box always, a minimise box where the template has
    // one, never a maximise box. The main window is a plain window, which
    // gets a taskbar button; the others stay dialogs, since on X11 only a
    // dialog-type window is kept transient for its owner (WM_TRANSIENT_FOR).
    Qt::WindowFlags flags = ((dialog.styles & dialogstyle::AppWindow) ? Qt::Window : Qt::Dialog) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (dialog.styles & dialogstyle::MinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    window_->setWindowFlags(flags);
    window_->setWindowTitle(ToQString(dialog.caption));
    if (dialog.styles & dialogstyle::ProgramIcon)
        window_->setWindowIcon(ProgramIcon());
    window_->setFixedSize(DialogUnitsToPixelsX(dialog.cx, base_), DialogUnitsToPixelsY(dialog.cy, base_));

    // The window's own commands come first in its menu, as on Windows.
    menu_->addAction(QStringLiteral("最小化(&N)"), [this] { events_.SystemCommandChosen(kScMinimize); })
        ->setEnabled(dialog.styles & dialogstyle::MinimizeBox);
    menu_->addSeparator();
    menu_->addAction(QStringLiteral("閉じる(&C)\tAlt+F4"), [this] { events_.SystemCommandChosen(kScClose); });

    CreateControls(dialog, font);
    static_cast<NativeDialog*>(window_)->OnMoved([this] { KeepFrameOnScreen(); });
    qApp->installEventFilter(this);
}

QtDialogBackend::~QtDialogBackend()
{
    qApp->removeEventFilter(this);
    delete window_;
}

void QtDialogBackend::SetTitle(std::string_view title)
{
    window_->setWindowTitle(ToQString(title));
    NameControls();
}

std::string QtDialogBackend::Title() const
{
    return FromQString(window_->windowTitle());
}

Rect QtDialogBackend::WindowRect() const
{
    return ToRect(window_->frameGeometry());
}

Rect QtDialogBackend::NormalRect() const
{
    return ToRect(window_->frameGeometry());
}

Rect QtDialogBackend::ClientRect() const
{
    return ToRect(QRect(window_->mapToGlobal(QPoint(0, 0)), window_->size()));
}

void QtDialogBackend::Move(std::int32_t x, std::int32_t y)
{
    window_->move(x, y);
    placedUnframed_ = window_->frameGeometry() == window_->geometry();
}

// On X11 the window manager frames a window only once it is shown, so a
// place worked out before (the program's, from the window's rectangle)
// had the client's size only. Once the frame is known, a frame that
// sticks out of the screen is moved back onto it; a window wholly on the
// screen stays where it is.
void QtDialogBackend::KeepFrameOnScreen()
{
    if (!placedUnframed_ || !window_->isVisible())
        return;
    const QRect frame = window_->frameGeometry();
    if (frame == window_->geometry())
        return;
    placedUnframed_ = false;
    const Rect outer = ToRect(frame);
    const FramePosition at = FrameOnScreen(outer, VirtualScreenRect());
    if (at != FramePosition{outer.left, outer.top})
        window_->move(at.x, at.y);
}

void QtDialogBackend::AppendSystemMenuSeparator()
{
    menu_->addSeparator();
}

void QtDialogBackend::AppendSystemMenuItem(unsigned command, std::string_view text)
{
    menu_->addAction(ToQString(text), [this, command] { events_.SystemCommandChosen(command); });
}

void QtDialogBackend::ShowSystemMenu(const QPoint& at)
{
    menu_->popup(at);
}

void QtDialogBackend::DefaultSystemCommand(unsigned command)
{
    switch (command & 0xFFF0) {
    case kScMinimize:
        window_->showMinimized();
        break;
    case kScRestore:
        window_->showNormal();
        break;
    case kScClose:
        events_.CloseRequested();
        break;
    default:
        break;
    }
}

void QtDialogBackend::Show()
{
    window_->show();
    window_->raise();
    window_->activateWindow();
}

int QtDialogBackend::RunModal()
{
    return window_->exec();
}

// A warning box open over the window is a modal run inside this one: it
// ends first (as its OK), or this one could not return.
void QtDialogBackend::EndModal(int result)
{
    if (warning_)
        warning_->done(QMessageBox::Ok);
    window_->done(result);
}

void QtDialogBackend::SetTimer(int timerId, int milliseconds)
{
    QTimer*& timer = timers_[timerId];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timerId] { events_.TimerFired(timerId); });
    }
    timer->start(milliseconds);
}

void QtDialogBackend::KillTimer(int timerId)
{
    if (const auto it = timers_.find(timerId); it != timers_.end())
        it->second->stop();
}

void QtDialogBackend::ShowWarning(std::string_view text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), ToQString(text), QMessageBox::Ok,
                    window_);
    box.setTextFormat(Qt::PlainText);
    warning_ = &box;
    box.exec();
    warning_ = nullptr;
}

std::unique_ptr<DialogBackend> CreateDialogBackend(const DialogTemplate& dialog, DialogEvents& events,
                                                   DialogBackend* owner)
{
    return std::make_unique<QtDialogBackend>(dialog, events, static_cast<QtDialogBackend*>(owner));
}

Rect WorkAreaRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? ToRect(screen->availableGeometry()) : Rect{};
}

Rect VirtualScreenRect()
{
    QRect all;
    for (const QScreen* screen : QGuiApplication::screens())
        all = all.united(screen->geometry());
    return ToRect(all);
}

} // namespace pelmor
