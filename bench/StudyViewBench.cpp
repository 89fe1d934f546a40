// SPDX-License-Identifier: GPL-3.0-or-later
// The study view of one hexagram shown and painted (also with both
// commentaries), a book of the wings with Legge's English, the view opened
// for the first time, and a link followed, on the shipped database, each
// beside a
// QTextBrowser setting and painting the same page as plain text, in
// interleaved rounds of one run, with the ratio. Goals: 乾 with English at
// most 2 × its plain text; every figure under 30 ms. A hexagram window of the
// design filled and painted is given beside them, and the whole page laid out
// at once (the view lays out what it shows first and the rest in the
// background), without a goal.
//   build/bench/study_view_bench
#include "database/HexagramDatabase.h"
#include "database/HexagramLibrary.h"
#include "hexagram_windows/HexagramWindow.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "settings/UserSettings.h"
#include "study_window/StudyBrowser.h"
#include "study_window/StudyWindow.h"

#include "QuietPlatform.h"
#include "SideBySide.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace lumora;
using namespace Qt::Literals::StringLiterals;

namespace {

const char* kShipped = LUMORA_RUN_DIR "/六十四.db";
constexpr int kRounds = 60;

// 乾 is the longest page (文言), 屯 an ordinary one.
const char* kCodes[] = {"111111", "100010"};
const char* kNames[] = {"乾", "屯"};

struct Study
{
    Study(bool english, bool traditional)
    {
        database.open(kShipped);
        settings.setEnglishShown(english);
        settings.setTraditionalScript(traditional);
        window = std::make_unique<study_window::StudyWindow>(library, database, settings);
        window->show();
    }

    QTemporaryDir dir;
    database::HexagramDatabase database;
    database::HexagramLibrary library = database::loadHexagramLibrary(kShipped);
    settings::UserSettings settings{dir.filePath(u"Lumora.ini"_s)};
    std::unique_ptr<study_window::StudyWindow> window;
};

// The anchor: a browser of the page's size and font setting and painting
// the page's text.
struct PlainPage
{
    explicit PlainPage(const study_window::StudyWindow& window) : text(window.page()->toPlainText())
    {
        browser.resize(window.page()->size());
        browser.setFont(window.page()->document()->defaultFont());
        browser.show();
    }
    void show()
    {
        browser.setPlainText(text);
        browser.repaint();
    }

    QString text;
    QTextBrowser browser;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::quietPlatformNotices();
    if (!std::filesystem::exists(kShipped)) {
        std::fprintf(stderr, "no shipped database at %s\n", kShipped);
        return 1;
    }
    std::vector<bench::Figure> figures;
    for (int english = 1; english >= 0; --english) {
        for (int traditional = 0; traditional <= 1; ++traditional) {
            for (int hexagram = 0; hexagram <= 1; ++hexagram) {
                Study study(english != 0, traditional != 0);
                study.window->showHexagram(kCodes[hexagram]);
                PlainPage plain(*study.window);
                const std::string label = std::string(kNames[hexagram]) +
                                          (english ? ", English" : "") +
                                          (traditional ? ", 繁體" : "") + ": shown";
                const bool goalRow = hexagram == 0 && english && !traditional;
                figures.push_back(bench::sideBySide(
                    label, kRounds,
                    [&] {
                        study.window->showHexagram(kCodes[hexagram]);
                        study.window->repaint();
                    },
                    [&] { plain.show(); }, goalRow ? 2.0 : 0,
                    // Shown anew each time, after another hexagram.
                    [&] {
                        study.window->showHexagram(kCodes[1 - hexagram]);
                        study.window->repaint();
                        QApplication::processEvents();
                    }));
            }
        }
    }

    // 乾 with both commentaries, and 系辞上传 with English.
    for (const bool book : {false, true}) {
        Study classics(book, false);
        classics.settings.setWangBiNotesShown(true);
        classics.settings.setZhuXiNotesShown(true);
        const auto show = [&](bool theBook) {
            if (theBook)
                classics.window->showBook(1);
            else
                classics.window->showHexagram(kCodes[0]);
            classics.window->repaint();
        };
        show(book);
        PlainPage page(*classics.window);
        figures.push_back(bench::sideBySide(
            book ? "系辞上传, English: shown" : "乾, 王弼注 and 本义: shown", kRounds,
            [&] { show(book); }, [&] { page.show(); }, 0,
            [&] {
                show(!book);
                QApplication::processEvents();
            }));
    }

    Study study(true, false);
    study.window->showHexagram(kCodes[0]);
    PlainPage plain(*study.window);
    // The whole page laid out before it is painted.
    figures.push_back(bench::sideBySide(
        "乾, English: shown, all laid out", kRounds,
        [&] {
            study.window->showHexagram(kCodes[0]);
            study.window->page()->document()->size();
            study.window->repaint();
        },
        [&] { plain.show(); }, 0,
        [&] {
            study.window->showHexagram(kCodes[1]);
            QApplication::processEvents();
        }));
    // The first study of the run: the window made, 乾 shown with English.
    std::unique_ptr<study_window::StudyWindow> opened;
    figures.push_back(bench::sideBySide(
        "乾, English: window opened", kRounds,
        [&] {
            opened = std::make_unique<study_window::StudyWindow>(study.library, study.database,
                                                                 study.settings);
            opened->show();
            opened->showHexagram(kCodes[0]);
            opened->repaint();
        },
        [&] { plain.show(); }, 0, [&] { opened.reset(); }));
    opened.reset();
    // A link of the page followed (乾's 错, then 坤's 错 back).
    const QUrl links[] = {QUrl(u"study:000000"_s), QUrl(u"study:111111"_s)};
    int link = 0;
    figures.push_back(bench::sideBySide(
        "乾 ⇄ 坤, English: link followed", kRounds,
        [&] {
            emit study.window->page()->anchorClicked(links[link]);
            study.window->repaint();
            link ^= 1;
        },
        [&] { plain.show(); }, 0, [] { QApplication::processEvents(); }));
    // A hexagram window of the design filled and painted.
    hexagram_windows::HexagramSession session;
    hexagram_windows::HexagramWindowController controller(session, study.database);
    using hexagram_windows::WindowKind;
    int fill = 0;
    figures.push_back(bench::sideBySide(
        "a hexagram window filled", kRounds,
        [&] {
            controller.fillHexagramPanel(WindowKind::Primary, kCodes[fill], u"本卦："_s);
            controller.window(WindowKind::Primary)->repaint();
            fill ^= 1;
        },
        [&] { plain.show(); }));

    std::printf("medians of %d interleaved rounds; every figure's goal: under 30 ms", kRounds);
    bench::printFigures("研读 beside a QTextBrowser painting the same page's text:", "plain",
                        figures, "ms");
    return 0;
}
