#pragma once
// Numbers of the program's resources: dialog templates, controls, strings.

namespace pelmor::res {

// Dialog templates.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_PELMOR_DIALOG = 102;

// Icon.
constexpr int IDR_MAINFRAME = 128;

// Controls of the main memo window (dialog 102).
constexpr int IDC_PICKER_DATE = 1000;
constexpr int IDC_PICKER_TIME = 1001;
constexpr int IDC_CALLER = 1002;
constexpr int IDC_PHONE_CALLED = 1003;
constexpr int IDC_WILL_CALL_AGAIN = 1004;
constexpr int IDC_PLEASE_CALL_BACK = 1005;
constexpr int IDC_VISITED = 1006;
constexpr int IDC_WILL_VISIT_AGAIN = 1007;
constexpr int IDC_PLEASE_COME = 1008;
constexpr int IDC_CALL_AGAIN_WHEN = 1009;
constexpr int IDC_CALL_BACK_TEL = 1010;
constexpr int IDC_VISIT_AGAIN_WHEN = 1011;
constexpr int IDC_COME_PLACE = 1012;
constexpr int IDC_UPDATE_TIMES = 1013;
constexpr int IDC_MATTER = 1014;
constexpr int IDC_MAILER_WITH_BODY = 1015;
constexpr int IDC_MAILER_WITH_CLIPBOARD = 1016;
constexpr int IDC_CLIPBOARD_ONLY = 1017;
constexpr int IDC_SEND = 1018;
constexpr int IDC_BLACK = 1019;
constexpr int IDC_DEST = 1020;
constexpr int IDC_CALLER_LIST_BUTTON = 1021;
constexpr int IDC_BLACK_LIST_BUTTON = 1022;
constexpr int IDC_DEST_LIST_BUTTON = 1023;
constexpr int IDC_CLEAR = 1029;
constexpr int IDC_CLOCK = 1030;

// String table.
constexpr int IDS_ABOUTBOX = 101;
constexpr int IDS_DONATIONS = 102;
constexpr int IDS_SECTION_SETUP = 1001;
constexpr int IDS_LIST_FULL = 1100;
constexpr int IDS_SELECT_NAME = 1101;
constexpr int IDS_NO_CALLER = 1200;
constexpr int IDS_NO_REASON = 1201;
constexpr int IDS_NO_DEST_NAME = 1300;
constexpr int IDS_NO_DEST_ADDRESS = 1301;
constexpr int AFX_IDP_PARSE_STRING_SIZE = 61716;

} // namespace pelmor::res
