// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "journal/Journal.h"

#include <filesystem>

namespace lumora::journal {

// Imports a JSON export into journal as it is read, in one transaction:
// nothing of it when any part is wrong, and the message says why. The file
// must be a regular file of at most kMaxImportBytes; only that much is read,
// should it grow meanwhile.
Result<ImportCounts> importJournalFile(Journal& journal, const std::filesystem::path& file);

} // namespace lumora::journal
