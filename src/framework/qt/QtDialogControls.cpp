// The Qt back end's controls: made from the template (positions in dialog
// units of the dialog font), and what the program reads and writes of them.
#include "framework/qt/QtDialogBackend.h"

#include "framework/AccessibleName.h"
#include "framework/qt/QtFittedFont.h"
#include "framework/qt/QtLinkColour.h"
#include "framework/qt/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>

namespace pelmor {

void QtDialogBackend::CreateControls(const DialogTemplate& dialog, const QFont& font)
{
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
        if (!(control.styles & style::TabStop))
            widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(widget->focusPolicy() & ~Qt::TabFocus));
        if (control.id != kNoControlId) {
            controls_[control.id] = widget;
            // Its number, for a look at the widget tree (tests, tools).
            widget->setObjectName(QString::number(control.id));
        }
        if (control.kind == ControlKind::GroupBox) {
            // Windows group boxes are drawn behind their neighbours and take
            // no clicks.
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
            widget->lower();
        }
        widgets_.push_back(widget);
    }
    templateControls_ = dialog.controls;
    // Each edit, combo box and list is the buddy of its label, hidden or
    // not: the label relation names it for screen readers (a combo box on
    // Qt is named by its current text, so it needs the relation). The
    // labels have no '&', so a buddy adds no shortcut. The edit field of
    // an editable combo box, which has the focus with the box, takes the
    // label's text as its name.
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        const std::optional<std::size_t> label = LabelOf(templateControls_, i);
        auto* labelWidget = label ? qobject_cast<QLabel*>(widgets_[*label]) : nullptr;
        if (!labelWidget)
            continue;
        labelWidget->setBuddy(widgets_[i]);
        if (auto* combo = qobject_cast<QComboBox*>(widgets_[i]); combo && combo->lineEdit())
            combo->lineEdit()->setAccessibleName(labelWidget->text());
    }
    NameControls();
}

// The names that neither a label nor the control's own text gives: a name
// of the control's own, or its window's title, which SetTitle renames
// again. A static text with a name of its own (the clock) carries its
// changing text as its description.
void QtDialogBackend::NameControls()
{
    const std::string title = Title();
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        const ControlTemplate& control = templateControls_[i];
        if (control.name.empty() && !(control.styles & style::NamedAsWindow))
            continue;
        widgets_[i]->setAccessibleName(ToQString(AccessibleNameOf(templateControls_, i, title)));
        if (auto* label = qobject_cast<QLabel*>(widgets_[i]); label && !control.name.empty())
            label->setAccessibleDescription(label->text());
    }
}

QWidget* QtDialogBackend::CreateControl(const ControlTemplate& control, const QFont& font)
{
    const QString text = ToQString(control.text);
    const int id = control.id;
    switch (control.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, window_);
        button->setAutoDefault(false);
        button->setDefault(false);
        connect(button, &QPushButton::clicked, this, [this, id] { Report(id, ControlEvent::Clicked); });
        return button;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(text, window_);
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
        edit->setReadOnly(control.styles & style::ReadOnly);
        connect(edit, &QLineEdit::textChanged, this, [this, id] { Report(id, ControlEvent::Changed); });
        return edit;
    }
    case ControlKind::MultiLineEdit: {
        auto* edit = new QPlainTextEdit(window_);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setTabChangesFocus(true);
        edit->setReadOnly(control.styles & style::ReadOnly);
        return edit;
    }
    case ControlKind::DropDownCombo:
    case ControlKind::DropListCombo: {
        auto* combo = new QComboBox(window_);
        if (control.kind == ControlKind::DropDownCombo) {
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
        }
        // The template's height is the height of the open list.
        const int listHeight = DialogUnitsToPixelsY(control.cy, base_);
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
        // Tab leaves the list for the next control, as from a Windows list
        // view; the arrow keys move between the rows.
        table->setTabKeyNavigation(false);
        table->setShowGrid(true);
        table->setWordWrap(false);
        table->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
        connect(table, &QTableWidget::itemSelectionChanged, this, [this, id] { ReportSelectionMovedLater(id); });
        return table;
    }
    case ControlKind::DatePicker:
    case ControlKind::TimePicker: {
        auto* picker = new QDateTimeEdit(window_);
        picker->setDisplayFormat(control.kind == ControlKind::DatePicker ? QStringLiteral("yyyy/MM/dd")
                                                                          : QStringLiteral("H:mm:ss"));
        picker->setAlignment(Qt::AlignRight);
        return picker;
    }
    }
    return new QWidget(window_);
}

