#pragma once
// The About box: name, version and the maker's page as a link.

#include "framework/CDialog.h"
#include "platform/UrlOpener.h"

#include <string>

namespace pelmor {

class CAboutDlg : public CDialog {
public:
    CAboutDlg(CDialog* owner, UrlOpener& opener);

    std::string VersionText;
    std::string LinkText;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void OnLinkClicked();

    UrlOpener& opener_;
};

} // namespace pelmor
