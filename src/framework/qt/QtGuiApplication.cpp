#include "framework/GuiApplication.h"

#include "framework/qt/QtInputMethodCommitFilter.h"
#include "framework/qt/QtText.h"
#include "framework/qt/QtTranslation.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <iterator>
#include <memory>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

static void InitResources()
{
    Q_INIT_RESOURCE(pelmor_qt_conf);
}

namespace pelmor {

namespace {

// The application that posted tasks go to, while it lives. The lock keeps
// a post from another thread from meeting an application being destroyed.
std::mutex postMutex;
QApplication* postTarget = nullptr;

void (*sessionEndHandler)() = nullptr;

void EndSession()
{
    if (sessionEndHandler)
        sessionEndHandler();
}

// The program's own folder holds its data and is writable for everyone
// who uses the program, so no plugin may come from it. Qt adds it to the
// plugin folders when the application object is made, and loads the
// platform, its theme and the styles right then. Qt keeps, though, what
// was taken out of the folders before: the program's folder goes in
// through QT_PLUGIN_PATH and out again, and the variable is as it was
// before the application object (or any program it starts) sees it.
struct ProgramFolderOutOfPluginFolders {
    ProgramFolderOutOfPluginFolders()
    {
        const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
        if (folder.isEmpty())
            return;
        const bool wasSet = qEnvironmentVariableIsSet("QT_PLUGIN_PATH");
        const QByteArray was = qgetenv("QT_PLUGIN_PATH");
        qputenv("QT_PLUGIN_PATH", QFile::encodeName(folder));
        QStringList folders = QCoreApplication::libraryPaths();
        folders.removeAll(folder);
        QCoreApplication::setLibraryPaths(folders);
        if (wasSet)
            qputenv("QT_PLUGIN_PATH", was);
        else
            qunsetenv("QT_PLUGIN_PATH");
    }
};

} // namespace

struct GuiApplication::Impl {
    Impl(int& argc, char** argv) : app(argc, argv)
    {
        // Should Qt have put the folder back all the same, the plugins
        // loaded from now on (image formats, input methods) still do not
        // come from it.
        QCoreApplication::removeLibraryPath(QCoreApplication::applicationDirPath());
        LoadQtTranslation(app);
        InstallInputMethodCommitFilter(app);
        // The desktop's log-off asks the program to keep its data.
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                         [](QSessionManager&) { EndSession(); });
        const std::lock_guard lock(postMutex);
        postTarget = &app;
    }
    ~Impl()
    {
        const std::lock_guard lock(postMutex);
        postTarget = nullptr;
    }
    ProgramFolderOutOfPluginFolders pluginFolders;
    QApplication app;
};

GuiApplication::GuiApplication(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv))
{
    InitResources();
}

GuiApplication::~GuiApplication() = default;

void SetSessionEndHandler(void (*handler)())
{
    sessionEndHandler = handler;
}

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

constexpr int kSessionEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's write end, for the handler, which only writes a byte: all the
// rest happens in the event loop, which reads the other end.
volatile sig_atomic_t signalPipeWriteEnd = -1;

extern "C" void WriteSignalByte(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    if (signalPipeWriteEnd >= 0)
        (void)!write(signalPipeWriteEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

struct SessionEndOnSignals::Impl {
    Impl()
    {
        if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        notifier = std::make_unique<QSocketNotifier>(fds[0], QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [this] {
            char bytes[16];
            while (read(fds[0], bytes, sizeof bytes) > 0) {
            }
            EndSession();
        });
        signalPipeWriteEnd = fds[1];
        struct sigaction action {};
        action.sa_handler = WriteSignalByte;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        // A signal the program was started with ignored (nohup's SIGHUP, a
        // background job's SIGINT) stays ignored.
        for (std::size_t i = 0; i < std::size(kSessionEndSignals); ++i)
            installed[i] = sigaction(kSessionEndSignals[i], nullptr, &previous[i]) == 0 &&
                           previous[i].sa_handler != SIG_IGN &&
                           sigaction(kSessionEndSignals[i], &action, nullptr) == 0;
    }
    ~Impl()
    {
        if (!notifier)
            return;
        for (std::size_t i = 0; i < std::size(kSessionEndSignals); ++i)
            if (installed[i])
                sigaction(kSessionEndSignals[i], &previous[i], nullptr);
        signalPipeWriteEnd = -1;
        notifier.reset();
        close(fds[0]);
        close(fds[1]);
    }
    int fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    struct sigaction previous[std::size(kSessionEndSignals)] {};
    bool installed[std::size(kSessionEndSignals)] {};
};

SessionEndOnSignals::SessionEndOnSignals() : impl_(std::make_unique<Impl>()) {}

SessionEndOnSignals::~SessionEndOnSignals() = default;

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
