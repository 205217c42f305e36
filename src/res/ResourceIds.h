/*
 * Gives the dialog tables, the string table and the resource script one shared set of numbers. A
 * number is unique only within its kind, and a control's only within its dialog: 1020 is IDC_DEST
 * in dialog 102 but IDC_VERSION in dialog 100. Code that handles a control number therefore has to
 * know which dialog it came from.
 */
#pragma once
// Numbers of the program's resources: dialog templates, controls, strings.

namespace pelmor::res {

// Dialog templates.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_PELMOR_DIALOG = 102;
constexpr int IDD_LIST_CUSTOM = 129;
constexpr int IDD_INPUT_LIST = 130;
constexpr int IDD_DIST = 132;
constexpr int IDD_INPUT_DIST = 133;
constexpr int IDD_SENT = 134;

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
// Also the number of IDC_NAME_LIST, which belongs to dialog 129.
constexpr int IDC_DEST_LIST_BUTTON = 1023;
// Also the number of IDC_DEST_ADDRESS, which belongs to dialog 133.
constexpr int IDC_CLEAR = 1029;
constexpr int IDC_CLOCK = 1030;

// Controls of the About box (dialog 100).
constexpr int IDC_VERSION = 1020;
constexpr int IDC_LINK = 1027;

// Controls of the list editors (dialogs 129, 130, 132, 133).
constexpr int IDC_NAME_LIST = 1023;
// Dialogs 129 and 132 both carry the add, modify and delete buttons under these same three
// numbers, while their lists differ: IDC_NAME_LIST in the one, IDC_DEST_LIST in the other.
constexpr int IDC_ADD = 1024;
constexpr int IDC_MODIFY = 1025;
constexpr int IDC_DELETE = 1026;
constexpr int IDC_NAME_INPUT = 1028;
constexpr int IDC_DEST_ADDRESS = 1029;
constexpr int IDC_DEST_LIST = 1031;
constexpr int IDC_DEST_NAME = 1032;
constexpr int IDC_SORT_BY_NAME = 1034;

// Controls of the record of sent memos (dialog 134).
constexpr int IDC_SENT_SEARCH = 1040;
constexpr int IDC_SENT_LIST = 1041;
constexpr int IDC_SENT_TEXT = 1042;
constexpr int IDC_RESEND = 1043;
constexpr int IDC_COPY = 1044;
constexpr int IDC_SENT_STATE = 1045;

// System-menu commands of the main window.
constexpr unsigned IDM_ABOUTBOX = 0x10;
// Windows uses the low four bits of a system-menu command itself, so these numbers go up in steps
// of 0x10 and stay below 0xF000, where its own commands begin.
constexpr unsigned IDM_DONATIONS = 0x20;
constexpr unsigned IDM_SENT = 0x30;

// String table.
constexpr int IDS_ABOUTBOX = 101;
// Equal to IDD_PELMOR_DIALOG without a clash, since strings and dialogs are separate kinds of
// resource.
constexpr int IDS_DONATIONS = 102;
constexpr int IDS_SECTION_SETUP = 1001;
constexpr int IDS_LIST_FULL = 1100;
constexpr int IDS_SELECT_NAME = 1101;
constexpr int IDS_NO_CALLER = 1200;
constexpr int IDS_NO_REASON = 1201;
constexpr int IDS_MAILER_FAILED = 1202;
constexpr int IDS_NO_DEST_NAME = 1300;
constexpr int IDS_NO_DEST_ADDRESS = 1301;
// The one text with a "%1", meant for FormatText.
constexpr int IDS_SAVE_FAILED = 1400;
constexpr int IDS_SENT = 1500;
constexpr int IDS_SENT_OFF = 1501;
constexpr int IDS_SELECT_SENT = 1502;
// The controls' names for screen readers (res/ControlNames.h).
constexpr int IDS_NAME_CALL_AGAIN_WHEN = 1600;
constexpr int IDS_NAME_CALL_BACK_TEL = 1601;
constexpr int IDS_NAME_VISIT_AGAIN_WHEN = 1602;
constexpr int IDS_NAME_COME_PLACE = 1603;
constexpr int IDS_NAME_BLACK_LIST = 1604;
constexpr int IDS_NAME_SEND = 1605;
constexpr int IDS_NAME_CLOCK = 1606;

} // namespace pelmor::res
