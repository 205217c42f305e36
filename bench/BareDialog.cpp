// The yardstick for Pelmor's windows on Linux: the plainest Qt program
// with the same windows. The main window's controls come from the
// program's own template data (res/Dialogs), one widget each, kept by its
// number; the caller, black and destination lists are read from the folder
// given, split at their line ends by hand and converted with one iconv
// handle. Its 「相手先」 and 「宛先」 buttons open a plain list-view dialog
// (the list editors' templates) filled with the file's rows, as the
// program's editors open on them. No framework, no settings, no lock.
//   bare_dialog DATA_DIRECTORY     the main window
//   bare_dialog --empty            the main window's frame without its
//                                  controls: the floor of any Qt program's start
// bench/startup.sh times it against Pelmor from outside (bench/x11/).

#include "ListLines.h"
#include "framework/DialogUnits.h"
#include "framework/qt/QtFittedFont.h"
#include "res/Dialogs.h"
#include "res/ResourceIds.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <iconv.h>

#include <map>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using pelmor::ControlKind;
using pelmor::ControlTemplate;
using pelmor::DialogTemplate;
namespace style = pelmor::style;

iconv_t fromCp932;

QString Text(std::string_view cp932)
{
    char out[1024];
    char* in = const_cast<char*>(cp932.data());
    std::size_t inLeft = cp932.size();
    char* to = out;
    std::size_t outLeft = sizeof out;
    iconv(fromCp932, &in, &inLeft, &to, &outLeft);
    return QString::fromUtf8(out, to - out);
}

// Calls `row` with each line of a code page 932 list file: its text up to
// the first TAB, and the rest after it.
template <typename Row>
void ReadList(const QString& path, Row row)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    ForEachListLine(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), row);
}

class BareWindow {
public:
    BareWindow(const DialogTemplate& dialog, QWidget* owner, bool withControls = true) : window_(owner)
    {
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize((dialog.pointSize * 96 + 36) / 72);
        window_.setFont(font);
        const QFontMetrics metrics(font);
        base_ = {pelmor::AverageCharWidth(metrics.horizontalAdvance(QLatin1String(
                     pelmor::kLatinLetters.data(), static_cast<qsizetype>(pelmor::kLatinLetters.size())))),
                 metrics.height()};
        window_.setWindowTitle(Text(dialog.caption));
        window_.setFixedSize(pelmor::DialogUnitsToPixelsX(dialog.cx, base_),
                             pelmor::DialogUnitsToPixelsY(dialog.cy, base_));
        // Where Pelmor opens its windows at first: the main window at the
        // screen's top left, an editor at the top left of its owner's
        // client area, so that the pointer lies on the same part of both
        // programs' windows.
        window_.move(owner ? owner->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0));
        for (const ControlTemplate& control : withControls ? dialog.controls : std::span<const ControlTemplate>()) {
            QWidget* widget = Make(control);
            int height = pelmor::DialogUnitsToPixelsY(control.cy, base_);
            if (control.kind == ControlKind::DropDownCombo || control.kind == ControlKind::DropListCombo)
                height = widget->sizeHint().height();
            widget->setGeometry(pelmor::DialogUnitsToPixelsX(control.x, base_),
                                pelmor::DialogUnitsToPixelsY(control.y, base_),
                                pelmor::DialogUnitsToPixelsX(control.cx, base_), height);
            if (control.styles & style::Hidden)
                widget->hide();
            if (control.styles & style::Disabled)
                widget->setEnabled(false);
            if (control.kind == ControlKind::GroupBox)
                widget->lower();
            if (control.id != pelmor::kNoControlId)
                controls_[control.id] = widget;
        }
    }

    QDialog& Window() { return window_; }
    template <typename Widget>
    Widget* Control(int id)
    {
        return static_cast<Widget*>(controls_.at(id));
    }

