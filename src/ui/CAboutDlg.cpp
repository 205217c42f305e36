#include "ui/CAboutDlg.h"

#include "framework/DataExchange.h"
#include "res/Dialogs.h"
#include "res/MakerInfo.h"
#include "res/ResourceIds.h"

namespace pelmor {

CAboutDlg::CAboutDlg(CDialog* owner, UrlOpener& opener)
    : CDialog(res::DialogTemplateOf(res::IDD_ABOUTBOX), owner), opener_(opener)
{
    OnClicked(res::IDC_LINK, [this] { OnLinkClicked(); });
}

void CAboutDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, res::IDC_VERSION, VersionText);
    DDX_Text(dx, res::IDC_LINK, LinkText);
}

bool CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The address label is blue, underlined, and reports a click.
    MakeLink(res::IDC_LINK);
    VersionText = res::kVersionText;
    LinkText = res::kMakerPageUrl;
    UpdateData(false);
    return true;
}

// Opens the maker's page; the box stays open.
void CAboutDlg::OnLinkClicked()
{
    opener_.Open(res::kMakerPageUrl, {});
}

} // namespace pelmor
