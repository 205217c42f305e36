#include "framework/GuiApplication.h"

#include "framework/qt/QtText.h"

#include <QApplication>
#include <QClipboard>

static void InitResources()
{
    Q_INIT_RESOURCE(pelmor_resources);
}

namespace pelmor {

struct GuiApplication::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
};

GuiApplication::GuiApplication(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv))
{
    InitResources();
}

GuiApplication::~GuiApplication() = default;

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
