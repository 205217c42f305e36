// The input-method commit filter on the kinds of field the Qt back end
// makes (an editable combo box, a line edit, a plain text edit), with real
// clicks, Tab and focus changes on the offscreen platform. The input method
// is played by the test: it sends the composition and the commits as input
// method events, and flushes the composition as Qt's ibus plugin does, into
// the field when the focus leaves it or a click lands in it. (A UTF-8 test.)
#include "framework/qt/QtInputMethodCommitFilter.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pelmor {
namespace {

void SendInputMethodEvent(QObject* field, const QString& preedit, const QString& commit)
{
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(field, &event);
}

// What Qt's ibus plugin does by itself: it commits the composition into its
// field when the focus is about to leave it or a click lands in it. (An
// application filter installed before the one under test runs after it, as
// the widgets' own handling does.)
class ToolkitFlush final : public QObject {
public:
    ToolkitFlush() { qApp->installEventFilter(this); }

    void Compose(const QString& text)
    {
        composition_ = text;
        SendInputMethodEvent(QApplication::focusObject(), text, {});
    }
    // The input method commits on its own (Return, or its second commit).
    void Commit(const QString& text)
    {
        composition_.clear();
        SendInputMethodEvent(QApplication::focusObject(), {}, text);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWidget* focus = QApplication::focusWidget();
        const bool aboutToLeave = event->type() == QEvent::FocusAboutToChange && watched == focus;
        const bool clickInside = event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
                                 focus && focus->isAncestorOf(static_cast<QWidget*>(watched));
        if ((aboutToLeave || clickInside) && !composition_.isEmpty()) {
            const QString text = std::exchange(composition_, {});
            SendInputMethodEvent(focus, {}, text);
        }
        return false;
    }

private:
    QString composition_;
};

// A window with one field of each kind; the steps of the case tables use
// the fixture's members, so they are public.
class InputMethodCommitFilterTest : public testing::Test {
public:
    InputMethodCommitFilterTest()
    {
        caller_->setEditable(true);
        caller_->setInsertPolicy(QComboBox::NoInsert);
        caller_->setCompleter(nullptr);
        message_->setTabChangesFocus(true);
        auto* layout = new QVBoxLayout(&window_);
        layout->addWidget(caller_);
        layout->addWidget(phone_);
        layout->addWidget(message_);
        window_.resize(300, 300);
        window_.show();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    void ClickInto(QWidget* field, int x = -1)
    {
        QPoint at = field->rect().center();
        if (x >= 0)
            at.setX(x);
        QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, field->mapTo(&window_, at));
        ASSERT_EQ(QApplication::focusWidget(), field);
    }
    void ClearFields()
    {
        caller_->setEditText({});
        phone_->clear();
        message_->clear();
    }
    void Tab() { QTest::keyClick(window_.windowHandle(), Qt::Key_Tab); }

    static QString Text(QWidget* field)
    {
        if (auto* combo = qobject_cast<QComboBox*>(field))
            return combo->currentText();
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            return edit->text();
        return static_cast<QPlainTextEdit*>(field)->toPlainText();
    }

