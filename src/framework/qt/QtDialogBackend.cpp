// The dialog back end on Qt 6 Widgets.
#include "framework/DialogBackend.h"

#include "framework/DialogUnits.h"
#include "framework/qt/QtDialogFont.h"
#include "framework/qt/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

#include <map>

namespace pelmor {
namespace {

// The dialog window: closing it is the cancel command, decided by the
// dialog, never a close of Qt's own.
class NativeDialog final : public QDialog {
public:
    // Holds only a reference to the dialog's event receiver, which must therefore outlive the
    // window. A null parent gives a window without an owner.
    NativeDialog(QWidget* parent, DialogEvents& events) : QDialog(parent), events_(events) {}

    // Qt calls reject() itself, for instance for an Escape that nothing has taken. It is passed on
    // as a request, so the window stays open until the dialog answers with EndModal, whose done()
    // does not come back through here.
    void reject() override { events_.CloseRequested(); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // An ignored close event leaves the window on the screen. Without this Qt would hide it
        // before the dialog had decided.
        event->ignore();
        events_.CloseRequested();
    }

private:
    DialogEvents& events_;
};

// The program's icon in the sizes a window or the About box shows; made
// once, since each size is read from its image when it is added.
const QIcon& ProgramIcon()
{
    // Built on the first call rather than at program start, since Qt can load pixmaps only once
    // the application object exists.
    static const QIcon icon = [] {
        QIcon made;
        for (const int size : {16, 32, 48})
            made.addFile(QStringLiteral(":/pelmor/icon-%1.png").arg(size), QSize(size, size));
        return made;
    }();
    return icon;
}

class QtDialogBackend final : public QObject, public DialogBackend {
public:
    QtDialogBackend(const DialogTemplate& dialog, DialogEvents& events, QtDialogBackend* owner);
    ~QtDialogBackend() override;

    void SetTitle(std::string_view title) override { window_->setWindowTitle(ToQString(title)); }
    std::string Title() const override { return FromQString(window_->windowTitle()); }
    // The rectangle includes the window's frame and title bar, unlike the fixed size set in the
    // constructor, which is that of the inside alone.
    Rect WindowRect() const override { return ToRect(window_->frameGeometry()); }
    Rect NormalRect() const override { return ToRect(window_->frameGeometry()); }
    void MoveAndShow(std::int32_t x, std::int32_t y, std::int32_t, std::int32_t) override;
    void SetWindowIcon() override { window_->setWindowIcon(ProgramIcon()); }
    void AppendSystemMenuSeparator() override { menu_->addSeparator(); }
    void AppendSystemMenuItem(unsigned command, std::string_view text) override;
    void DefaultSystemCommand(unsigned command) override;

    void Show() override;
    int RunModal() override { return window_->exec(); }
    // done() ends the event loop that RunModal is waiting in and makes exec() return this result.
    void EndModal(int result) override { window_->done(result); }

    void SetTimer(int timerId, int milliseconds) override;
    void KillTimer(int timerId) override;

    void ShowWarning(std::string_view text) override;

    std::string Text(int id) const override;
    void SetText(int id, std::string_view text) override;
    bool Checked(int id) const override;
    void SetChecked(int id, bool checked) override;
    bool Enabled(int id) const override { return Widget(id) && Widget(id)->isEnabled(); }
    void Enable(int id, bool enabled) override;
    // Asks for the control's own hidden state. isVisible() would be false for every control as
    // long as the window itself is not shown.
    bool Visible(int id) const override { return Widget(id) && !Widget(id)->isHidden(); }
    void SetFocus(int id) override;
    int FocusedControl() const override;

    void ComboClear(int id) override;
    void ComboInsert(int id, int index, std::string_view text) override;
    void ComboSetCurrent(int id, int index) override;
    int ComboCurrent(int id) const override;

