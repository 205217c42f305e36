#pragma once
// Keeps a composition that is flushed by a click or a focus change from
// being committed a second time, by the input method, into the field that
// has the focus then.
//
// Under ibus with Mozc, Qt's ibus plugin commits the pending composition into
// its field itself and resets the input context without waiting;
// ibus-daemon, in the commit-on-focus-out mode Mozc asks for, then commits
// the same text again: into the newly focused field after a focus change,
// into the same field after a click inside it. The filter drops exactly that
// one commit. (fcitx5 commits once; there nothing is dropped.)

#include <QObject>
#include <QString>

#include <functional>

class QApplication;
class QEvent;

namespace pelmor {

// The rule, as a function of the events observed. A field is named by an
// opaque pointer, times are milliseconds on a monotonic clock.
//
// Qt flushes a composition by committing it into its field when a click or
// a focus change ends it: the flush comes straight after a mouse press, or
// straight before the focus moves. The echo is then expected once, where the
// focus is: a commit of the same text, with no composition of its own.
class CommitEchoRule {
public:
    // How long after the flush the echo may come. Measured here under Xvfb
    // with ibus 1.5.27 and Mozc 2.28 over 48 flushes (clicks into the other
    // field and inside the field): 0 to 8 ms after the focus change or the
    // flush, idle and with twice as many busy loops as cores alike. A quarter
    // of a second leaves thirty times that for a loaded machine, and is still
    // far below the time a person needs to commit the same text again, the
    // only thing the rule could mistake for the echo.
    static constexpr qint64 kEchoWindowMs = 250;

    enum class Press { Key, MouseButton };
    void Pressed(Press press);
    // The focus moved from `from` to `to` (either may be null).
    void FocusChanged(const void* from, const void* to, qint64 ms);
    // An input method event in `field`. True: it is the echo; drop it.
    bool Drop(const void* field, const QString& preedit, const QString& commit, qint64 ms);

private:
    struct Text {
        const void* field = nullptr;
        QString text;
    };
    void ExpectEcho(const void* field, const QString& text, qint64 ms);

    Text composing_;          // the composition, in its field
    Text flushed_;            // a commit that emptied it, nothing pressed since
    bool afterMouse_ = false; // a mouse press was the last thing seen
    Text echo_;               // the echo expected, in the field it will reach
    qint64 echoSince_ = 0;
};

// An application-wide filter of input method events that applies the rule.
class InputMethodCommitFilter final : public QObject {
public:
    using Clock = std::function<qint64()>;
    // Installs itself on `app`; the default clock is a monotonic one.
    explicit InputMethodCommitFilter(QApplication& app, Clock clock = {});

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CommitEchoRule rule_;
    Clock clock_;
};

void InstallInputMethodCommitFilter(QApplication& app);

} // namespace pelmor
