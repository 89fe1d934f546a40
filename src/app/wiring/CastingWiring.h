// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/wiring/AppContext.h"
#include "casting/CastInput.h"
#include "model/HexagramCode.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace lumora::casting {
class RandomSource;
} // namespace lumora::casting
namespace lumora::cast_window {
class CastWindow;
} // namespace lumora::cast_window
namespace lumora::journal {
class Journal;
} // namespace lumora::journal
namespace lumora::journal_window {
class JournalWindow;
} // namespace lumora::journal_window

namespace lumora::app {

// Casting and the journal: the main window's entries "起卦…" (Ctrl+N) and
// "占卜记录" (Ctrl+J), the two windows, and what joins them to the hexagram
// windows. The journal file is opened when first needed.
class CastingFeature final : public QObject
{
    Q_OBJECT

public:
    explicit CastingFeature(const AppContext& context);
    ~CastingFeature() override;

    cast_window::CastWindow& openCastWindow();
    journal_window::JournalWindow& openJournalWindow();
    // A cast from the command line: in the cast window as from its form, and
    // the reading printed on standard output.
    void castNow(const casting::CastRequest& request, const QString& question,
                 std::optional<std::int64_t> moment = std::nullopt);
    // The primary hexagram by the path of 确定, with its moving lines checked
    // and the changed hexagram opened from them; without a moving line the
    // primary only.
    void openReading(const model::HexagramCode& primaryCode, const model::MovingLines& marks);

private:
    journal::Journal& journal();

    AppContext m_context;
    std::unique_ptr<journal::Journal> m_journal;
    std::unique_ptr<casting::RandomSource> m_random;
    QPointer<cast_window::CastWindow> m_castWindow;
    QPointer<journal_window::JournalWindow> m_journalWindow;
};

// Adds the feature to the main window; it lives as long as what is returned.
std::unique_ptr<CastingFeature> wireCasting(const AppContext& context);

} // namespace lumora::app
