// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wiring/StudyWiring.h"

#include "app/wiring/AppContext.h"
#include "app/wiring/FindWiring.h"
#include "database/HexagramLibrary.h"
#include "hexagram_windows/HexagramWindow.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "hexagram_windows/LibraryPanelTexts.h"
#include "main_window/MainWindow.h"
#include "model/HexagramCode.h"
#include "search/TextKinds.h"
#include "settings/UserSettings.h"
#include "study_window/BookPage.h"
#include "study_window/StudyPage.h"
#include "study_window/StudyPlace.h"
#include "study_window/StudyWindow.h"
#include "ui/Translations.h"
#include "ui/WindowActions.h"
#include "ui/WindowOpen.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace lumora::app {

namespace {

const QKeySequence kStudyShortcut(Qt::CTRL | Qt::Key_R);
const QKeySequence kBooksShortcut(Qt::CTRL | Qt::Key_B);

// Where the study view shows a text of the concordance: a passage or a note
// on its hexagram's page, a paragraph on its book's page; its matches marked.
study_window::StudyPlace placeOf(const search::ConcordanceText& text,
                                 std::span<const search::ConcordanceMatch> matches)
{
    using study_window::StudyMark;
    study_window::StudyPlace place;
    StudyMark& mark = place.mark;
    for (const search::ConcordanceMatch& match : matches)
        mark.ranges.emplace_back(int(match.start), int(match.length));
    if (const std::optional<database::WingBook> book = search::wingBookOf(text.kind)) {
        place.book = static_cast<int>(*book);
        place.anchor = study_window::paragraphAnchor(text.paragraph);
        mark.text = StudyMark::Text::Paragraph;
        mark.paragraph = text.paragraph;
        return place;
    }
    place.code = text.code;
    if (const std::optional<database::Commentator> commentator = search::commentatorOf(text.kind)) {
        mark.text = StudyMark::Text::Note;
        mark.kind = database::PassageKind(text.passageKind);
        mark.commentator = *commentator;
        mark.note = text.note;
    } else {
        mark.text = StudyMark::Text::Passage;
        mark.kind = search::passageKindOf(text.kind).value_or(database::PassageKind::Judgement);
    }
    mark.line = text.line;
    place.anchor = study_window::passageAnchor(mark.kind, mark.line);
    return place;
}

QString studyEntry()
{
    return QCoreApplication::translate("Menu", "研读");
}

// 界面语言 in the main window's menu: 中文 and English, each named in its own
// language, the one shown checked.
void addLanguageMenu(main_window::MainWindow& main, settings::UserSettings& settings)
{
    auto* menu = new QMenu(&main);
    auto* choices = new QActionGroup(menu);
    const std::pair<InterfaceLanguage, QString> languages[] = {
        {InterfaceLanguage::Chinese, QCoreApplication::translate("LanguageName", "中文")},
        {InterfaceLanguage::English, u"English"_s},
    };
    for (const auto& [language, name] : languages) {
        QAction* choice = menu->addAction(name);
        choice->setCheckable(true);
        choice->setData(int(language));
        choices->addAction(choice);
        QObject::connect(choice, &QAction::triggered, &settings,
                         [&settings, language] { settings.setInterfaceLanguage(language); });
    }
    QAction* entry = ui::addWindowAction(
        main, [] { return QCoreApplication::translate("Menu", "界面语言"); }, QKeySequence(), {});
    entry->setMenu(menu);
    ui::followInterface(*menu, [choices] {
        for (QAction* choice : choices->actions())
            choice->setChecked(choice->data().toInt() == int(ui::interfaceChoices().language));
    });
}

// What the feature keeps for the run: the one study view, and the texts of
// the hexagram windows in traditional characters while that is chosen. It
// goes with the hexagram windows' controller, after their last fill.
class StudyFeature final : public QObject
{
public:
    explicit StudyFeature(const AppContext& context)
        : QObject(&context.hexagramWindows), m_context(context), m_tableTexts(context.database)
    {
    }
    ~StudyFeature() override { delete m_window.data(); }

    const AppContext& context() const { return m_context; }

    void open(const model::HexagramCode& code) { open(study_window::StudyPlace::ofHexagram(code)); }

    void open(const study_window::StudyPlace& place)
    {
        if (!m_window) {
            m_window = new study_window::StudyWindow(m_context.library, m_context.database,
                                                     m_context.settings);
            connect(m_window, &study_window::StudyWindow::openInWindowsRequested, this,
                    [this](const model::HexagramCode& chosen) { m_context.openAsPrimary(chosen); });
            m_context.placeNewWindow(*m_window);
        }
        m_window->showPlace(place);
        ui::openExistingWindow(*m_window);
    }