    void ListAddColumn(int id, std::string_view header, int widthPixels, ColumnAlign align) override;
    int ListColumnCount(int id) const override;
    ListColumn ListColumnAt(int id, int column) const override;
    void ListClear(int id) override;
    void ListInsertRow(int id, int row, std::string_view text) override;
    void ListSetCell(int id, int row, int column, std::string_view text) override;
    int ListRowCount(int id) const override;
    std::string ListCell(int id, int row, int column) const override;
    int ListSelectedRow(int id) const override;
    void ListSelectRow(int id, int row) override;

    std::int64_t Time(int id) const override;
    void SetTime(int id, std::int64_t seconds) override;

    void MakeLink(int id) override;

    void UserClick(int id) override;
    void UserDoubleClickRow(int id, int row) override;
    void UserFocus(int id) override;
    void UserKey(Key key) override;

    QDialog* Window() const { return window_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The right and bottom edges are exclusive, so they are added up from the size: a QRect at
    // (10, 20) of 300 by 200 gives {10, 20, 310, 220}, where QRect::right() would say 309.
    static Rect ToRect(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }
    QWidget* Widget(int id) const;
    // Null both for an unknown id and for a control of another type, so callers need one test for
    // the two cases.
    template <typename T>
    T* As(int id) const { return dynamic_cast<T*>(Widget(id)); }
    int IdOf(const QWidget* widget) const;
    QWidget* CreateControl(const ControlTemplate& control, const QFont& font);
    void ShowSystemMenu(const QPoint& at);
    void EnsureActive();
    void FitOneLineLabel(QLabel* label) const;
    // Controls without an id report kNoControlId, so the dialog cannot tell them apart.
    void Report(int id, ControlEvent event) { events_.ControlEventHappened(id, event); }

    // Not owned. Menu actions, timers and control signals all call into it, so it must live as
    // long as this object.
    DialogEvents& events_;
    // Deleted by the destructor, yet also a Qt child of the owner's window when there is one. A
    // dialog must therefore be destroyed before its owner, or the window would be deleted twice.
    NativeDialog* window_;
    // A child of window_ and deleted with it. It has to stay declared after window_, because
    // members are initialised in this order and its initialiser uses that pointer.
    QMenu* menu_;
    // The font's measures by which dialog units become pixels. The constructor sets them before
    // the first conversion.
    BaseUnits base_{};
    // The controls that have an id. The widgets belong to window_; if two controls share an id,
    // the later one in the template is the one found.
    std::map<int, QWidget*> controls_;
    // One timer for each id ever started. Stopped timers stay here for reuse and are freed as
    // children of this object.
    std::map<int, QTimer*> timers_;
    // Set once the window has been given a place, so that a later Show leaves it where the user
    // may have dragged it.
    bool placed_ = false;
    bool centerOnOwner_ = false;
};

// The order matters: the font comes first, since the base units are measured from it; the units
// come before the window's size and the controls, which are converted with them; the event filter
// comes last, when controls_ is complete.
QtDialogBackend::QtDialogBackend(const DialogTemplate& dialog, DialogEvents& events, QtDialogBackend* owner)
    : events_(events),
      window_(new NativeDialog(owner ? owner->Window() : nullptr, events)),
      menu_(new QMenu(window_))
{
    const QFont font = DialogFont(dialog.pointSize);
    window_->setFont(font);
    const QFontMetrics metrics(font);
    // The width is derived from the advance of a whole run of letters, not of a single one. The
    // length is passed along with the characters, so no terminating zero is relied on.
    base_ = {AverageCharWidth(metrics.horizontalAdvance(QLatin1String(kLatinLetters.data(),
                                                                      static_cast<qsizetype>(kLatinLetters.size())))),
             metrics.height()};

    // CustomizeWindowHint turns off the title bar parts Qt would choose by itself, so only those
    // listed here are asked for and no maximize button appears.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (dialog.styles & dialogstyle::MinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    window_->setWindowFlags(flags);
    window_->setWindowTitle(ToQString(dialog.caption));
    window_->setFixedSize(DialogUnitsToPixelsX(dialog.cx, base_), DialogUnitsToPixelsY(dialog.cy, base_));
    centerOnOwner_ = dialog.styles & dialogstyle::CenterOnOwner;

    // The window's own commands come first in its menu, as on Windows.
    menu_->addAction(QStringLiteral("最小化(&N)"), [this] { events_.SystemCommandChosen(kScMinimize); })
        ->setEnabled(dialog.styles & dialogstyle::MinimizeBox);
    menu_->addSeparator();
    // Both commands are only reported to the dialog, and their effect is in DefaultSystemCommand.
    // The text after the tab is shown as the shortcut but binds no key.
    menu_->addAction(QStringLiteral("閉じる(&C)\tAlt+F4"), [this] { events_.SystemCommandChosen(kScClose); });

    // Widgets are made in template order, which Qt also takes as the order of the Tab key and of
    // stacking. Reordering the template changes both.
    for (const ControlTemplate& control : dialog.controls) {
        QWidget* widget = CreateControl(control, font);
        int height = DialogUnitsToPixelsY(control.cy, base_);
        // A combo box's template height is that of its open list; closed, it
        // is as high as its font makes it.
        if (control.kind == ControlKind::DropDownCombo || control.kind == ControlKind::DropListCombo)
            height = widget->sizeHint().height();
        widget->setGeometry(DialogUnitsToPixelsX(control.x, base_), DialogUnitsToPixelsY(control.y, base_),
                            DialogUnitsToPixelsX(control.cx, base_), height);
        widget->setVisible(!(control.styles & style::Hidden));
        widget->setEnabled(!(control.styles & style::Disabled));
        // Only the Tab bit is cleared, so a mouse click can still give the focus: Qt::StrongFocus,
        // 0xB, becomes 0xA.
        if (!(control.styles & style::TabStop))
            widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(widget->focusPolicy() & ~Qt::TabFocus));
        if (control.id != kNoControlId)
            controls_[control.id] = widget;
        if (control.kind == ControlKind::GroupBox) {
            // Windows group boxes are drawn behind their neighbours and take
            // no clicks.
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Sent to the back because later siblings are stacked on top, and the box would
            // otherwise cover the controls that precede it in the template.
            widget->lower();
        }
    }
    // Installed on the application, since a filter on the window alone would not see keys that go
    // to its child controls.
    qApp->installEventFilter(this);
}

QtDialogBackend::~QtDialogBackend()
{
    // The filter goes first: deleting the window can send events such as a loss of focus, and
    // handling those would use widgets already half destroyed.
    qApp->removeEventFilter(this);
    delete window_;
}

// Makes the widget as a child of window_ and wires its clicks to Report; the constructor then
// places it and sets its state. The id is captured by value because the template need not outlive
// construction. A kind without a case of its own becomes an empty widget.
QWidget* QtDialogBackend::CreateControl(const ControlTemplate& control, const QFont& font)
{
    const QString text = ToQString(control.text);
    const int id = control.id;
    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, window_);
        // Push buttons in a QDialog are auto-default, so Qt would let Enter press one of them.
        // Here Enter is offered to the dialog through eventFilter instead.
        button->setAutoDefault(false);
        button->setDefault(false);
        connect(button, &QPushButton::clicked, this, [this, id] { Report(id, ControlEvent::Clicked); });
        return button;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(text, window_);
        // clicked, unlike toggled, is not emitted by setChecked(), so SetChecked does not report
        // back to the dialog that called it.
        connect(box, &QCheckBox::clicked, this, [this, id] { Report(id, ControlEvent::Clicked); });
        return box;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(text, window_);
        connect(radio, &QRadioButton::clicked, this, [this, id] { Report(id, ControlEvent::Clicked); });
        return radio;
    }
    case ControlKind::GroupBox:
        return new QGroupBox(text, window_);
    case ControlKind::Label: {
        auto* label = new QLabel(window_);
        // A QLabel otherwise guesses the format from its content, and text that looks like markup
        // would be shown as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->setWordWrap(!(control.styles & style::NoWordWrap));
        label->setAlignment(Qt::AlignLeft | ((control.styles & style::CenterVertically) ? Qt::AlignVCenter : Qt::AlignTop));
        if (control.styles & style::SunkenEdge)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return label;
    }
    case ControlKind::Icon: {
        auto* label = new QLabel(window_);
        label->setPixmap(ProgramIcon().pixmap(32, 32));
        return label;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(text, window_);
        return edit;
    }
    case ControlKind::MultiLineEdit: {
        auto* edit = new QPlainTextEdit(window_);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Tab moves on to the next control instead of typing a tab character.
        edit->setTabChangesFocus(true);
        return edit;
    }
    case ControlKind::DropDownCombo:
    case ControlKind::DropListCombo: {
        auto* combo = new QComboBox(window_);
        if (control.kind == ControlKind::DropDownCombo) {
            // The box must be editable before the completer is removed, as only an editable one
            // has a completer. NoInsert keeps Enter from adding the typed text to the list.
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
        }
        // The template's height is the height of the open list.
        const int listHeight = DialogUnitsToPixelsY(control.cy, base_);
        // Whole lines that fit, less two, but at least five. With a font 16 pixels high, a list of
        // 200 pixels gives 12 - 2 = 10 items, while one of 60 pixels gives 3 - 2 = 1 and so 5.
        combo->setMaxVisibleItems(std::max(5, listHeight / QFontMetrics(font).height() - 2));
        return combo;
    }
    case ControlKind::ListView: {
        auto* table = new QTableWidget(window_);
        table->verticalHeader()->hide();
        table->horizontalHeader()->setSectionsClickable(false);
        table->horizontalHeader()->setHighlightSections(false);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setShowGrid(true);
        table->setWordWrap(false);
        table->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
        return table;
    }
    case ControlKind::DatePicker:
    case ControlKind::TimePicker: {
        // Dates and times use the same widget and differ only in what is displayed, so Time and
        // SetTime serve both with one cast.
        auto* picker = new QDateTimeEdit(window_);
        picker->setDisplayFormat(control.kind == ControlKind::DatePicker ? QStringLiteral("yyyy/MM/dd")
                                                                          : QStringLiteral("H:mm:ss"));
        picker->setAlignment(Qt::AlignRight);
        return picker;
    }
    }
    return new QWidget(window_);
}

