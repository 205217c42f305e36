// Composing a memo just under the URL limit and building its mail URL.
#include "lists/Tables.h"
#include "memo/MailUrl.h"
#include "memo/MemoForm.h"
#include "memo/MemoText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace pelmor {
namespace {

void BM_ComposeMemoAndUrl1023(benchmark::State& state)
{
    MemoForm form;
    form.CallerName = "株式会社ペルモア　鈴木";
    form.PhoneCalled = 1;
    form.PleaseCallBack = 1;
    form.CallBackTel = "03-1111-2222";
    form.StampText = "　2024/05/01　09:30:15";
    DestTable dests;
    dests.Count = 1;
    dests.Entries[0] = {"営業部", "sales@example.com"};
    // Lines of Japanese text with CR LF, filled up to a 1023-byte memo.
    const std::size_t base = ComposeMemoText(form).size() + 10; // the matter block's heading and line end
    std::string matter;
    while (matter.size() + 22 <= 1023 - base)
        matter += "見積書の件、折り返し\r\n";
    matter += std::string(1023 - base - matter.size(), 'x');
    form.MatterText = matter;
    if (ComposeMemoText(form).size() != 1023)
        state.SkipWithError("the memo is not 1023 bytes");

    for (auto _ : state) {
        const std::string memo = ComposeMemoText(form);
        const std::string url = MailUrl(form.CallerName, 0, memo, dests);
        benchmark::DoNotOptimize(url.data());
    }
}
BENCHMARK(BM_ComposeMemoAndUrl1023)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pelmor
