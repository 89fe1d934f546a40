#include "app/JournalNames.h"

#include "cast_window/CastRecord.h"
#include "cast_window/ReadingPresentation.h"
#include "casting/Cast.h"
#include "database/HexagramLibrary.h"
#include "model/HexagramCode.h"

namespace lumora::app {

journal::EntryNames journalEntryNames(const database::HexagramLibrary& library)
{
    journal::EntryNames names;
    names.hexagram = [&library](const std::string& code) {
        const database::HexagramEntry* entry = library.entryByCode(code);
        return entry ? journal::HexagramLabel{entry->name, entry->number}
                     : journal::HexagramLabel{};
    };
    names.method = [](const std::string& key) {
        const std::optional<casting::Method> method = casting::methodFromKey(key);
        return method ? std::string(casting::methodName(*method)) : key;
    };
    names.line = [](int position, bool yang) {
        return model::lineName(position, yang ? "1" : "0");
    };
    return names;
}

std::string readingTextsOf(const journal::JournalEntry& entry,
                           const database::HexagramLibrary& library)
{
    return cast_window::presentationText(
        cast_window::presentReading(cast_window::castLinesOf(entry), library));
}

} // namespace lumora::app
