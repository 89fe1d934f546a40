#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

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
    // The study view's zoom in percent, kStudyZoomMin … kStudyZoomMax; 100 as
    // designed.
    static constexpr int kStudyZoomMin = 50;
    static constexpr int kStudyZoomMax = 300;
    int studyZoom() const;
    void setStudyZoom(int percent);

    QSettings::Status status() const;

signals:
    // A value was set; key is the one written ("text/traditional" …).
    void changed(const QString& key);

private:
    bool flag(const QString& key, bool fallback) const;
    void setFlag(const QString& key, bool value);

    std::unique_ptr<QSettings> m_settings;
    Defaults m_defaults;
};

} // namespace lumora::settings