QWidget* QtDialogBackend::Widget(int id) const
{
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

int QtDialogBackend::IdOf(const QWidget* widget) const
{
    // Climbs through the parents, because focus and events often belong to an inner widget, such
    // as a table's viewport. The climb ends at the window itself, or at null for a widget of
    // another window; both give kNoControlId.
    for (; widget && widget != window_; widget = widget->parentWidget())
        for (const auto& [id, control] : controls_)
            if (control == widget)
                return id;
    return kNoControlId;
}

bool QtDialogBackend::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is the application's: it sees every event of every window
    // and takes those of this one.
    auto* widget = qobject_cast<QWidget*>(watched);
    // Qt also delivers input to the window's native QWindow object, which is not a widget and is
    // skipped, so a key is not handled twice. Message boxes and open combo lists are windows of
    // their own and keep their keys.
    if (!widget || widget->window() != window_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Keys reach the dialog before the control that has the focus, as
        // the dialog manager sees them on Windows.
        const auto* key = static_cast<QKeyEvent*>(event);
        // The dialog's answer is the filter's result: true stops the key here, false lets it go on
        // to the focused control.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return events_.KeyPressed(Key::Enter);
        if (key->key() == Qt::Key_Escape)
            return events_.KeyPressed(Key::Escape);
        if (key->key() == Qt::Key_Space && (key->modifiers() & Qt::AltModifier)) {
            ShowSystemMenu(window_->mapToGlobal(QPoint(0, 0)));
            return true;
        }
        break;
    }
    case QEvent::ContextMenu:
        // Only a request that reaches the window itself opens the system menu. One that a control
        // handles, such as that of an edit field, keeps the control's own menu.
        if (watched == window_) {
            ShowSystemMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        break;
    case QEvent::FocusOut: {
        // A combo box loses the focus when it and its edit field lose it to
        // something else; opening its own list is no loss.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
            break;
        const int id = IdOf(widget);
        if (id == kNoControlId || !qobject_cast<QComboBox*>(Widget(id)))
            break;
        // Qt has already set the new focus widget when it sends FocusOut, so this shows where the
        // focus went. It is null when another program took it, which counts as a loss.
        const QWidget* next = QApplication::focusWidget();
        if (next && IdOf(next) == id)
            break;
        // Only an event sent to the combo box itself reports, so one loss cannot count again
        // through its edit field. The filter still returns false, as the widget needs the event
        // too.
        if (watched == Widget(id))
            Report(id, ControlEvent::KillFocus);
        break;
    }
    case QEvent::MouseButtonDblClick:
        // A table receives its mouse events through its viewport, so that is the widget to compare
        // with.
        for (const auto& [id, control] : controls_)
            if (auto* table = qobject_cast<QTableWidget*>(control); table && watched == table->viewport()) {
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                // A double click below the last row selects nothing. Clearing first makes
                // ListSelectedRow return -1 when the dialog handles the report.
                if (!table->indexAt(at).isValid())
                    table->clearSelection();
                Report(id, ControlEvent::DoubleClicked);
                return true;
            }
        break;
    case QEvent::MouseButtonRelease:
        // The property is set by MakeLink. On other labels it is an invalid QVariant, which
        // converts to false.
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->property("pelmorLink").toBool()) {
            Report(IdOf(label), ControlEvent::Clicked);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// A one-line label whose text is wider than its box in the Linux font (its
// digits are wider than those of the Windows font the templates were made
// for) gets a smaller font, down to 9 pixels, so the text stays whole.
void QtDialogBackend::FitOneLineLabel(QLabel* label) const
{
    if (label->wordWrap())
        return;
    // Starts from the window's font, not the label's present one, so a label that was shrunk for a
    // long text regains its size for a shorter one.
    QFont font = window_->font();
    const int room = label->contentsRect().width() - 2;
    const int width = QFontMetrics(font).horizontalAdvance(label->text());
    // The second test avoids a division by zero: an empty text has width 0, which still exceeds
    // the room when the label is under two pixels wide. For example, 15 pixels with room 100 and
    // width 120 give 15 * 100 / 120 = 12. This needs a font sized in pixels, as pixelSize() is -1
    // for one sized in points.
    if (width > room && width > 0) {
        // Text width grows with the font's size: start from the size that
        // should just fit, and step down while it does not.
        font.setPixelSize(std::max(9, font.pixelSize() * room / width));
        while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
            font.setPixelSize(font.pixelSize() - 1);
    }
    if (label->font() != font)
        label->setFont(font);
}

void QtDialogBackend::ShowSystemMenu(const QPoint& at)
{
    // popup() returns at once. The chosen action reaches the dialog later, from the event loop.
    menu_->popup(at);
}

void QtDialogBackend::MoveAndShow(std::int32_t x, std::int32_t y, std::int32_t, std::int32_t)
{
    // The size stays the template's; only the place changes.
    window_->move(x, y);
    placed_ = true;
    window_->show();
    window_->raise();
    window_->activateWindow();
}

// What a person does happens in the active window: before acting for a
// test, wait for the desktop to make this window the active one.
void QtDialogBackend::EnsureActive()
{
    if (window_->isActiveWindow())
        return;
    window_->activateWindow();
    // Tries at most 20 times, with a limit of 5 ms on each, and then goes on even if the window
    // never became active. Real mouse and keyboard input stays queued so that it cannot mix with
    // the simulated action.
    for (int i = 0; i < 20 && !window_->isActiveWindow(); ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
}

void QtDialogBackend::AppendSystemMenuItem(unsigned command, std::string_view text)
{
    menu_->addAction(ToQString(text), [this, command] { events_.SystemCommandChosen(command); });
}

void QtDialogBackend::DefaultSystemCommand(unsigned command)
{
    // Windows uses the low four bits of a system command internally, so they are masked off before
    // comparing: 0xF063 and 0xF060 count as the same command.
    switch (command & 0xFFF0) {
    case kScMinimize:
        window_->showMinimized();
        break;
    case kScRestore:
        window_->showNormal();
        break;
    case kScClose:
        // Closing goes back to the dialog as a request, the same path as the title bar's close
        // button.
        events_.CloseRequested();
        break;
    default:
        break;
    }
}

void QtDialogBackend::Show()
{
    if (!placed_) {
        // A dialog opens at the top left of its owner's client area, or
        // centred on it (on the screen when it has no owner).
        QWidget* owner = window_->parentWidget();
        const QRect area = owner ? QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size())
                                 : window_->screen()->availableGeometry();
        // With an owner's area of 800 by 600 at (100, 100) the centre is (499, 399), and a window
        // of 300 by 200 goes to (349, 299).
        const QPoint at = centerOnOwner_ ? area.center() - QPoint(window_->width() / 2, window_->height() / 2)
                                         : area.topLeft();
        window_->move(at);
        placed_ = true;
    }
    window_->show();
    window_->activateWindow();
}

void QtDialogBackend::SetTimer(int timerId, int milliseconds)
{
    // A reference into the map: a new id inserts a null pointer, which is then filled in place.
    // The signal is connected only then, so restarting a timer cannot make it fire twice per
    // interval.
    QTimer*& timer = timers_[timerId];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timerId] { events_.TimerFired(timerId); });
    }
    // Starting a running timer restarts it with the new interval. It repeats until KillTimer.
    timer->start(milliseconds);
}