private:
    QWidget* Make(const ControlTemplate& control)
    {
        QWidget* parent = &window_;
        switch (control.kind) {
        case ControlKind::PushButton:
            return new QPushButton(Text(control.text), parent);
        case ControlKind::CheckBox:
            return new QCheckBox(Text(control.text), parent);
        case ControlKind::RadioButton:
            return new QRadioButton(Text(control.text), parent);
        case ControlKind::GroupBox:
            return new QGroupBox(Text(control.text), parent);
        case ControlKind::Label: {
            auto* label = new QLabel(Text(control.text), parent);
            label->setWordWrap(!(control.styles & style::NoWordWrap));
            if (control.styles & style::SunkenEdge)
                label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            return label;
        }
        case ControlKind::Icon:
            return new QLabel(parent);
        case ControlKind::Edit:
            return new QLineEdit(parent);
        case ControlKind::MultiLineEdit:
            return new QPlainTextEdit(parent);
        case ControlKind::DropDownCombo:
        case ControlKind::DropListCombo: {
            auto* combo = new QComboBox(parent);
            if (control.kind == ControlKind::DropDownCombo) {
                combo->setEditable(true);
                combo->setCompleter(nullptr);
            }
            return combo;
        }
        case ControlKind::ListView: {
            auto* table = new QTableWidget(parent);
            table->verticalHeader()->hide();
            table->setSelectionBehavior(QAbstractItemView::SelectRows);
            table->setEditTriggers(QAbstractItemView::NoEditTriggers);
            return table;
        }
        case ControlKind::DatePicker:
        case ControlKind::TimePicker:
            return new QDateTimeEdit(parent);
        }
        return new QWidget(parent);
    }

    QDialog window_;
    pelmor::BaseUnits base_{};
    std::map<int, QWidget*> controls_;
};

// A list editor's window with the file's rows in its list view: one column
// of names, or the destinations' names and addresses.
void OpenList(QWidget* owner, int dialogId, int listId, const QString& path)
{
    BareWindow editor(pelmor::res::DialogTemplateOf(dialogId), owner);
    auto* table = editor.Control<QTableWidget>(listId);
    const bool dests = dialogId == pelmor::res::IDD_DIST;
    if (dests) {
        table->setColumnCount(2);
        table->setHorizontalHeaderLabels({QStringLiteral("宛先"), QStringLiteral("メールアドレス")});
        table->setColumnWidth(0, 80);
        table->setColumnWidth(1, 200);
    } else {
        table->setColumnCount(1);
        table->setHorizontalHeaderLabels({QStringLiteral("名称")});
        table->setColumnWidth(0, 240);
    }
    std::vector<std::pair<QString, QString>> rows;
    ReadList(path, [&](std::string_view name, std::string_view address) {
        rows.emplace_back(Text(name), dests ? Text(address) : QString());
    });
    table->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        table->setItem(i, 0, new QTableWidgetItem(rows[i].first));
        if (dests)
            table->setItem(i, 1, new QTableWidgetItem(rows[i].second));
    }
    editor.Window().exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    QApplication app(argc, argv);
    fromCp932 = iconv_open("UTF-8", "CP932");
    namespace res = pelmor::res;
    if (std::string_view(argv[1]) == "--empty") {
        BareWindow frame(res::DialogTemplateOf(res::IDD_PELMOR_DIALOG), nullptr, false);
        frame.Window().show();
        return app.exec();
    }
    const QString data = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');

    BareWindow memo(res::DialogTemplateOf(res::IDD_PELMOR_DIALOG), nullptr);
    const auto fill = [](QComboBox* combo, const QString& path) {
        ReadList(path, [combo](std::string_view name, std::string_view) { combo->addItem(Text(name)); });
    };
    fill(memo.Control<QComboBox>(res::IDC_DEST), data + QStringLiteral("PelmorDist.lst"));
    fill(memo.Control<QComboBox>(res::IDC_CALLER), data + QStringLiteral("PelmorWhite.lst"));
    fill(memo.Control<QComboBox>(res::IDC_BLACK), data + QStringLiteral("PelmorBlack.lst"));
    memo.Control<QRadioButton>(res::IDC_MAILER_WITH_BODY)->setChecked(true);

    auto* clock = memo.Control<QLabel>(res::IDC_CLOCK);
    const auto tick = [clock] {
        clock->setText(QDateTime::currentDateTime().toString(QStringLiteral("　yyyy/MM/dd　HH:mm:ss")));
    };
    tick();
    // The clock's text is wider than its box in the Linux font: like
    // Pelmor's, it gets the smaller font that keeps it whole (a clock cut
    // off at the seconds would be another window).
    clock->setFont(pelmor::FontFitting(clock->font(), clock->text(), clock->contentsRect().width() - 2));
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, tick);
    timer.start(1000);

    QDialog* window = &memo.Window();
    QObject::connect(memo.Control<QPushButton>(res::IDC_CALLER_LIST_BUTTON), &QPushButton::clicked, [&] {
        OpenList(window, res::IDD_LIST_CUSTOM, res::IDC_NAME_LIST, data + QStringLiteral("PelmorWhite.lst"));
    });
    QObject::connect(memo.Control<QPushButton>(res::IDC_DEST_LIST_BUTTON), &QPushButton::clicked, [&] {
        OpenList(window, res::IDD_DIST, res::IDC_DEST_LIST, data + QStringLiteral("PelmorDist.lst"));
    });
    window->show();
    return app.exec();
}