    // The hexagram windows follow the reader's choices: the designs' simplified
    // Chinese is table 卦象's own; the other script and the English interface
    // (the names with their pinyin and Legge's title, his English under the
    // texts) come from the library. The English (Legge) switch is the study
    // view's.
    void applyScript()
    {
        const ReaderChoices chosen = m_context.settings.readerChoices();
        const ReaderChoices panel{chosen.script, chosen.language, false};
        if (m_panelChoices == panel)
            return;
        m_panelChoices = panel;
        std::unique_ptr<hexagram_windows::LibraryPanelTexts> texts;
        if (panel.traditional() || panel.english()) {
            texts = std::make_unique<hexagram_windows::LibraryPanelTexts>(m_context.library, panel,
                                                                          m_tableTexts);
        }
        m_context.hexagramWindows.setPanelTexts(texts.get());
        m_libraryTexts = std::move(texts);
        m_context.hexagramWindows.refillOpenWindows();
    }

private:
    const AppContext m_context;
    hexagram_windows::DatabasePanelTexts m_tableTexts;
    std::unique_ptr<hexagram_windows::LibraryPanelTexts> m_libraryTexts;
    std::optional<ReaderChoices> m_panelChoices;
    QPointer<study_window::StudyWindow> m_window;
};

} // namespace

void wireStudy(const AppContext& context, FindingHooks& finding)
{
    auto* feature = new StudyFeature(context);
    finding.openStudy = [feature = QPointer(feature)](int number) {
        const database::HexagramEntry* entry =
            feature ? feature->context().library.entry(number) : nullptr;
        if (entry)
            feature->open(entry->code);
    };
    finding.openStudyAt =
        [feature = QPointer(feature)](const search::ConcordanceText& text,
                                      std::span<const search::ConcordanceMatch> matches) {
            if (feature && (!text.code.empty() || search::wingBookOf(text.kind)))
                feature->open(placeOf(text, matches));
        };
    hexagram_windows::HexagramWindowController& windows = context.hexagramWindows;
    QObject::connect(&windows, &hexagram_windows::HexagramWindowController::windowCreated, feature,
                     [&windows, feature](hexagram_windows::HexagramWindow* window) {
                         const hexagram_windows::WindowKind kind = window->kind();
                         ui::addWindowAction(
                             *window, studyEntry, kStudyShortcut,
                             [&windows, feature, kind] { feature->open(windows.code(kind)); });
                     });

    main_window::MainWindow& main = context.mainWindow;
    ui::addWindowAction(main, studyEntry, kStudyShortcut, [feature] {
        // Nothing chosen in the list: no hexagram to study.
        if (const std::optional<model::HexagramCode> code = feature->context().chosenHexagram())
            feature->open(*code);
    });
    ui::addWindowAction(
        main, [] { return QCoreApplication::translate("Menu", "十翼"); }, kBooksShortcut,
        [feature] { feature->open(study_window::StudyPlace::ofBook(0)); });
    // The reader's choices: the script (named in both), Legge's English and
    // the interface's language. Every change goes to the interface, which
    // tells every window.
    settings::UserSettings& settings = context.settings;
    QAction* traditional = ui::addWindowAction(
        main, [] { return QCoreApplication::translate("Menu", "繁體/简体"); }, QKeySequence(),
        [&settings] { settings.setTraditionalScript(!settings.traditionalScript()); });
    QAction* english = ui::addWindowAction(
        main, [] { return QCoreApplication::translate("Menu", "English (Legge)"); }, QKeySequence(),
        [&settings] { settings.setEnglishShown(!settings.englishShown()); });
    addLanguageMenu(main, settings);
    traditional->setCheckable(true);
    english->setCheckable(true);
    auto showSettings = [&settings, traditional, english, feature] {
        traditional->setChecked(settings.traditionalScript());
        // The English interface always shows Legge's English.
        english->setChecked(settings.readerChoices().leggeShown());
        english->setEnabled(!settings.readerChoices().english());
        if (settings.readerChoices() != ui::interfaceChoices())
            ui::useInterface(settings.readerChoices());
        feature->applyScript();
    };
    showSettings();
    QObject::connect(&settings, &settings::UserSettings::changed, feature, showSettings);
}

} // namespace lumora::app