    // The filter's clock, moved on by the tests.
    qint64 now_ = 1000;
    QWidget window_;
    QComboBox* caller_ = new QComboBox(&window_);
    QLineEdit* phone_ = new QLineEdit(&window_);
    QPlainTextEdit* message_ = new QPlainTextEdit(&window_);
    ToolkitFlush ime_;
    InputMethodCommitFilter filter_{*qApp, [this] { return now_; }};
};

// The composition is flushed into its field, and the input method's second
// commit of it, wherever it lands, is dropped; the same commit once more is
// the person's and passes.
TEST_F(InputMethodCommitFilterTest, TheSecondCommitOfAFlushedCompositionIsDroppedOnce)
{
    struct Way {
        const char* name;
        std::function<void(InputMethodCommitFilterTest&, QWidget* from, QWidget* to)> end;
        bool staysInField;
    };
    const Way ways[] = {
        {"a click into the next field", [](auto& t, QWidget*, QWidget* to) { t.ClickInto(to); }, false},
        {"Tab", [](auto& t, QWidget*, QWidget*) { t.Tab(); }, false},
        {"a click inside the field", [](auto& t, QWidget* from, QWidget*) { t.ClickInto(from, 5); }, true},
    };
    const std::pair<QWidget*, QWidget*> moves[] = {{caller_, phone_}, {phone_, message_}, {message_, caller_}};
    for (const Way& way : ways) {
        for (const auto& [from, to] : moves) {
            SCOPED_TRACE(std::string(way.name) + " from " + from->metaObject()->className());
            ClearFields();
            ClickInto(from);
            ime_.Compose("やまだ");
            way.end(*this, from, to);
            ASSERT_EQ(QApplication::focusWidget(), way.staysInField ? from : to);
            EXPECT_EQ(Text(from), "やまだ") << "flushed into its field";

            now_ += 3;
            ime_.Commit("やまだ");
            EXPECT_EQ(Text(from), "やまだ");
            if (!way.staysInField) {
                EXPECT_EQ(Text(to), "");
            }

            ime_.Commit("やまだ");
            EXPECT_EQ(Text(way.staysInField ? from : to), way.staysInField ? "やまだやまだ" : "やまだ")
                << "a second identical commit passes";
            now_ += 1000;
        }
    }
}

// Commits that only look like that second commit pass. Each row starts
// from empty fields with the caller box focused; a row that flushes first has
// "やまだ" composed there and a click into the message box.
TEST_F(InputMethodCommitFilterTest, OtherCommitsPass)
{
    using T = InputMethodCommitFilterTest;
    struct Row {
        const char* name;
        bool flushFirst;
        std::function<void(T&)> steps;
        const char* caller;
        const char* message;
    };
    const Row rows[] = {
        {"other text after the flush", true, [](T& t) { t.ime_.Commit("てすと"); }, "やまだ", "てすと"},
        {"a full-width space typed with nothing pending after the flush", true,
         [](T& t) { t.ime_.Commit("　"); }, "やまだ", "　"},
        {"the same text, later than the bound", true,
         [](T& t) {
             t.now_ += CommitEchoRule::kEchoWindowMs + 1;
             t.ime_.Commit("やまだ");
         },
         "やまだ", "やまだ"},
        {"the same text typed in the new field, with its own composition", true,
         [](T& t) {
             t.ime_.Compose("や");
             t.ime_.Compose("やまだ");
             t.ime_.Commit("やまだ");
         },
         "やまだ", "やまだ"},
        {"the same text in the field left, after the focus change", true,
         [](T& t) { SendInputMethodEvent(t.caller_, {}, "やまだ"); }, "やまだやまだ", ""},
        {"a commit by Return, then the same text again in the same field", false,
         [](T& t) {
             t.ime_.Compose("やまだ");
             t.ime_.Commit("やまだ");
             t.ime_.Commit("やまだ");
         },
         "やまだやまだ", ""},
        {"a commit by Return, then a click into the next field and the same text there", false,
         [](T& t) {
             t.ime_.Compose("やまだ");
             t.ime_.Commit("やまだ");
             t.ClickInto(t.message_);
             t.ime_.Commit("やまだ");
         },
         "やまだ", "やまだ"},
        {"typing in one field: a conversion, Return, a full-width space, Return", false,
         [](T& t) {
             t.ime_.Compose("やまだ");
             t.ime_.Compose("山田");
             t.ime_.Commit("山田");
             t.ime_.Commit("　");
             t.ime_.Compose("てすと");
             t.ime_.Commit("てすと");
         },
         "山田　てすと", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClearFields();
        ClickInto(caller_);
        if (row.flushFirst) {
            ime_.Compose("やまだ");
            ClickInto(message_);
            now_ += 3;
        }
        row.steps(*this);
        EXPECT_EQ(Text(caller_), row.caller);
        EXPECT_EQ(Text(message_), row.message);
        now_ += 1000;
    }
}

// The new field may be handled before Qt reports the focus change (a
// handler of the field left can open a message box and wait); the second
// commit that comes in the meantime is still dropped.
TEST_F(InputMethodCommitFilterTest, TheSecondCommitIsDroppedBeforeTheFocusChangeIsReported)
{
    class CommitOnFocusIn final : public QObject {
    public:
        explicit CommitOnFocusIn(ToolkitFlush& ime) : ime_(ime) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::FocusIn)
                ime_.Commit("やまだ");
            return false;
        }
        ToolkitFlush& ime_;
    } commitOnFocusIn(ime_);
    message_->installEventFilter(&commitOnFocusIn);

    ClickInto(caller_);
    ime_.Compose("やまだ");
    ClickInto(message_);
    message_->removeEventFilter(&commitOnFocusIn);
    EXPECT_EQ(Text(caller_), "やまだ");
    EXPECT_EQ(Text(message_), "");
}

} // namespace
} // namespace pelmor

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
