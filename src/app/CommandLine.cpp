// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "lumora/BuildConfig.h"

#include <QCommandLineParser>

#include <array>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace lumora::app {

namespace {

const QString kProgram = u"Lumora"_s;

struct QtOption
{
    const char* name;
    bool takesValue;
};

// The options QGuiApplication and QApplication take out of argv themselves.
constexpr std::array kQtOptions{
    QtOption{"platform", true},        QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},   QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true}, QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true},    QtOption{"session", true},
    QtOption{"display", true},         QtOption{"geometry", true},
    QtOption{"style", true},           QtOption{"stylesheet", true},
    QtOption{"reverse", false},        QtOption{"widgetcount", false},
    QtOption{"nograb", false},         QtOption{"dograb", false},
    QtOption{"sync", false},
};

// Qt reads its options with one dash or two, and "-style=x" as well as
// "-style x".
const QtOption* qtOption(const QString& argument, bool& valueAttached)
{
    QString name = argument;
    if (name.startsWith(u"--"_s))
        name.remove(0, 2);
    else if (name.startsWith(u'-'))
        name.remove(0, 1);
    else
        return nullptr;
    const qsizetype equals = name.indexOf(u'=');
    valueAttached = equals >= 0;
    if (valueAttached)
        name.truncate(equals);
    for (const QtOption& option : kQtOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == u"--"_s) {
            kept += arguments.mid(i);
            break;
        }
        bool valueAttached = false;
        const QtOption* option = i > 0 ? qtOption(arguments[i], valueAttached) : nullptr;
        if (!option) {
            kept.append(arguments[i]);
            continue;
        }
        if (option->takesValue && !valueAttached)
            ++i;
    }
    return kept;
}

CommandLine ending(int exitCode, QString output, QString error)
{
    CommandLine result;
    result.exits = true;
    result.exitCode = exitCode;
    result.output = std::move(output);
    result.error = std::move(error);
    return result;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments, const QString& versionNote)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"《周易》六十四卦查阅工具。给出卦名时，打开搜索到的第一卦。"_s);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"显示本帮助并退出。"_s);
    const QCommandLineOption version({u"v"_s, u"version"_s}, u"显示版本并退出。"_s);
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(u"卦名"_s, u"要打开的卦，如 讼、乾卦。"_s, u"[卦名]"_s);

    if (!parser.parse(withoutQtOptions(arguments))) {
        return ending(1, {},
                      u"%1: %2\n请用 \"%3 --help\" 查看用法。\n"_s.arg(kProgram, parser.errorText(),
                                                                       kProgram.toLower()));
    }
    if (parser.isSet(help)) {
        // Without an application the parser cannot know the program's name.
        QString text = parser.helpText();
        text.replace(u"<executable_name>"_s, kProgram.toLower());
        return ending(0, text, {});
    }
    if (parser.isSet(version)) {
        QString text = u"%1 %2\n"_s.arg(kProgram, QString::fromUtf8(config::kVersion));
        if (!versionNote.isEmpty())
            text += versionNote + u'\n';
        return ending(0, text, {});
    }
    CommandLine result;
    result.searchText = parser.positionalArguments().join(u' ');
    return result;
}

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void printCommandLineOutput(const CommandLine& commandLine)
{
    std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.error.toLocal8Bit().constData(), stderr);
}

} // namespace lumora::app
