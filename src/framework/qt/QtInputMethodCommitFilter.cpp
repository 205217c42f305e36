/*
 * Swallows the commit that an input method sends a second time after a composition was flushed.
 * The application-wide filter turns presses, focus losses and input method events into calls on
 * the rule, which holds the composition, its flush and the awaited echo, each tied to a field. The
 * calls must come in the order of the events, since the rule judges each commit by what came
 * before it.
 */
#include "framework/qt/QtInputMethodCommitFilter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLoggingCategory>

#include <memory>
#include <utility>

// QT_LOGGING_RULES="pelmor.inputmethod.debug=true" shows every input method
// event and focus change with its time, and each commit dropped.
Q_LOGGING_CATEGORY(lcInputMethod, "pelmor.inputmethod", QtWarningMsg)

namespace pelmor {

void CommitEchoRule::Pressed(Press press)
{
    // A press between a commit and a focus change means that the focus change did not cause that
    // commit.
    flushed_ = {};
    afterMouse_ = press == Press::MouseButton;
}

void CommitEchoRule::FocusChanged(const void* from, const void* to, qint64 ms)
{
    // A null `from` would otherwise match an empty flushed_, whose field is null too.
    if (from && flushed_.field == from)
        ExpectEcho(to, flushed_.text, ms);
    flushed_ = {};
    composing_ = {};
}

bool CommitEchoRule::Drop(const void* field, const QString& preedit, const QString& commit, qint64 ms)
{
    // An empty event only ends the composition; an awaited echo stays awaited.
    if (preedit.isEmpty() && commit.isEmpty()) {
        composing_ = {};
        return false;
    }
    if (!echo_.text.isEmpty()) {
        const bool echo = field == echo_.field && preedit.isEmpty() && commit == echo_.text &&
                          ms - echoSince_ <= kEchoWindowMs;
        // Anything else typed ends the wait: the echo comes first or never.
        echo_ = {};
        if (echo)
            return true;
    }
    // Say field A composes "abc" and then gets an empty preedit with the commit "abc": that is a
    // flush. If the focus then moves to B, "abc" committed into B 8 ms later is dropped, while at
    // 251 ms it goes through.
    const bool flush = preedit.isEmpty() && field == composing_.field && commit == composing_.text;
    flushed_ = flush ? Text{field, commit} : Text{};
    if (flush && afterMouse_)
        ExpectEcho(field, commit, ms);
    afterMouse_ = false;
    composing_ = {field, preedit};
    return false;
}

void CommitEchoRule::ExpectEcho(const void* field, const QString& text, qint64 ms)
{
    echo_ = {field, text};
    echoSince_ = ms;
}

InputMethodCommitFilter::InputMethodCommitFilter(QApplication& app, Clock clock)
    : QObject(&app), clock_(std::move(clock))
{
    if (!clock_) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        clock_ = [timer] { return timer->elapsed(); };
    }
    app.installEventFilter(this);
}

bool InputMethodCommitFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        rule_.Pressed(CommitEchoRule::Press::Key);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        rule_.Pressed(CommitEchoRule::Press::MouseButton);
        break;
    // The field left learns it first, before its own handlers run (which may
    // open a message box and wait); Qt has already named the new focus.
    case QEvent::FocusOut:
        if (watched->isWidgetType()) {
            const qint64 ms = clock_();
            qCDebug(lcInputMethod) << ms << "focus" << watched << "->" << QApplication::focusWidget();
            rule_.FocusChanged(watched, QApplication::focusWidget(), ms);
        }
        break;
    case QEvent::InputMethod: {
        const auto* im = static_cast<const QInputMethodEvent*>(event);
        const qint64 ms = clock_();
        qCDebug(lcInputMethod) << ms << watched << "preedit" << im->preeditString() << "commit" << im->commitString();
        if (rule_.Drop(watched, im->preeditString(), im->commitString(), ms)) {
            qCDebug(lcInputMethod) << "dropped: the input method's second commit of a flushed composition";
            // True keeps the event from reaching the field.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void InstallInputMethodCommitFilter(QApplication& app)
{
    // The application, as the parent, deletes the filter.
    new InputMethodCommitFilter(app);
}

} // namespace pelmor
