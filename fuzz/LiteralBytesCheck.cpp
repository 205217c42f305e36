// Literals in the shapes that pelmor_cp932_copy has to get right, printed
// as hex, one a line. Built twice: the original with gcc and
// -fexec-charset=CP932, and pelmor_cp932_copy's copy with clang. The clang
// build is run with the gcc build's output and fails when any line
// differs; it also checks one literal against bytes written out by hand.
//   literal_bytes_check                  prints the table, checks that literal
//   literal_bytes_check --write FILE     writes the table to FILE
//   literal_bytes_check --expect FILE    fails unless the table is FILE's

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

// Each code unit in hex: bytes, or the wide characters of a wide literal.
template <typename Char>
std::string Hex(std::basic_string_view<Char> text)
{
    std::string out;
    for (const Char c : text) {
        char digits[12];
        std::snprintf(digits, sizeof digits, " %02X", static_cast<unsigned>(static_cast<std::make_unsigned_t<Char>>(c)));
        out += digits;
    }
    return out;
}

std::string Hex(const std::string& bytes)
{
    return Hex(std::string_view(bytes));
}

template <typename Char, std::size_t N>
std::string_view View(const Char (&text)[N])
{
    return {reinterpret_cast<const char*>(text), N - 1};
}

std::string Table()
{
    std::ostringstream out;
    const auto line = [&out](const char* what, const std::string& hex) { out << what << ':' << hex << '\n'; };
    line("subject head", Hex(View("【ペルモア】")));
    line("trail byte 5C", Hex(View("ソ表能予十")));
    line("digit after a character", Hex(View("ア1ー2")));
    line("escapes before a character", Hex(View("\x41ア\101イ\"ウ\"\\エ")));
    line("line splice", Hex(View("ア\
イ")));
    line("raw literal", Hex(View(R"x(ア
"イ"\n)x")));
    line("raw ASCII literal", Hex(View(R"(a\b)")));
    line("u8 literal", Hex(View(u8"ア")));
    line("wide literal", Hex(std::wstring_view(L"アa")));
    line("quote as a character", Hex(std::string(1, '"') + "ア"));
    line("digit separator", Hex(std::to_string(1'000) + "イ"));
    // A comment with "a quote and it's an apostrophe: ア
    /* and "another' one: イ */
    line("after comments", Hex(View("ウ")));
    line("memo heading", Hex(View("■用件\r\n")));
    line("wave dashes", Hex(View("～〜")));
    line("pieces", Hex(View("ア" "1" "イ")));
    line("character escape", Hex(std::string(1, '\x81') + std::string(1, '\\')));
    line("full-width letters", Hex(View("ＡＺａｚ　")));
    return out.str();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string table = Table();
    const std::string_view option = argc == 3 ? argv[1] : "";
    if (option == "--write") {
        std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
        file << table;
        return file.flush() ? 0 : 1;
    }
    std::cout << table;
    int failures = 0;
    // 【ペルモア】 in code page 932, byte by byte.
    if (View("【ペルモア】") != "\x81\x79\x83\x79\x83\x8B\x83\x82\x83\x41\x81\x7A") {
        std::cerr << "the subject head is not its code page 932 bytes\n";
        ++failures;
    }
    if (option == "--expect") {
        std::ifstream file(argv[2], std::ios::binary);
        const std::string expected{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (!file.is_open() || expected.empty()) {
            std::cerr << argv[2] << ": no expected table\n";
            ++failures;
        } else if (expected != table) {
            std::cerr << "differs from " << argv[2] << ":\n" << expected;
            ++failures;
        }
    }
    if (argc > 1 && option != "--expect") {
        std::cerr << "usage: literal_bytes_check [--write FILE | --expect FILE]\n";
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
