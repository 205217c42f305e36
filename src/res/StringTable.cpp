/*
 * Keeps the program's texts in one constant table, searched by number at run time and listed whole
 * for the resource script.
 */
#include "res/StringTable.h"

#include "res/ControlNames.h"
#include "res/ResourceIds.h"
#include "text/TextPieces.h"

#include <array>

namespace pelmor::res {
namespace {

// The size is written out: a surplus entry does not compile, but a missing one leaves an element
// with number 0 and no text, so the count has to follow each change.
constexpr std::array<StringEntry, 21> kStrings{{
    {IDS_ABOUTBOX, "ペルモアのバージョン情報(&A)..."},
    {IDS_DONATIONS, "義援金リンク(&L)"},
    {IDS_SECTION_SETUP, "Setup"},
    {IDS_LIST_FULL, "これ以上、登録できません"},
    {IDS_SELECT_NAME, "相手先名を選択してください"},
    {IDS_NO_CALLER, "相手先が入力されていません"},
    {IDS_NO_REASON, "電話または来訪にチェックがありません"},
    {IDS_MAILER_FAILED, "メーラーを起動できませんでした。伝言はクリップボードにコピーしました"},
    {IDS_NO_DEST_NAME, "宛先名が入力されていません"},
    {IDS_NO_DEST_ADDRESS, "メールアドレスが入力されていません"},
    {IDS_SAVE_FAILED, "%1 を保存できませんでした"},
    {IDS_SENT, "送信控え(&H)..."},
    {IDS_SENT_OFF, "送信控えは記録しない設定です（KeepSent=0）"},
    {IDS_SELECT_SENT, "伝言を選択してください"},
    {IDS_NAME_CALL_AGAIN_WHEN, kNameCallAgainWhen},
    {IDS_NAME_CALL_BACK_TEL, kNameCallBackTel},
    {IDS_NAME_VISIT_AGAIN_WHEN, kNameVisitAgainWhen},
    {IDS_NAME_COME_PLACE, kNameComePlace},
    {IDS_NAME_BLACK_LIST, kNameBlackList},
    {IDS_NAME_SEND, kNameSend},
    {IDS_NAME_CLOCK, kNameClock},
}};

} // namespace

std::span<const StringEntry> AllStrings()
{
    return kStrings;
}

// The view points at constant text and stays valid for the whole run.
std::string_view LoadText(int id)
{
    for (const auto& [number, text] : kStrings)
        if (number == id)
            return text;
    return {};
}

// An unknown number passes an empty text on to WithArgument.
std::string FormatText(int id, std::string_view argument)
{
    return WithArgument(LoadText(id), argument);
}

} // namespace pelmor::res
