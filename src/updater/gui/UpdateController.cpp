// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/gui/UpdateController.h"

#include "ui/MessageBoxes.h"
#include "updater/core/ManifestFetcher.h"
#include "updater/core/NoteBreaks.h"
#include "updater/core/UpdateManifest.h"
#include "updater/core/UpdateSettings.h"
#include "updater/core/VersionCompare.h"
#include "updater/gui/ProgressClock.h"
#include "updater/gui/UpdateProgressWindow.h"
#include "updater/install/MainProgram.h"
#include "updater/install/PackageInstaller.h"
#include "updater/install/RunDirectory.h"
#include "updater/session/UpdateSession.h"

#include <QCoreApplication>

#include <unistd.h>

namespace lumora::update {

namespace {

// The updater's prompts, in the interface's language (context "UpdaterDesign").
QString designed(const char* text)
{
    return QCoreApplication::translate("UpdaterDesign", text);
}

QString noticeTitle()
{
    return designed(QT_TRANSLATE_NOOP("UpdaterDesign", "更新提示:"));
}

// A refusal and what follows from it: the old version stays.
QString keptOld(const char* reason)
{
    return designed(QT_TRANSLATE_NOOP("UpdaterDesign", "%1，未安装更新，将继续使用旧版！"))
        .arg(designed(reason));
}

QString installRefusal(InstallResult result)
{
    switch (result) {
    case InstallResult::Installed:
        break;
    case InstallResult::NoKey:
        return keptOld(QT_TRANSLATE_NOOP("UpdaterDesign",
                                         "本程序没有配置更新包的验证密钥，无法确认更新包的来源"));
    case InstallResult::BadSignature:
        return keptOld(QT_TRANSLATE_NOOP("UpdaterDesign", "更新包的签名无效，可能已被篡改"));
    case InstallResult::NotAnArchive:
    case InstallResult::UnsafeEntry:
    case InstallResult::DamagedArchive:
        return keptOld(QT_TRANSLATE_NOOP("UpdaterDesign", "更新包已损坏或含有不安全的内容"));
    case InstallResult::CopyFailed:
        return keptOld(QT_TRANSLATE_NOOP("UpdaterDesign", "有文件无法替换，已恢复原有文件"));
    case InstallResult::FolderNotWritable:
        return keptOld(QT_TRANSLATE_NOOP("UpdaterDesign",
                                         "程序所在的文件夹无法写入（没有写入权限或磁盘已满）"));
    }
    return {};
}

// What the user is told when a session did not end with the new version.
QString sessionNotice(const SessionResult& result)
{
    switch (result.end) {
    case SessionEnd::DownloadFailed:
        if (result.download.message.empty())
            return keptOld(QT_TRANSLATE_NOOP("UpdaterDesign", "更新包没有完整下载"));
        return designed(QT_TRANSLATE_NOOP("UpdaterDesign", "%1，未安装更新，将继续使用旧版！"))
            .arg(designed(QT_TRANSLATE_NOOP("UpdaterDesign", "更新包下载失败：%1"))
                     .arg(QString::fromStdString(result.download.message)));
    case SessionEnd::Refused:
        return installRefusal(result.install);
    case SessionEnd::MainProgramKept:
        return designed(QT_TRANSLATE_NOOP("UpdaterDesign",
                                          "Lumora 没有关闭，未安装更新。请关闭 Lumora 后再试一次："
                                          "重新打开 Lumora 即可安装已下载的更新。"));
    case SessionEnd::RolledBack:
        return designed(
            QT_TRANSLATE_NOOP("UpdaterDesign", "新版本无法启动，已恢复原来的版本并重新打开。"));
    case SessionEnd::Cancelled:
    case SessionEnd::Installed:
        break;
    }
    return {};
}

bool isWritableFolder(const std::filesystem::path& folder)
{
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

} // namespace

UpdateController::UpdateController(UpdaterOptions options, ClockFactory clock)
    : m_options(std::move(options)), m_clock(std::move(clock))
{
}

UpdateController::~UpdateController() = default;

CheckOutcome UpdateController::checkForUpdate()
{
    const std::filesystem::path& runDir = m_options.runDir;
    const UpdateSettings settings = readUpdateSettings(RunDirectory(runDir).settings());
    FetchLimits limits = m_options.manifestLimits;
    limits.caFile = m_options.caFile;
    const UpdateManifest manifest = parseManifest(fetchManifest(settings.address, limits));
    if (!isNewerVersion(manifest.version, settings.installedVersion)) {
        // A package kept for another attempt is of no use once the server says
        // nothing is newer; without an answer it stays.
        std::error_code ec;
        if (!manifest.version.empty())
            std::filesystem::remove(RunDirectory(runDir).package(), ec);
        return CheckOutcome::UpToDate;
    }
    if (!m_options.runDirWritable || !isWritableFolder(runDir)) {
        ui::MessageBoxes::current().warning(
            noticeTitle(),
            designed(
                QT_TRANSLATE_NOOP("UpdaterDesign",
                                  "发现有新的版本，但程序所在的文件夹无法写入，不能安装更新：\n%1"
                                  "\n请用有写入权限的账户运行，或通过软件包管理器更新。"))
                .arg(QString::fromStdString(runDir.string())));
        startMainProgramUnlessRunning();
        return CheckOutcome::Refused;
    }
    return offerUpdate(manifest);
}

CheckOutcome UpdateController::offerUpdate(const UpdateManifest& manifest)
{
    ui::MessageBoxes& boxes = ui::MessageBoxes::current();
    const QString notes = QString::fromStdString(expandNoteBreaks(manifest.notes));
    const auto answer =
        boxes.okCancel(designed(QT_TRANSLATE_NOOP("UpdaterDesign", "更新信息:")),
                       designed(QT_TRANSLATE_NOOP("UpdaterDesign",
                                                  "发现有新的版本可以更新，本次更新了如下内容：")) +
                           QStringLiteral("\r\n\r\n") + notes);
    if (answer != ui::MessageBoxes::Answer::Ok) {
        boxes.warning(noticeTitle(), designed(QT_TRANSLATE_NOOP("UpdaterDesign",
                                                                "你已选择不更新将继续使用旧版！")));
        startMainProgramUnlessRunning();
        return CheckOutcome::Declined;
    }

    SessionResult result;
    {
        UpdateSession session(m_options, manifest);
        // The window goes first: the session outlives the window that observes it.
        UpdateProgressWindow window(session, m_clock ? m_clock() : nullptr);
        window.exec();
        result = window.result();
    }
    return reportSession(result);
}

CheckOutcome UpdateController::reportSession(const SessionResult& result)
{
    ui::MessageBoxes& boxes = ui::MessageBoxes::current();
    CheckOutcome outcome = CheckOutcome::Refused;
    switch (result.end) {
    case SessionEnd::Installed:
        return CheckOutcome::Installed;
    case SessionEnd::Cancelled:
        boxes.warning(noticeTitle(), designed(QT_TRANSLATE_NOOP("UpdaterDesign",
                                                                "你已选择不更新将继续使用旧版！")));
        outcome = CheckOutcome::Declined;
        break;
    case SessionEnd::RolledBack:
        outcome = CheckOutcome::RolledBack;
        [[fallthrough]];
    case SessionEnd::DownloadFailed:
    case SessionEnd::Refused:
    case SessionEnd::MainProgramKept:
        boxes.warning(noticeTitle(), sessionNotice(result));
        break;
    }
    if (!result.mainProgramRunning)
        startMainProgramUnlessRunning();
    return outcome;
}

void UpdateController::startMainProgramUnlessRunning()
{
    if (m_options.mainPid && isMainProgramProcess(*m_options.mainPid, m_options.runDir))
        return;
    startMainProgram(m_options.runDir); // a failure to start is not reported
}

} // namespace lumora::update
