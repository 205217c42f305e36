// Dynamic annotation of the controls' accessible objects, while a screen
// reader runs. ole32 and oleaut32 are loaded by name when the first window
// is annotated, never linked: the program starts as fast without a screen
// reader as it did before it had names.
#include "framework/win32/Win32AccessibleNames.h"

#include "framework/AccessibleName.h"
#include "framework/win32/Win32DialogBackend.h"
#include "platform/win32/SystemLibrary.h"

#include <objbase.h>
#include <oleacc.h>

namespace pelmor {
namespace {

// The identities of the annotation service and its properties, as
// oleacc.h declares them (declared there only; defined here, so that no
// import library is needed for them).
constexpr GUID kClsidAccPropServices = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID kIidAccPropServices = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID kIidAccPropServer = {0x76c0dbbb, 0x15e0, 0x4e7b, {0xb6, 0x1b, 0x20, 0xee, 0xea, 0x20, 0x01, 0xe0}};
constexpr GUID kIidUnknown = {0x00000000, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr MSAAPROPID kPropName = {0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr MSAAPROPID kPropDescription = {0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};

IAccPropServices* servicesForTests = nullptr;

// The system's service, made once on the UI thread (which is where COM is
// started, as the URL opener starts it) and kept for the rest of the run.
IAccPropServices* SystemServices()
{
    static IAccPropServices* const services = []() -> IAccPropServices* {
        const auto initialise = SystemFunction<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        const auto create = SystemFunction<decltype(&CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
        if (!initialise || !create)
            return nullptr;
        initialise(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        void* made = nullptr;
        if (FAILED(create(kClsidAccPropServices, nullptr, CLSCTX_INPROC_SERVER, kIidAccPropServices, &made)))
            return nullptr;
        return static_cast<IAccPropServices*>(made);
    }();
    return services;
}

BSTR NewBstr(const std::wstring& text)
{
    static const auto allocate = SystemFunction<decltype(&SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
    return allocate ? allocate(text.data(), static_cast<UINT>(text.size())) : nullptr;
}

} // namespace

std::vector<ControlAnnotation> ControlAnnotationsOf(std::span<const ControlTemplate> controls)
{
    std::vector<ControlAnnotation> annotations;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& control = controls[i];
        if (control.id == kNoControlId)
            continue;
        const std::optional<std::size_t> label = LabelOf(controls, i);
        if (!control.name.empty())
            annotations.push_back({i, control.id, false, control.kind == ControlKind::Label});
        else if (control.styles & style::NamedAsWindow)
            annotations.push_back({i, control.id, true, false});
        else if (label && (controls[*label].styles & style::Hidden))
            annotations.push_back({i, control.id, false, false});
    }
    return annotations;
}

bool ScreenReaderRunning()
{
    BOOL running = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

void SetAccPropServicesForTests(IAccPropServices* services)
{
    servicesForTests = services;
}

// A label's current text, as the description of its accessible object,
// asked for when a screen reader wants it: the clock's text changes every
// second and is never copied anywhere.
class AccessibleAnnotations::TextServer final : public IAccPropServer {
public:
    explicit TextServer(HWND control) : control_(control) {}

    HRESULT WINAPI QueryInterface(REFIID riid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (IsEqualGUID(riid, kIidUnknown) || IsEqualGUID(riid, kIidAccPropServer)) {
            *object = static_cast<IAccPropServer*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG WINAPI AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG WINAPI Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }
    HRESULT WINAPI GetPropValue(const BYTE*, DWORD, MSAAPROPID property, VARIANT* value, BOOL* has) override
    {
        if (!value || !has)
            return E_POINTER;
        value->vt = VT_EMPTY;
        *has = FALSE;
        if (!IsEqualGUID(property, kPropDescription) || !IsWindow(control_))
            return S_OK;
        BSTR text = NewBstr(WindowText(control_));
        if (!text)
            return E_OUTOFMEMORY;
        value->vt = VT_BSTR;
        value->bstrVal = text;
        *has = TRUE;
        return S_OK;
    }

private:
    ~TextServer() = default;
    HWND control_;
    LONG references_ = 1;
};

std::unique_ptr<AccessibleAnnotations> AccessibleAnnotations::Make(HWND dialog,
                                                                   std::span<const ControlTemplate> controls)
{
    IAccPropServices* services = servicesForTests ? servicesForTests : SystemServices();
    if (!services)
        return nullptr;
    return std::unique_ptr<AccessibleAnnotations>(new AccessibleAnnotations(*services, dialog, controls));
}

AccessibleAnnotations::AccessibleAnnotations(IAccPropServices& services, HWND dialog,
                                             std::span<const ControlTemplate> controls)
    : services_(services), dialog_(dialog), controls_(controls)
{
    const std::wstring title = WindowText(dialog_);
    for (const ControlAnnotation& annotation : ControlAnnotationsOf(controls_)) {
        HWND control = GetDlgItem(dialog_, annotation.id);
        if (!control)
            continue;
        Name(annotation, control, title);
        if (annotation.describedByText) {
            auto* server = new TextServer(control);
            if (SUCCEEDED(services_.SetHwndPropServer(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                                      &kPropDescription, 1, server, ANNO_THIS)))
                servers_.push_back(server);
            else
                server->Release();
        }
        annotated_.emplace_back(annotation, control);
    }
}

AccessibleAnnotations::~AccessibleAnnotations()
{
    const MSAAPROPID properties[] = {kPropName, kPropDescription};
    for (const auto& [annotation, control] : annotated_)
        services_.ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties,
                                 annotation.describedByText ? 2 : 1);
    for (TextServer* server : servers_)
        server->Release();
}

void AccessibleAnnotations::Name(const ControlAnnotation& annotation, HWND control, const std::wstring& title)
{
    const std::wstring name =
        annotation.namedByTitle ? title : Cp932ToWide(AccessibleNameOf(controls_, annotation.index, {}));
    services_.SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kPropName, name.c_str());
}

void AccessibleAnnotations::Retitle()
{
    const std::wstring title = WindowText(dialog_);
    for (const auto& [annotation, control] : annotated_)
        if (annotation.namedByTitle)
            Name(annotation, control, title);
}

// The hook of the back end: annotates once a screen reader runs, at the
// window's creation or when the system says one has started.
void Win32DialogBackend::AnnotateForScreenReader()
{
    if (!annotations_ && ScreenReaderRunning())
        annotations_ = AccessibleAnnotations::Make(hwnd_, templateControls_);
}

} // namespace pelmor
