// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line/CommandLine.h"

#include "casting/CastingMethod.h"
#include "journal/ExportFormats.h"
#include "lumora/BuildConfig.h"

#include <QCommandLineParser>

using namespace Qt::Literals::StringLiterals;

namespace lumora::app {

namespace {

// The cast and journal options; a text that says what is wrong, or nothing.
QString readCastingOptions(const QCommandLineParser& parser, CommandLine& line)
{
    const bool cast = parser.isSet(u"cast"_s);
    const bool exporting = parser.isSet(u"export-journal"_s);
    const bool importing = parser.isSet(u"import-journal"_s);
    if (int(cast) + int(exporting) + int(importing) > 1)
        return u"--cast、--export-journal 与 --import-journal 只能用其一"_s;
    if (parser.isSet(u"question"_s) && !cast)
        return u"--question 只与 --cast 同用"_s;
    line.question = parser.value(u"question"_s);
    line.exportJournal = parser.value(u"export-journal"_s);
    line.importJournal = parser.value(u"import-journal"_s);
    if ((exporting && line.exportJournal.isEmpty()) || (importing && line.importJournal.isEmpty()))
        return u"请给出文件名"_s;
    if (exporting && !journal::exportFormatOf(line.exportJournal.toStdString()))
        return u"导出的文件须以 %1 结尾：%2"_s.arg(
            QString::fromStdString(journal::extensionList(" 或 ")), line.exportJournal);
    if (cast) {
        const Result<casting::CastRequest> request =
            casting::checkCastRequest(parser.value(u"cast"_s).toStdString());
        if (!request)
            return u"--cast %1：%2"_s.arg(parser.value(u"cast"_s),
                                          QString::fromStdString(request.error()));
        line.cast = *request;
    }
    return {};
}

// --cast's help: every method as it is given, with its note.
QString castHelp()
{
    QString methods;
    for (const casting::CastingMethod& method : casting::castingMethods()) {
        methods += (methods.isEmpty() ? QString() : u"、"_s) +
                   QString::fromStdString(std::string(method.usage)) + u"（"_s +
                   QString::fromStdString(std::string(method.note)) + u"）"_s;
    }
    return u"起卦并存入占卜记录："_s + methods + u"。"_s;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments, const QString& versionNote)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"《周易》六十四卦查阅工具。给出卦名时，打开搜索到的第一卦。"_s);
    parser.addOption({u"cast"_s, castHelp(), u"起卦法"_s});
    parser.addOption({u"question"_s, u"与 --cast 同用：所问之事。"_s, u"所问"_s});
    parser.addOption({u"export-journal"_s,
                      u"把占卜记录导出为文件并退出，格式依扩展名：%1。"_s.arg(
                          QString::fromStdString(journal::extensionList("、"))),
                      u"文件"_s});
    parser.addOption({u"import-journal"_s,
                      u"从 JSON 导出文件导入占卜记录并退出；已有的记录略过。"_s, u"文件"_s});
    parser.addPositionalArgument(u"卦名"_s, u"要打开的卦，如 讼、乾卦。"_s, u"[卦名]"_s);
    QString version = u"Lumora %1\n"_s.arg(QString::fromUtf8(config::kVersion));
    if (!versionNote.isEmpty())
        version += versionNote + u'\n';

    CommandLine result;
    static_cast<program::CommandLineEnd&>(result) =
        program::parseWithStandardOptions(parser, arguments, u"lumora"_s, version);
    if (result.exits)
        return result;
    result.searchText = parser.positionalArguments().join(u' ');
    if (const QString wrong = readCastingOptions(parser, result); !wrong.isEmpty()) {
        result.exits = true;
        result.exitCode = kExitUsage;
        result.error = u"lumora: %1\n请用 \"lumora --help\" 查看用法。\n"_s.arg(wrong);
    }
    return result;
}

} // namespace lumora::app
