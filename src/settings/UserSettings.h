// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ReaderChoices.h"
#include "calendar/CalendarMoment.h"
#include "casting/PlumBlossom.h"
#include "chart/NajiaChart.h"

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace lumora::settings {

// What a value of UserSettings reads as while the user has not set it.
struct SettingsDefaults
{
    // A build for a distribution asks the network for nothing until the reader
    // turns the banner on.
    bool banner = true;
};

// The user's own choices, kept with QSettings in the XDG config directory
// ($XDG_CONFIG_HOME/Lumora/Lumora.ini), never in the run directory. Every
// default keeps the program as it behaves without the file. An unreadable or
// malformed file gives the defaults; what is set is then kept for the run.
class UserSettings final : public QObject
{
    Q_OBJECT

public:
    using Defaults = SettingsDefaults;

    explicit UserSettings(Defaults defaults = {});
    // A file of its own, for tests.
    explicit UserSettings(const QString& fileName, Defaults defaults = {});
    ~UserSettings() override;

    // The web banner at the bottom of the main window.
    bool bannerEnabled() const;
    void setBannerEnabled(bool enabled);
    // The update check that starts the updater at each start.
    bool updateCheckEnabled() const;
    void setUpdateCheckEnabled(bool enabled);
    // Texts in traditional characters (繁體) instead of simplified.
    bool traditionalScript() const;
    void setTraditionalScript(bool traditional);
    // Legge's English beside the Chinese.
    bool englishShown() const;
    void setEnglishShown(bool shown);
    // The interface's language (界面语言); Chinese unless the reader chose
    // English, whatever the locale.
    InterfaceLanguage interfaceLanguage() const;
    void setInterfaceLanguage(InterfaceLanguage language);
    // A language for this run only (--language), over the file's; the menu's
    // choice ends it.
    void setLanguageForRun(InterfaceLanguage language);
    // The three choices every window reads.
    ReaderChoices readerChoices() const;
    // The study view's zoom in percent, kStudyZoomMin … kStudyZoomMax; 100 as
    // designed.
    static constexpr int kStudyZoomMin = 50;
    static constexpr int kStudyZoomMax = 300;
    int studyZoom() const;
    void setStudyZoom(int percent);
    // The study view's commentaries under the passages: 王弼注 and 朱熹本义.
    bool wangBiNotesShown() const;
    void setWangBiNotesShown(bool shown);
    bool zhuXiNotesShown() const;
    void setZhuXiNotesShown(bool shown);

    // The conventions where the schools differ, each the common one while
    // unset: the day's boundary (子正换日), the 六亲 of changed lines (by the
    // primary's palace) and 梅花 by numbers' moving line (their sum).
    calendar::DayBoundary dayBoundary() const;
    void setDayBoundary(calendar::DayBoundary boundary);
    chart::ChangedKinship changedKinship() const;
    void setChangedKinship(chart::ChangedKinship rule);
    casting::NumbersMovingLine numbersMovingLine() const;
    void setNumbersMovingLine(casting::NumbersMovingLine rule);
    chart::ChartSettings chartSettings() const;

    QSettings::Status status() const;

    // The size and place a window of Lumora's own was left at (saveGeometry),
    // by the window's object name; empty when it has none. Kept without a
    // change signal: nothing shown depends on it.
    QByteArray windowPlace(const QString& window) const;
    void setWindowPlace(const QString& window, const QByteArray& place);

signals:
    // A value was set; key is the one written ("text/traditional" …).
    void changed(const QString& key);
    // The script, the language or Legge's English changed: every window shows
    // its texts again in place.
    void readerChoicesChanged(const lumora::ReaderChoices& choices);

private:
    bool flag(const QString& key, bool fallback) const;
    void setFlag(const QString& key, bool value);
    QString text(const QString& key) const;
    void setText(const QString& key, std::string_view value);

    void changedChoice(const QString& key);

    std::unique_ptr<QSettings> m_settings;
    Defaults m_defaults;
    std::optional<InterfaceLanguage> m_languageForRun;
};

} // namespace lumora::settings
