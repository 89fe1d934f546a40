#include "updater/gui/UpdateController.h"

#include "ui/MessageBoxes.h"
#include "updater/core/ManifestFetcher.h"
#include "updater/core/NoteBreaks.h"
#include "updater/core/UpdateSettings.h"
#include "updater/core/VersionCompare.h"
#include "updater/gui/UpdateProgressWindow.h"
#include "updater/gui/UpdaterState.h"
#include "updater/install/MainProgram.h"

namespace lumora::update {

namespace {

const QString kNoticeTitle = QStringLiteral("更新提示:");

QString refusalText(DownloadEnd end, InstallResult result)
{
    if (end == DownloadEnd::Incomplete)
        return QStringLiteral("更新包没有完整下载，未安装更新，将继续使用旧版！");
    switch (result) {
    case InstallResult::Installed:
        break;
    case InstallResult::NoKey:
        return QStringLiteral("本程序没有配置更新包的验证密钥，无法确认更新包的来源，"
                              "未安装更新，将继续使用旧版！");
    case InstallResult::BadSignature:
        return QStringLiteral("更新包的签名无效，可能已被篡改，未安装更新，将继续使用旧版！");
    case InstallResult::NotAnArchive:
    case InstallResult::UnsafeEntry:
    case InstallResult::DamagedArchive:
        return QStringLiteral("更新包已损坏或含有不安全的内容，未安装更新，将继续使用旧版！");
    case InstallResult::CopyFailed:
        return QStringLiteral("有文件无法替换，已恢复原有文件，未安装更新，将继续使用旧版！");
    case InstallResult::FolderNotWritable:
        return QStringLiteral("程序所在的文件夹无法写入（没有写入权限或磁盘已满），"
                              "未安装更新，将继续使用旧版！");
    }
    return {};
}

} // namespace

UpdateController::UpdateController(UpdaterOptions options)
    : m_state(std::make_unique<UpdaterState>(std::move(options)))
{
}

UpdateController::~UpdateController() = default;

CheckOutcome UpdateController::CheckForUpdate()
{
    const UpdaterOptions& options = m_state->options;
    const UpdateSettings settings = readUpdateSettings(options.runDir);
    m_state->manifest = parseManifest(fetchManifest(settings.address, options.manifestLimits));
    m_state->packageAddress = m_state->manifest.downloadAddress;
    if (!isNewerVersion(m_state->manifest.version, settings.installedVersion))
        return CheckOutcome::UpToDate;

    ui::MessageBoxes& boxes = ui::MessageBoxes::current();
    const QString notes = QString::fromStdString(expandNoteBreaks(m_state->manifest.notes));
    const auto answer = boxes.okCancel(
        QStringLiteral("更新信息:"),
        QStringLiteral("发现有新的版本可以更新，本次更新了如下内容：\r\n\r\n") + notes);

    CheckOutcome outcome = CheckOutcome::Declined;
    {
        std::unique_ptr<UpdateProgressWindow> window;
        if (answer == ui::MessageBoxes::Answer::Ok) {
            window = std::make_unique<UpdateProgressWindow>(*m_state);
            window->exec();
            if (window->end() == DownloadEnd::Finished &&
                window->installResult() == InstallResult::Installed) {
                replaceRunningMainProgram();
                outcome = CheckOutcome::Installed;
            } else if (window->end() != DownloadEnd::ClosedByUser) {
                boxes.warning(kNoticeTitle, refusalText(window->end(), window->installResult()));
                outcome = CheckOutcome::Refused;
            }
        }
        if (outcome == CheckOutcome::Declined)
            boxes.warning(kNoticeTitle, QStringLiteral("你已选择不更新将继续使用旧版！"));
        if (outcome != CheckOutcome::Installed)
            startMainProgramUnlessRunning();
        // Stops a transfer the user walked away from, and waits for its last
        // event, while the window its events go to still exists.
        m_state->downloader.release();
    }
    return outcome;
}

void UpdateController::startMainProgramUnlessRunning()
{
    const UpdaterOptions& options = m_state->options;
    if (options.mainPid && isMainProgramProcess(*options.mainPid, options.runDir))
        return;
    startMainProgram(options.runDir); // a failure to start is not reported
}

void UpdateController::replaceRunningMainProgram()
{
    const UpdaterOptions& options = m_state->options;
    if (options.mainPid &&
        !stopMainProgram(*options.mainPid, options.runDir, options.mainStopTimeout))
        return; // it would not close: starting another would make two
    startMainProgram(options.runDir);
}

} // namespace lumora::update
