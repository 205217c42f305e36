// The yardstick for Pelmor's start-up: a bare Qt dialog with as many
// widgets of the same kinds and texts as the main window, in the same font, its two
// list boxes filled
// from the same 500 callers and 500 destinations, shown; it reports once
// the event loop is idle.
//   bare_dialog_probe DATA_DIRECTORY LAUNCH_NS
#include "StartupReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>
#include <QTimer>

namespace {

QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decode("Shift_JIS");
    return QString(decode(file.readAll())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    QApplication app(argc, argv);
    QDialog dialog;
    // The same font as Pelmor's dialogs: the font is what the templates ask
    // for, not a cost of the framework.
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    dialog.setFont(font);
    dialog.setFixedSize(362, 684);
    // 38 widgets, as in the main window's template, with its texts.
    auto* dest = new QComboBox(&dialog);
    auto* caller = new QComboBox(&dialog);
    caller->setEditable(true);
    auto* black = new QComboBox(&dialog);
    black->setEditable(true);
    black->hide();
    for (const char* text : {"電話がありました", "また電話します", "電話をください", "来訪されました", "また訪問します",
                             "来てください"})
        new QCheckBox(QString::fromUtf8(text), &dialog);
    for (int i = 0; i < 4; ++i)
        new QLineEdit(&dialog);
    new QPlainTextEdit(&dialog);
    for (const char* text : {"メーラー起動（本文に伝言をコピー）", "メーラー起動（クリップボードに伝言をコピー）",
                             "クリップボードに伝言をコピー"})
        new QRadioButton(QString::fromUtf8(text), &dialog);
    for (const char* text : {"伝　言", "クリア", "Ｂ", "宛先", "相手先", "OK", "ｷｬﾝｾﾙ", "更新"})
        new QPushButton(QString::fromUtf8(text), &dialog);
    for (const char* text : {"様より", "いつ頃", "TEL.", "いつ頃", "場所", "　2024/05/01　09:30:15", "様へ"})
        new QLabel(QString::fromUtf8(text), &dialog);
    for (const char* text : {"電話", "来訪", "用件", "伝言"})
        new QGroupBox(QString::fromUtf8(text), &dialog);
    new QDateTimeEdit(&dialog);
    new QDateTimeEdit(&dialog);

    const QString data = QString::fromLocal8Bit(argv[1]);
    caller->addItems(ReadLines(data + QStringLiteral("/PelmorWhite.lst")));
    for (const QString& line : ReadLines(data + QStringLiteral("/PelmorDist.lst")))
        dest->addItem(line.section(QLatin1Char('\t'), 0, 0));
    caller->model()->sort(0);

    dialog.show();
    QTimer::singleShot(0, [&] {
        pelmor::bench::PrintStartupReport(argv[2]);
        dialog.done(0);
    });
    return dialog.exec();
}
