// SPDX-License-Identifier: GPL-3.0-or-later
// A journal export as anyone may hand it to --import-journal: any bytes. What
// the reader accepts must export and read back as the same readings; what it
// refuses it says in a short message without control characters.
#include "journal/JournalJson.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const lumora::Result<std::vector<lumora::journal::JournalEntry>> parsed =
        lumora::journal::journalFromJson(text);
    if (!parsed) {
        const std::string& message = parsed.error();
        if (message.empty() || message.size() > 1024)
            std::abort();
        for (const char c : message) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                std::abort();
        }
        return 0;
    }
    const lumora::Result<std::vector<lumora::journal::JournalEntry>> again =
        lumora::journal::journalFromJson(lumora::journal::journalToJson(*parsed));
    if (!again || *again != *parsed)
        std::abort();
    return 0;
}
