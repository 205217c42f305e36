#include "framework/GuiApplication.h"

#include "framework/qt/QtInputMethodCommitFilter.h"
#include "framework/qt/QtText.h"
#include "framework/qt/QtTranslation.h"

#include <QApplication>
#include <QClipboard>
#include <QMetaObject>

#include <mutex>
#include <utility>

static void InitResources()
{
    Q_INIT_RESOURCE(pelmor_resources);
}

namespace pelmor {

namespace {

// The application that posted tasks go to, while it lives. The lock keeps
// a post from another thread from meeting an application being destroyed.
std::mutex postMutex;
QApplication* postTarget = nullptr;

} // namespace

struct GuiApplication::Impl {
    Impl(int& argc, char** argv) : app(argc, argv)
    {
        LoadQtTranslation(app);
        InstallInputMethodCommitFilter(app);
        const std::lock_guard lock(postMutex);
        postTarget = &app;
    }
    ~Impl()
    {
        const std::lock_guard lock(postMutex);
        postTarget = nullptr;
    }
    QApplication app;
};

GuiApplication::GuiApplication(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv))
{
    InitResources();
}

GuiApplication::~GuiApplication() = default;

void PostToUiThread(std::function<void()> task)
{
    const std::lock_guard lock(postMutex);
    if (postTarget)
        QMetaObject::invokeMethod(postTarget, std::move(task), Qt::QueuedConnection);
}

void ProcessPendingEvents()
{
    QCoreApplication::processEvents();
}

namespace {

class QtClipboard final : public Clipboard {
public:
    void SetText(std::string_view text) override { QGuiApplication::clipboard()->setText(ToQString(text)); }
};

} // namespace

Clipboard& SystemClipboard()
{
    static QtClipboard clipboard;
    return clipboard;
}

} // namespace pelmor