void QtDialogBackend::KillTimer(int timerId)
{
    // An id that was never started is ignored.
    if (const auto it = timers_.find(timerId); it != timers_.end())
        it->second->stop();
}

void QtDialogBackend::ShowWarning(std::string_view text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), ToQString(text), QMessageBox::Ok,
                    window_);
    box.setTextFormat(Qt::PlainText);
    // Blocks until the box is closed, but its event loop keeps running, so TimerFired can arrive
    // meanwhile.
    box.exec();
}

std::string QtDialogBackend::Text(int id) const
{
    QWidget* widget = Widget(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return FromQString(edit->text());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        // The edit holds line breaks as LF; the program's texts as CR LF.
        QString text = edit->toPlainText();
        // SetText does the reverse, so a text with CR LF breaks comes back unchanged from SetText
        // followed by Text.
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return FromQString(text);
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return FromQString(combo->currentText());
    if (auto* label = qobject_cast<QLabel*>(widget))
        return FromQString(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return FromQString(button->text());
    if (widget)
        return FromQString(widget->windowTitle());
    return {};
}

void QtDialogBackend::SetText(int id, std::string_view text)
{
    QWidget* widget = Widget(id);
    const QString value = ToQString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(value);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        QString plain = value;
        plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        edit->setPlainText(plain);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A combo box without an edit field ignores the text; its selection is changed through
        // ComboSetCurrent.
        if (combo->isEditable())
            combo->setEditText(value);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(value);
        // The fit depends on the text, so it is worked out again after each change.
        FitOneLineLabel(label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(value);
    }
}

bool QtDialogBackend::Checked(int id) const
{
    auto* button = As<QAbstractButton>(id);
    return button && button->isChecked();
}

void QtDialogBackend::SetChecked(int id, bool checked)
{
    auto* button = As<QAbstractButton>(id);
    if (!button)
        return;
    // Radio buttons here are ticked and unticked by the program alone, so
    // switch Qt's own exclusivity off while setting one.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
}

void QtDialogBackend::Enable(int id, bool enabled)
{
    if (QWidget* widget = Widget(id))
        widget->setEnabled(enabled);
}

void QtDialogBackend::SetFocus(int id)
{
    if (QWidget* widget = Widget(id))
        widget->setFocus(Qt::OtherFocusReason);
}

// The control with the keyboard focus; while the window is not (yet) the
// active one, the control that gets the focus when it becomes active.
int QtDialogBackend::FocusedControl() const
{
    // Gives kNoControlId when nothing has the focus or when the focus is on a control without an
    // id.
    return IdOf(window_->isActiveWindow() ? QApplication::focusWidget() : window_->focusWidget());
}

void QtDialogBackend::ComboClear(int id)
{
    if (auto* combo = As<QComboBox>(id)) {
        combo->clear();
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->clearEditText();
    }
}

void QtDialogBackend::ComboInsert(int id, int index, std::string_view text)
{
    if (auto* combo = As<QComboBox>(id)) {
        // Inserting into a box that already has items makes no new selection, so only the first
        // item needs the care below.
        if (combo->count() > 0) {
            combo->insertItem(index, ToQString(text));
            return;
        }
        // Qt selects the first item added to an empty box; Windows does not.
        const QString edit = combo->currentText();
        // This selects the new item and overwrites the edit field. Setting the index to -1 then
        // empties the field, so the text saved above is put back last.
        combo->insertItem(index, ToQString(text));
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(edit);
    }
}

void QtDialogBackend::ComboSetCurrent(int id, int index)
{
    if (auto* combo = As<QComboBox>(id))
        combo->setCurrentIndex(index);
}

int QtDialogBackend::ComboCurrent(int id) const
{
    auto* combo = As<QComboBox>(id);
    return combo ? combo->currentIndex() : -1;
}

void QtDialogBackend::ListAddColumn(int id, std::string_view header, int widthPixels, ColumnAlign align)
{
    auto* table = As<QTableWidget>(id);
    if (!table)
        return;
    const int column = table->columnCount();
    // The column must exist before its header and width can be set. The new one gets the old count
    // as its index, counted from 0.
    table->setColumnCount(column + 1);
    auto* item = new QTableWidgetItem(ToQString(header));
    item->setTextAlignment(align == ColumnAlign::Center ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    table->setHorizontalHeaderItem(column, item);
    table->setColumnWidth(column, widthPixels);
}

int QtDialogBackend::ListColumnCount(int id) const
{
    auto* table = As<QTableWidget>(id);
    return table ? table->columnCount() : 0;
}

ListColumn QtDialogBackend::ListColumnAt(int id, int column) const
{
    auto* table = As<QTableWidget>(id);
    const QTableWidgetItem* header = table ? table->horizontalHeaderItem(column) : nullptr;
    if (!header)
        return {};
    // Both alignments contain AlignVCenter, so the horizontal bit alone tells them apart:
    // AlignCenter is 0x84 and gives 4 when masked with 0x4, left-aligned 0x81 gives 0.
    return {FromQString(header->text()), table->columnWidth(column),
            (header->textAlignment() & Qt::AlignHCenter) ? ColumnAlign::Center : ColumnAlign::Left};
}

void QtDialogBackend::ListClear(int id)
{
    if (auto* table = As<QTableWidget>(id)) {
        table->clearSelection();
        // Removes the rows and their items but keeps the columns and headers.
        table->setRowCount(0);
    }
}

void QtDialogBackend::ListInsertRow(int id, int row, std::string_view text)
{
    if (auto* table = As<QTableWidget>(id)) {
        // A row equal to the row count appends. Qt ignores a row outside the range, and
        // ListSetCell then rejects it too, so no other row is overwritten.
        table->insertRow(row);
        ListSetCell(id, row, 0, text);
    }
}

void QtDialogBackend::ListSetCell(int id, int row, int column, std::string_view text)
{
    auto* table = As<QTableWidget>(id);
    // Checked before the item is created, since the table takes ownership only of an item it can
    // place. An item already in the cell is deleted when replaced.
    if (!table || row < 0 || row >= table->rowCount() || column < 0 || column >= table->columnCount())
        return;
    auto* item = new QTableWidgetItem(ToQString(text));
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    table->setItem(row, column, item);
}

int QtDialogBackend::ListRowCount(int id) const
{
    auto* table = As<QTableWidget>(id);
    return table ? table->rowCount() : 0;
}

std::string QtDialogBackend::ListCell(int id, int row, int column) const
{
    auto* table = As<QTableWidget>(id);
    // A cell that was never set has no item, just like one outside the table, and both read as an
    // empty text.
    const QTableWidgetItem* item = table ? table->item(row, column) : nullptr;
    return item ? FromQString(item->text()) : std::string();
}

int QtDialogBackend::ListSelectedRow(int id) const
{
    auto* table = As<QTableWidget>(id);
    if (!table)
        return -1;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->selectionModel()->isRowSelected(row, QModelIndex()))
            return row;
    return -1;
}

void QtDialogBackend::ListSelectRow(int id, int row)
{
    if (auto* table = As<QTableWidget>(id)) {
        // Cleared first, so that a row outside the table, such as -1, leaves nothing selected.
        table->clearSelection();
        if (row >= 0 && row < table->rowCount())
            table->selectRow(row);
    }
}

std::int64_t QtDialogBackend::Time(int id) const
{
    auto* picker = As<QDateTimeEdit>(id);
    // Seconds since 1970 in UTC, while the picker shows local time. The 0 for an id without a
    // picker is also a valid time.
    return picker ? picker->dateTime().toSecsSinceEpoch() : 0;
}

void QtDialogBackend::SetTime(int id, std::int64_t seconds)
{
    if (auto* picker = As<QDateTimeEdit>(id))
        picker->setDateTime(QDateTime::fromSecsSinceEpoch(seconds));
}

void QtDialogBackend::MakeLink(int id)
{
    auto* label = As<QLabel>(id);
    if (!label)
        return;
    // SetText puts a one-line label back to the window's font, so the text should be set before
    // the label is made a link.
    QFont font = label->font();
    font.setUnderline(true);
    font.setPixelSize(12);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    // This mark is what eventFilter and UserClick look for; the colour, underline and cursor are
    // only looks.
    label->setProperty("pelmorLink", true);
}

void QtDialogBackend::UserClick(int id)
{
    EnsureActive();
    QWidget* widget = Widget(id);
    if (!widget || !widget->isEnabled())
        return;
    // The focus moves before the click, as with a real mouse press, so a combo box that loses it
    // reports KillFocus before the click is reported.
    if (widget->focusPolicy() & Qt::ClickFocus)
        widget->setFocus(Qt::MouseFocusReason);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->click();
    else if (qobject_cast<QLabel*>(widget) && widget->property("pelmorLink").toBool())
        Report(id, ControlEvent::Clicked);
}

void QtDialogBackend::UserDoubleClickRow(int id, int row)
{
    EnsureActive();
    // A row outside the table clears the selection, which matches a real double click on the empty
    // part of the list.
    ListSelectRow(id, row);
    if (QWidget* widget = Widget(id))
        widget->setFocus(Qt::MouseFocusReason);
    Report(id, ControlEvent::DoubleClicked);
}

void QtDialogBackend::UserFocus(int id)
{
    EnsureActive();
    if (QWidget* widget = Widget(id))
        widget->setFocus(Qt::TabFocusReason);
}

void QtDialogBackend::UserKey(Key key)
{
    EnsureActive();
    // The focus may be in another window or nowhere. The key then goes to the window itself,
    // because eventFilter takes only events of this window.
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window_)
        target = window_;
    const int code = key == Key::Enter ? Qt::Key_Return : Qt::Key_Escape;
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
    // sendEvent passes through the application's filters, so the key takes the same path as a
    // typed one. It returns after the event is handled, which is why the event can live on the
    // stack.
    QCoreApplication::sendEvent(target, &press);
}

} // namespace

std::unique_ptr<DialogBackend> CreateDialogBackend(const DialogTemplate& dialog, DialogEvents& events,
                                                   DialogBackend* owner)
{
    // The cast is not checked: the owner must be null or a back end made by this function.
    return std::make_unique<QtDialogBackend>(dialog, events, static_cast<QtDialogBackend*>(owner));
}

Rect VirtualScreenRect()
{
    // Starts as a null rectangle, which united() leaves out. Screens of 1920 by 1080 at (0, 0) and
    // 1280 by 1024 at (-1280, 0) give {-1280, 0, 1920, 1080}, so the left edge can be negative.
    QRect all;
    for (const QScreen* screen : QGuiApplication::screens())
        all = all.united(screen->geometry());
    return {all.x(), all.y(), all.x() + all.width(), all.y() + all.height()};
}

} // namespace pelmor
