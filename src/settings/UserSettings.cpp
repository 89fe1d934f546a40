// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/UserSettings.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lumora::settings {

namespace {

const QString kBanner = u"banner/enabled"_s;
const QString kUpdateCheck = u"updates/check"_s;
const QString kTraditional = u"text/traditional"_s;
const QString kEnglish = u"text/english"_s;
const QString kLanguage = u"interface/language"_s;
const QString kStudyZoom = u"study/zoom"_s;
const QString kWangBiNotes = u"study/wangbi"_s;
const QString kZhuXiNotes = u"study/zhuxi"_s;
const QString kDayBoundary = u"chart/day-boundary"_s;
const QString kChangedKinship = u"chart/changed-liuqin"_s;
const QString kNumbersMovingLine = u"meihua/numbers-moving-line"_s;

} // namespace

UserSettings::UserSettings(Defaults defaults)
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             u"Lumora"_s, u"Lumora"_s)),
      m_defaults(defaults)
{
}

UserSettings::UserSettings(const QString& fileName, Defaults defaults)
    : m_settings(std::make_unique<QSettings>(fileName, QSettings::IniFormat)), m_defaults(defaults)
{
}

UserSettings::~UserSettings() = default;

bool UserSettings::flag(const QString& key, bool fallback) const
{
    const QVariant value = m_settings->value(key);
    // A value that is not a boolean reads as the default.
    if (!value.isValid() || !value.canConvert<bool>())
        return fallback;
    const QString text = value.toString().trimmed().toLower();
    if (text == u"true"_s || text == u"1"_s)
        return true;
    if (text == u"false"_s || text == u"0"_s)
        return false;
    return fallback;
}

void UserSettings::setFlag(const QString& key, bool value)
{
    m_settings->setValue(key, value);
    // A file that cannot be written keeps the value for this run only.
    m_settings->sync();
    changedChoice(key);
}

void UserSettings::changedChoice(const QString& key)
{
    emit changed(key);
    if (key == kTraditional || key == kEnglish || key == kLanguage)
        emit readerChoicesChanged(readerChoices());
}

bool UserSettings::bannerEnabled() const
{
    return flag(kBanner, m_defaults.banner);
}

void UserSettings::setBannerEnabled(bool enabled)
{
    setFlag(kBanner, enabled);
}

bool UserSettings::updateCheckEnabled() const
{
    return flag(kUpdateCheck, true);
}

void UserSettings::setUpdateCheckEnabled(bool enabled)
{
    setFlag(kUpdateCheck, enabled);
}

bool UserSettings::traditionalScript() const
{
    return flag(kTraditional, false);
}

void UserSettings::setTraditionalScript(bool traditional)
{
    setFlag(kTraditional, traditional);
}

bool UserSettings::englishShown() const
{
    return flag(kEnglish, false);
}

void UserSettings::setEnglishShown(bool shown)
{
    setFlag(kEnglish, shown);
}

InterfaceLanguage UserSettings::interfaceLanguage() const
{
    if (m_languageForRun)
        return *m_languageForRun;
    // Anything but "en" is the designs' Chinese.
    const QString code = m_settings->value(kLanguage).toString().trimmed().toLower();
    return code == u"en"_s ? InterfaceLanguage::English : InterfaceLanguage::Chinese;
}

void UserSettings::setInterfaceLanguage(InterfaceLanguage language)
{
    m_languageForRun.reset();
    m_settings->setValue(kLanguage, language == InterfaceLanguage::English ? u"en"_s : u"zh"_s);
    // As for the flags: a file that cannot be written keeps the value for this run.
    m_settings->sync();
    changedChoice(kLanguage);
}

void UserSettings::setLanguageForRun(InterfaceLanguage language)
{
    m_languageForRun = language;
    changedChoice(kLanguage);
}

ReaderChoices UserSettings::readerChoices() const
{
    return {traditionalScript() ? Script::Traditional : Script::Simplified, interfaceLanguage(),
            englishShown()};
}

QByteArray UserSettings::windowPlace(const QString& window) const
{
    return m_settings->value(QStringLiteral("windows/") + window).toByteArray();
}

void UserSettings::setWindowPlace(const QString& window, const QByteArray& place)
{
    m_settings->setValue(QStringLiteral("windows/") + window, place);
    // A file that cannot be written keeps the place for this run.
    m_settings->sync();
}

int UserSettings::studyZoom() const
{
    bool number = false;
    const int percent = m_settings->value(kStudyZoom).toString().trimmed().toInt(&number);
    // Not a number reads as the default; a number out of range as its nearest end.
    if (!number)
        return 100;
    return std::clamp(percent, kStudyZoomMin, kStudyZoomMax);
}

void UserSettings::setStudyZoom(int percent)
{
    m_settings->setValue(kStudyZoom, std::clamp(percent, kStudyZoomMin, kStudyZoomMax));
    // As for the flags: a file that cannot be written keeps the value for this run.
    m_settings->sync();
    emit changed(kStudyZoom);
}

bool UserSettings::wangBiNotesShown() const
{
    return flag(kWangBiNotes, false);
}

void UserSettings::setWangBiNotesShown(bool shown)
{
    setFlag(kWangBiNotes, shown);
}

bool UserSettings::zhuXiNotesShown() const
{
    return flag(kZhuXiNotes, false);
}

void UserSettings::setZhuXiNotesShown(bool shown)
{
    setFlag(kZhuXiNotes, shown);
}

QString UserSettings::text(const QString& key) const
{
    return m_settings->value(key).toString().trimmed();
}

void UserSettings::setText(const QString& key, std::string_view value)
{
    m_settings->setValue(key,
                         QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
    // As for the flags: a file that cannot be written keeps the value for this run.
    m_settings->sync();
    emit changed(key);
}

// A key that no convention has reads as the common one.
calendar::DayBoundary UserSettings::dayBoundary() const
{
    return calendar::dayBoundaryFromKey(text(kDayBoundary).toStdString())
        .value_or(calendar::DayBoundary::Midnight);
}

void UserSettings::setDayBoundary(calendar::DayBoundary boundary)
{
    setText(kDayBoundary, calendar::dayBoundaryKey(boundary));
}

chart::ChangedKinship UserSettings::changedKinship() const
{
    return chart::changedKinshipFromKey(text(kChangedKinship).toStdString())
        .value_or(chart::ChangedKinship::PrimaryPalace);
}

void UserSettings::setChangedKinship(chart::ChangedKinship rule)
{
    setText(kChangedKinship, chart::changedKinshipKey(rule));
}

casting::NumbersMovingLine UserSettings::numbersMovingLine() const
{
    return casting::numbersMovingLineFromKey(text(kNumbersMovingLine).toStdString())
        .value_or(casting::NumbersMovingLine::Sum);
}

void UserSettings::setNumbersMovingLine(casting::NumbersMovingLine rule)
{
    setText(kNumbersMovingLine, casting::numbersMovingLineKey(rule));
}

chart::ChartSettings UserSettings::chartSettings() const
{
    return {dayBoundary(), changedKinship()};
}

QSettings::Status UserSettings::status() const
{
    return m_settings->status();
}

} // namespace lumora::settings
