// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line/CommandLine.h"

#include "base/VisibleText.h"
#include "calendar/CalendarMoment.h"
#include "calendar/TimeZones.h"
#include "casting/CastingMethod.h"
#include "journal/ExportFormats.h"
#include "lumora/BuildConfig.h"
#include "ui/Translations.h"

#include <QCommandLineParser>

using namespace Qt::Literals::StringLiterals;

namespace lumora::app {

namespace {

// A file name is shown longer than other input, so that it can be recognised.
constexpr std::size_t kEchoedPath = 120;

// An argument quoted in a message: one short line without control characters.
QString echoedArgument(const QString& argument, std::size_t maxCharacters = 40)
{
    return QString::fromStdString(echoed(argument.toStdString(), maxCharacters));
}

using ui::translate;

// The language of --language's value; nothing for another value.
std::optional<InterfaceLanguage> languageNamed(const QString& value)
{
    if (value == u"zh"_s)
        return InterfaceLanguage::Chinese;
    if (value == u"en"_s)
        return InterfaceLanguage::English;
    return std::nullopt;
}

// The longest --at read: a moment with its seconds and offset is 25 characters.
constexpr qsizetype kMaxMomentText = 40;

// --at, --chart and --json; a text that says what is wrong, or nothing.
QString readMomentOptions(const QCommandLineParser& parser, CommandLine& line)
{
    const bool cast = parser.isSet(u"cast"_s);
    line.chart = parser.isSet(u"chart"_s);
    line.json = parser.isSet(u"json"_s);
    if (parser.isSet(u"at"_s) && !cast)
        return translate("CommandLine", "--at 只与 --cast 同用");
    if (line.chart && !cast)
        return translate("CommandLine", "--chart 只与 --cast 同用");
    if (line.json && !line.chart)
        return translate("CommandLine", "--json 只与 --chart 同用");
    if (parser.isSet(u"at"_s)) {
        const QString written = parser.value(u"at"_s);
        if (written.size() > kMaxMomentText)
            return translate("CommandLine",
                             "--at：时刻应写作 YYYY-MM-DD HH:MM[:SS]，可带时差如 +08:00");
        const Result<std::int64_t> moment =
            calendar::parseMoment(written.toStdString(), calendar::systemTimeZone());
        // The reason may quote what was written: on one line, nothing a
        // terminal would act on.
        if (!moment)
            return u"--at："_s + QString::fromStdString(echoed(moment.error(), 120));
        if (!calendar::calendarMomentAt(*moment))
            return translate("CommandLine", "--at：起卦时刻须在 1901 至 2100 年之间（北京时间）");
        line.castMoment = *moment;
    }
    if (line.chart && !line.castMoment && line.cast &&
        line.cast->method->form == casting::CastForm::HandValues)
        return translate("CommandLine", "手动之卦不知起于何时：排盘须以 --at 给出起卦的时刻");
    return {};
}

// The cast and journal options; a text that says what is wrong, or nothing.
QString readCastingOptions(const QCommandLineParser& parser, CommandLine& line)
{
    const bool cast = parser.isSet(u"cast"_s);
    const bool exporting = parser.isSet(u"export-journal"_s);
    const bool importing = parser.isSet(u"import-journal"_s);
    if (int(cast) + int(exporting) + int(importing) > 1)
        return translate("CommandLine", "--cast、--export-journal 与 --import-journal 只能用其一");
    if (parser.isSet(u"question"_s) && !cast)
        return translate("CommandLine", "--question 只与 --cast 同用");
    line.question = parser.value(u"question"_s);
    line.exportJournal = parser.value(u"export-journal"_s);
    line.importJournal = parser.value(u"import-journal"_s);
    if ((exporting && line.exportJournal.isEmpty()) || (importing && line.importJournal.isEmpty()))
        return translate("CommandLine", "请给出文件名");
    if (exporting && !journal::exportFormatOf(line.exportJournal.toStdString()))
        return translate("CommandLine", "导出的文件须以 %1 结尾：%2")
            .arg(QString::fromStdString(
                     journal::extensionList(translate("CommandLine", " 或 ").toStdString())),
                 echoedArgument(line.exportJournal, kEchoedPath));
    if (cast) {
        const Result<casting::CastRequest> request =
            casting::checkCastRequest(parser.value(u"cast"_s).toStdString());
        if (!request)
            return translate("CommandLine", "--cast %1：%2")
                .arg(echoedArgument(parser.value(u"cast"_s)),
                     QString::fromStdString(request.error()));
        line.cast = *request;
    }
    return readMomentOptions(parser, line);
}

// --cast's help: every method as it is given, with its note.
QString castHelp()
{
    const QString separator = translate("CommandLine", "、");
    QString methods;
    for (const casting::CastingMethod& method : casting::castingMethods()) {
        methods += (methods.isEmpty() ? QString() : separator) +
                   translate("CommandLine", "%1（%2）")
                       .arg(QString::fromStdString(casting::usageOf(method)),
                            QString::fromStdString(casting::noteOf(method)));
    }
    return translate("CommandLine", "起卦并存入占卜记录：%1。").arg(methods);
}

} // namespace

std::optional<InterfaceLanguage> languageAsked(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == u"--"_s)
            break;
        if (arguments[i] == u"--language"_s && i + 1 < arguments.size())
            return languageNamed(arguments[i + 1]);
        if (arguments[i].startsWith(u"--language="_s))
            return languageNamed(arguments[i].mid(11));
    }
    return std::nullopt;
}

