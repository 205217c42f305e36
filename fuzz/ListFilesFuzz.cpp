// The list files: whatever bytes a list file holds, reading it gives a
// table that the program can save and read back unchanged, and every name
// read is one the file can hold again (not empty, no line end, no field
// separator in a destination).

#include "FuzzSupport.h"
#include "lists/CFileCtrl.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace {

using pelmor::fuzz::Shown;

// Feeds each fuzz input to the name list and then to the destination list: the bytes are written
// as the list file, loaded, checked, saved and loaded again into a second table that must equal
// the first. A broken property aborts the process, which is how the fuzzer notices it. Both lists
// share one scratch directory, made on the first call here and kept for later inputs until the
// process exits.
const pelmor::fuzz::ScratchDirectory& Scratch()
{
    static const pelmor::fuzz::ScratchDirectory scratch;
    return scratch;
}

void WriteFile(std::string_view fileName, std::string_view bytes)
{
    // Truncation drops what the previous input or save left, and binary mode keeps line ends as
    // given.
    std::ofstream file(Scratch().Path() / fileName, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing puts the bytes in the file before the loader opens it, and also exposes a failed
    // open or write, since the stream keeps its error state.
    PELMOR_FUZZ_CHECK(file.flush(), std::string(fileName));
}

// Builds the failure text for both lists; a plain name leaves the address empty, so name a at
// index 0 reads: entry 0: "a" "".
std::string Entry(std::int32_t index, std::string_view name, std::string_view address = {})
{
    return "entry " + std::to_string(index) + ": " + Shown(name) + " " + Shown(address);
}

void NameListRoundTrip(pelmor::CFileCtrl& files, std::string_view bytes)
{
    WriteFile(pelmor::kWhiteListFileName, bytes);
    auto loaded = std::make_unique<pelmor::NameTable>();
    PELMOR_FUZZ_CHECK(files.LoadNameList(*loaded, pelmor::NameList::Callers) == 0, "load");
    // Checked before the loop, because Count bounds the indexing into Names.
    PELMOR_FUZZ_CHECK(loaded->Count >= 0 && loaded->Count <= pelmor::kListCapacity, std::to_string(loaded->Count));
    for (std::int32_t i = 0; i < loaded->Count; ++i) {
        const std::string& name = loaded->Names[static_cast<std::size_t>(i)];
        PELMOR_FUZZ_CHECK(!name.empty() && name.find('\n') == std::string::npos, Entry(i, name));
    }

    PELMOR_FUZZ_CHECK(files.SaveNameList(*loaded, pelmor::NameList::Callers) == 0, "save");
    // A fresh table, so that names from the first load cannot hide ones the reload missed.
    auto reloaded = std::make_unique<pelmor::NameTable>();
    PELMOR_FUZZ_CHECK(files.LoadNameList(*reloaded, pelmor::NameList::Callers) == 0, "reload");
    // Equal counts come first, so the loop below can use one index for both tables.
    PELMOR_FUZZ_CHECK(reloaded->Count == loaded->Count,
                      std::to_string(loaded->Count) + " names, then " + std::to_string(reloaded->Count));
    for (std::int32_t i = 0; i < loaded->Count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        PELMOR_FUZZ_CHECK(reloaded->Names[slot] == loaded->Names[slot],
                          Entry(i, loaded->Names[slot]) + " came back as " + Shown(reloaded->Names[slot]));
    }
}

void DestListRoundTrip(pelmor::CFileCtrl& files, std::string_view bytes)
{
    WriteFile(pelmor::kDestListFileName, bytes);
    auto loaded = std::make_unique<pelmor::DestTable>();
    PELMOR_FUZZ_CHECK(files.LoadDestList(*loaded) == 0, "load");
    PELMOR_FUZZ_CHECK(loaded->Count >= 0 && loaded->Count <= pelmor::kListCapacity, std::to_string(loaded->Count));
    for (std::int32_t i = 0; i < loaded->Count; ++i) {
        const pelmor::DestEntry& entry = loaded->Entries[static_cast<std::size_t>(i)];
        // A tab inside a field would move the border between name and address on reload, and a
        // line end would split the entry in two. The address may be empty, the name may not.
        PELMOR_FUZZ_CHECK(!entry.Name.empty() && entry.Name.find_first_of("\t\n") == std::string::npos &&
                              entry.Address.find_first_of("\t\n") == std::string::npos,
                          Entry(i, entry.Name, entry.Address));
    }

    PELMOR_FUZZ_CHECK(files.SaveDestList(*loaded) == 0, "save");
    auto reloaded = std::make_unique<pelmor::DestTable>();
    PELMOR_FUZZ_CHECK(files.LoadDestList(*reloaded) == 0, "reload");
    PELMOR_FUZZ_CHECK(reloaded->Count == loaded->Count,
                      std::to_string(loaded->Count) + " entries, then " + std::to_string(reloaded->Count));
    for (std::int32_t i = 0; i < loaded->Count; ++i) {
        const pelmor::DestEntry& before = loaded->Entries[static_cast<std::size_t>(i)];
        const pelmor::DestEntry& after = reloaded->Entries[static_cast<std::size_t>(i)];
        // Name and address are compared separately, so text that slipped from one field into the
        // other is caught.
        PELMOR_FUZZ_CHECK(after.Name == before.Name && after.Address == before.Address,
                          Entry(i, before.Name, before.Address) + " came back as " + Shown(after.Name) + " " +
                              Shown(after.Address));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The explicit size keeps NUL bytes inside the input, which need not end with one.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // One CFileCtrl for the load, the save and the reload, as the program
    // keeps one: its staging tables carry over between the calls.
    pelmor::CFileCtrl files(Scratch().Path());
    NameListRoundTrip(files, bytes);
    DestListRoundTrip(files, bytes);
    // Zero tells libFuzzer that the input was processed and may join the corpus.
    return 0;
}
