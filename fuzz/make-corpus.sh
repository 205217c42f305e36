#!/usr/bin/env bash
# Writes the seed inputs in fuzz/corpus/: real-looking list files, settings
# files and mail URL parts, in code page 932 with CR LF line ends as Pelmor
# keeps them. Fields of one input are separated by NUL (see each target).
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p corpus && cd corpus

# cp932 FILE FORMAT: printf's FORMAT (\r, \n, \t work; NUL is \x00), in code page 932.
cp932() {
  mkdir -p "$(dirname "$1")"
  # shellcheck disable=SC2059
  printf "$2" | iconv -f UTF-8 -t CP932 > "$1"
}

# u16 FORMAT: printf's FORMAT in UTF-16 LE, without a mark.
u16() {
  # shellcheck disable=SC2059
  printf "$1" | iconv -f UTF-8 -t UTF-16LE
}

# sent_record TIME DEST ADDRESS CALLER MODE MEMO: one record of the sent
# memos' file, MEMO a printf format, its length counted in code page 932.
sent_record() {
  local memo
  memo=$(mktemp)
  # shellcheck disable=SC2059
  printf -- "$6" | iconv -f UTF-8 -t CP932 > "$memo"
  printf '#PelmorSent\t%s\t%s\t%s\t%s\t%s\t%s\r\n' "$1" "$2" "$3" "$4" "$5" "$(stat -c %s "$memo")" |
    iconv -f UTF-8 -t CP932
  cat "$memo"
  printf '\r\n'
  rm -f "$memo"
}

ini='[Setup]\r\nDonationsLink=1\r\nLeft=120\r\nTop=80\r\nRight=760\r\nBottom=590\r\nPelmorJob=0\r\nDistSort=1\r\n'

cp932 list_files/callers.lst '山田太郎\r\n佐藤花子\r\n株式会社ソニー表計算\r\nＡＢＣ商事\r\n鈴木 一郎\r\n'
cp932 list_files/dests.lst '営業部\tsales@example.co.jp\r\n総務課\tsomu@example.co.jp\r\n山田（携帯）\tyamada+memo@example.com\r\n'
cp932 list_files/untidy.lst '宛先だけ\r\n\r\n\t\tタブの後\t\ta@example.com\textra\n改行LFのみ\tb@example.com\r\r\n最後の行'
# The file now, NUL, the window's rows before, NUL, after: one row a line.
cp932 list_merge/both-desks 'Aoki\tz@x.jp\nFromB\tb@x.jp\nSato\ts@x.jp\n\x00Aoki\tz@x.jp\nSato\ts@x.jp\n\x00Sato\ts@x.jp\nFromA\ta@x.jp\n'
cp932 list_merge/letter-case 'やまだ\nＡＢＣ商事\nabc\x00abc\n\x00ABC\nａｂｃ商事\n'

cp932 profile/set-existing "${ini}"'\x00Setup\x00Left\x00-32000'
cp932 profile/set-case-folded "; Pelmor\r\n[setup]\r\n  left = 10 \r\nDistSort=0\r\n\r\n[Other]\r\nLeft=5\r\n"'\x00SETUP\x00DistSort\x001'
cp932 profile/new-key "${ini}"'\x00Setup\x00Window\x00最大化'
cp932 profile/new-section '[Setup]\r\nPelmorJob=2'"\x00Recent\x00Caller\x00山田太郎"
cp932 profile/empty-file '\x00Setup\x00PelmorJob\x001'
# A UTF-8 file with its mark, as Notepad saves it: the text stays UTF-8.
{ printf '\xef\xbb\xbf[Setup]\r\nLeft=120\r\n; 窓の位置 😀\r\n[あ]\r\nTop=1\r\n'; printf '\x00Setup\x00Top\x0080'; } > profile/utf8-mark
{ printf '\xff\xfe'; u16 "${ini}"'; 窓の位置 😀\r\n'; printf '\x00Setup\x00Left\x00-32000'; } > profile/utf16-le
# A surrogate without its partner, and an odd last byte ("A").
{ printf '\xff\xfe'; u16 '[Setup]\r\n; '; printf '\x3d\xd8'; u16 '\r\nLeft=1'; printf 'A\x00Setup\x00Top\x005'; } > profile/utf16-broken

cp932 text/names '山田太郎\x00やまだたろう\x00ヤマダタロウ'
cp932 text/letters 'ＡＢＣabc\x00ａｂｃABC\x00abcＡＢＣ'
cp932 text/trail-bytes 'ソ表能予\x00ソ表能\x00\\十～'
printf '\x81\x00\xff\xa0\x80\x00\x82\x60\x82' > text/broken

cp932 mail_url/memo '山田太郎\x00yamada@example.co.jp\x00-------- 伝言（ここから）--------\r\n\r\n■山田太郎　様より\r\n\r\n■電話がありました\r\n\r\n■用件\r\n見積書の件\r\n-------- 伝言（ここまで）--------\r\n'
cp932 mail_url/no-destination '鈴木\x00\x00'
cp932 mail_url/escapes 'x&bcc=evil@example.com\x00boss@example.com?cc=evil@example.com#top\x00100%% & #1 a=b\r\n'
cp932 mail_url/spaces '佐藤 花子\x00sato hanako@example.com\t\x00本文 ソ表'
cp932 mail_url/command-line 'x" /a "C:\\evil.txt\x00"a b"<x@example.com>\x00He said "call me" at 5\r\n$HOME '"'"'q'"'"' \x01\x1f\x7f'

memo='-------- 伝言（ここから）--------\r\n\r\n■鈴木　様より\r\n\r\n■日時：　2024/05/01　09:30:15\r\n\r\n■電話をください\r\n　TEL：03-1111-2222\r\n\r\n■用件\r\n見積書の件\r\n-------- 伝言（ここまで）--------\r\n'
mkdir -p sent_log
{
  sent_record '　2024/05/01　09:30:15' 'Suzuki' 'suzuki@example.jp' '鈴木' 0 "$memo"
  sent_record '　2024/05/01　10:02:44' '' '' 'ソニー表計算' 2 '■用件\r\n#PelmorSent\tx\ty\tz\tw\t0\t1\r\n表\r\n'
} > sent_log/two-records
head -c -40 sent_log/two-records > sent_log/cut-last
{
  printf '控えの控え\r\n' | iconv -f UTF-8 -t CP932
  sent_record '　2024/05/02　08:15:00' '総務課' 'somu@example.co.jp' '山田' 1 '見積書\r\n'
  printf '#PelmorSent\tt\td\ta\tc\t0\t3\r\nabcdef\r\n#PelmorSent\tt\td\ta\tc\t7\t1\r\nx\r\n'
  sent_record '　2024/05/02　08:16:00' '総務課' 'somu@example.co.jp' '佐藤' 2 '折り返し'
} > sent_log/hand-edited