CommandLine parseCommandLine(const QStringList& arguments, const QString& versionNote)
{
    program::CommandLineSyntax syntax;
    syntax.description =
        translate("CommandLine", "《周易》六十四卦查阅工具。给出卦名时，打开搜索到的第一卦。");
    syntax.options = {
        {u"cast"_s, castHelp(), translate("CommandLine", "起卦法")},
        {u"question"_s, translate("CommandLine", "与 --cast 同用：所问之事。"),
         translate("CommandLine", "所问")},
        {u"at"_s,
         translate("CommandLine", "与 --cast 同用：起卦的时刻，写作 YYYY-MM-DD HH:MM[:SS]，可带时差"
                                  "如 +08:00，不带则依本机时区；不给则为此刻。"),
         translate("CommandLine", "时刻")},
        {u"chart"_s, translate("CommandLine", "与 --cast 同用：起卦后在终端印出这一卦的纳甲排盘"
                                              "（梅花易数另有体用）并退出，不开窗口。")},
        {u"json"_s, translate("CommandLine", "与 --chart 同用：排盘印作一个 JSON 对象。")},
        {u"export-journal"_s,
         translate("CommandLine", "把占卜记录导出为文件并退出，格式依扩展名：%1。")
             .arg(QString::fromStdString(
                 journal::extensionList(translate("CommandLine", "、").toStdString()))),
         translate("CommandLine", "文件")},
        {u"import-journal"_s,
         translate("CommandLine", "从 JSON 导出文件导入占卜记录并退出；已有的记录略过。"),
         translate("CommandLine", "文件")},
        {u"language"_s,
         translate("CommandLine", "界面语言：zh（中文，默认）或 en（English）；只在这次运行。"),
         u"zh|en"_s},
    };
    const QString name = translate("CommandLine", "卦名");
    syntax.arguments = {{name, translate("CommandLine", "要打开的卦，如 讼、乾卦。")}};
    syntax.argumentsUsage = u'[' + name + u']';
    QString version = u"Lumora %1\n"_s.arg(QString::fromUtf8(config::kVersion));
    if (!versionNote.isEmpty())
        version += versionNote + u'\n';

    QCommandLineParser parser;
    CommandLine result;
    static_cast<program::CommandLineEnd&>(result) =
        program::parseWithStandardOptions(parser, syntax, arguments, u"lumora"_s, version);
    if (result.exits)
        return result;
    result.searchText = parser.positionalArguments().join(u' ');
    QString wrong;
    if (parser.isSet(u"language"_s)) {
        result.language = languageNamed(parser.value(u"language"_s));
        if (!result.language)
            wrong = translate("CommandLine", "--language 只取 zh 或 en");
    }
    if (wrong.isEmpty())
        wrong = readCastingOptions(parser, result);
    if (!wrong.isEmpty()) {
        result.exits = true;
        result.exitCode = kExitUsage;
        result.error =
            translate("CommandLine", "lumora: %1\n请用 \"lumora --help\" 查看用法。\n").arg(wrong);
    }
    return result;
}

} // namespace lumora::app