// Once the event loop runs again, so that a refill or a move from one row
// to the next is one report, as the Win32 back end makes it.
void QtDialogBackend::ReportSelectionMovedLater(int id)
{
    if (!selectionPending_.insert(id).second)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            selectionPending_.erase(id);
            Report(id, ControlEvent::SelectionMoved);
        },
        Qt::QueuedConnection);
}

QWidget* QtDialogBackend::Widget(int id) const
{
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

int QtDialogBackend::IdOf(const QWidget* widget) const
{
    for (; widget && widget != window_; widget = widget->parentWidget())
        for (const auto& [id, control] : controls_)
            if (control == widget)
                return id;
    return kNoControlId;
}

// A one-line label whose text is wider than its box in the Linux font gets
// a smaller font, so the text stays whole.
void QtDialogBackend::FitOneLineLabel(QLabel* label) const
{
    if (label->wordWrap())
        return;
    const QFont font = FontFitting(window_->font(), label->text(), label->contentsRect().width() - 2);
    if (label->font() != font)
        label->setFont(font);
}

std::string QtDialogBackend::Text(int id) const
{
    QWidget* widget = Widget(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return FromQString(edit->text());
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        // The edit holds line breaks as LF; the program's texts as CR LF.
        QString text = edit->toPlainText();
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
        if (combo->isEditable())
            combo->setEditText(value);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(value);
        if (!label->accessibleName().isEmpty())
            label->setAccessibleDescription(value);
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

bool QtDialogBackend::Enabled(int id) const
{
    return Widget(id) && Widget(id)->isEnabled();
}

void QtDialogBackend::Enable(int id, bool enabled)
{
    if (QWidget* widget = Widget(id))
        widget->setEnabled(enabled);
}

// Its own visibility: a control of a window not shown yet is visible
// unless the template hides it.
bool QtDialogBackend::Visible(int id) const
{
    return Widget(id) && !Widget(id)->isHidden();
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
    return IdOf(window_->isActiveWindow() ? QApplication::focusWidget() : window_->focusWidget());
}

// All items in one call: the box's model takes them as one insertion,
// not one (with its signals and its completer's update) per item.
void QtDialogBackend::ComboSetItems(int id, const std::vector<std::string>& items)
{
    auto* combo = As<QComboBox>(id);
    if (!combo)
        return;
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items)
        texts.append(ToQString(item));
    combo->clear();
    combo->addItems(texts);
    // Qt selects the first item put into an empty box; Windows does not.
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->clearEditText();
}

void QtDialogBackend::ComboInsert(int id, int index, std::string_view text)
{
    if (auto* combo = As<QComboBox>(id)) {
        if (combo->count() > 0) {
            combo->insertItem(index, ToQString(text));
            return;
        }
        // Qt selects the first item added to an empty box; Windows does not.
        const QString edit = combo->currentText();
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
    table->setColumnCount(column + 1);
    auto* item = new QTableWidgetItem(ToQString(header));
    item->setTextAlignment(align == ColumnAlign::Center ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    table->setHorizontalHeaderItem(column, item);
    table->setColumnWidth(column, widthPixels);
}

void QtDialogBackend::ListClear(int id)
{
    if (auto* table = As<QTableWidget>(id)) {
        table->clearSelection();
        table->setRowCount(0);
    }
}

void QtDialogBackend::ListInsertRow(int id, int row, std::string_view text)
{
    if (auto* table = As<QTableWidget>(id)) {
        table->insertRow(row);
        ListSetCell(id, row, 0, text);
    }
}

void QtDialogBackend::ListSetCell(int id, int row, int column, std::string_view text)
{
    auto* table = As<QTableWidget>(id);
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
        table->clearSelection();
        if (row >= 0 && row < table->rowCount())
            table->selectRow(row);
    }
}

std::int64_t QtDialogBackend::Time(int id) const
{
    auto* picker = As<QDateTimeEdit>(id);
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
    QFont font = label->font();
    font.setUnderline(true);
    font.setPixelSize(12);
    label->setFont(font);
    KeepLinkColourReadable(*label);
    label->setCursor(Qt::PointingHandCursor);
    label->setProperty("pelmorLink", true);
    // The Tab key reaches it (after the controls before it in the template,
    // as the focus chain follows the order of creation) and Enter or Space
    // opens it (QtDialogManager.cpp); a click leaves the focus where it is.
    label->setFocusPolicy(Qt::TabFocus);
}

bool QtDialogBackend::IsLink(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) && widget->property("pelmorLink").toBool();
}

} // namespace pelmor
