// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/StudyWindow.h"

#include "settings/UserSettings.h"
#include "study_window/DocumentPrinting.h"
#include "study_window/StudyBrowser.h"
#include "study_window/StudyLabels.h"
#include "ui/DesignFont.h"
#include "ui/InnerButtons.h"
#include "ui/MessageBoxes.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace lumora::study_window {

namespace {

constexpr int kZoomStep = 10;

} // namespace

StudyWindow::StudyWindow(const database::HexagramLibrary& library,
                         database::HexagramDatabase& database, settings::UserSettings& settings,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), m_library(library), m_database(database), m_settings(settings)
{
    setObjectName(u"StudyWindow"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 900);

    m_toolBar = new QToolBar(this);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_page = new StudyBrowser(this);
    m_page->setObjectName(u"page"_s);
    m_page->setAccessibleName(u"研读"_s);
    m_page->setFrameShape(QFrame::NoFrame);
    connect(m_page, &QTextBrowser::anchorClicked, this, &StudyWindow::followLink);

    m_findBar = new QWidget(this);
    auto* findLayout = new QHBoxLayout(m_findBar);
    findLayout->setContentsMargins(6, 2, 6, 4);
    m_findField = new QLineEdit(m_findBar);
    m_findField->setObjectName(u"findField"_s);
    m_findField->setAccessibleName(u"查找"_s);
    m_findStatus = new QLabel(m_findBar);
    findLayout->addWidget(new QLabel(studyLabels(false).find, m_findBar));
    findLayout->addWidget(m_findField, 1);
    findLayout->addWidget(m_findStatus);
    m_findBar->hide();
    // Each keystroke finds from where the last match began; Enter finds the
    // next, Shift+Enter the one before.
    connect(m_findField, &QLineEdit::textEdited, this, [this](const QString& text) {
        QTextCursor cursor = m_page->textCursor();
        cursor.setPosition(cursor.selectionStart());
        m_page->setTextCursor(cursor);
        findText(text);
    });
    connect(m_findField, &QLineEdit::returnPressed, this, [this] {
        findText(m_findField->text(), QApplication::keyboardModifiers() & Qt::ShiftModifier);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_page, 1);
    layout->addWidget(m_findBar);

    createActions();
    ui::nameExtensionButton(*m_toolBar);
    // The page takes the keys: Tab walks its links, Enter follows one.
    m_page->setFocus();
    connect(&m_settings, &settings::UserSettings::changed, this, &StudyWindow::settingsChanged);
}

StudyWindow::~StudyWindow() = default;

void StudyWindow::createActions()
{
    // Object name, text in either script, shortcuts, what it does.
    struct Entry
    {
        const char16_t* name;
        const char16_t* simplified;
        const char16_t* traditional;
        QList<QKeySequence> shortcuts;
        std::function<void()> handler;
    };
    const Entry entries[] = {
        {u"back", u"后退", u"後退", {QKeySequence(Qt::ALT | Qt::Key_Left)}, [this] { goBack(); }},
        {u"forward",
         u"前进",
         u"前進",
         {QKeySequence(Qt::ALT | Qt::Key_Right)},
         [this] { goForward(); }},
        {u"openInWindows",
         u"在卦窗中打开",
         u"在卦窗中打開",
         {QKeySequence(Qt::CTRL | Qt::Key_O)},
         [this] {
             if (!currentCode().empty())
                 emit openInWindowsRequested(currentCode());
         }},
        {u"traditional",
         u"繁體/简体",
         u"繁體/简体",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)},
         [this] { m_settings.setTraditionalScript(m_traditional->isChecked()); }},
        {u"english",
         u"English (Legge)",
         u"English (Legge)",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
         [this] { m_settings.setEnglishShown(m_english->isChecked()); }},
        {u"zoomIn",
         u"放大",
         u"放大",
         {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         [this] { zoomIn(); }},
        {u"zoomOut", u"缩小", u"縮小", {QKeySequence::ZoomOut}, [this] { zoomOut(); }},
        {u"zoomReset",
         u"原始大小",
         u"原始大小",
         {QKeySequence(Qt::CTRL | Qt::Key_0)},
         [this] { resetZoom(); }},
        {u"copy", u"复制", u"複製", {QKeySequence::Copy}, [this] { copy(); }},
        {u"find", u"查找…", u"查找…", {QKeySequence::Find}, [this] { showFindBar(); }},
        {u"print", u"打印…", u"打印…", {QKeySequence::Print}, [this] { showPrintDialog(); }},
        {u"exportPdf",
         u"导出 PDF…",
         u"導出 PDF…",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         [this] { showPdfDialog(); }},
        {u"close", u"关闭", u"關閉", {}, [this] { close(); }},
    };
    for (const Entry& e : entries) {
        QAction* entry =
            ui::addWindowAction(*this, QString::fromUtf16(e.simplified), QKeySequence(), e.handler);
        entry->setObjectName(QString::fromUtf16(e.name));
        entry->setShortcuts(e.shortcuts);
        // Its text in either script, for render().
        entry->setData(
            QStringList{QString::fromUtf16(e.simplified), QString::fromUtf16(e.traditional)});
    }
    m_back = action(u"back"_s);
    m_forward = action(u"forward"_s);
    m_traditional = action(u"traditional"_s);
    m_english = action(u"english"_s);
    m_traditional->setCheckable(true);
    m_english->setCheckable(true);
    for (const char16_t* name :
         {u"back", u"forward", u"openInWindows", u"", u"traditional", u"english", u"", u"zoomOut",
          u"zoomIn", u"", u"find", u"print", u"exportPdf"}) {
        if (QAction* entry = action(QString::fromUtf16(name)))
            m_toolBar->addAction(entry);
        else
            m_toolBar->addSeparator();
    }
}

QAction* StudyWindow::action(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (QAction* entry : actions()) {
        if (entry->objectName() == name)
            return entry;
    }
    return nullptr;
}

void StudyWindow::showHexagram(const model::HexagramCode& code)
{
    m_history.visit(code);
    render();
}

void StudyWindow::goBack()
{
    if (!m_history.canGoBack())
        return;
    m_history.back();
    render();
}

void StudyWindow::goForward()
{
    if (!m_history.canGoForward())
        return;
    m_history.forward();
    render();
}

void StudyWindow::followLink(const QUrl& url)
{
    const model::HexagramCode target(url.path().toStdString());
    if (!target.isWellFormed())
        return;
    if (url.scheme() == kStudyScheme)
        showHexagram(target);
    else if (url.scheme() == kOpenScheme)
        emit openInWindowsRequested(target);
}

void StudyWindow::settingsChanged()
{
    const StudyOptions now{m_settings.traditionalScript(), m_settings.englishShown(),
                           m_settings.studyZoom()};
    if (now.traditional != m_shown.traditional || now.english != m_shown.english ||
        now.zoomPercent != m_shown.zoomPercent)
        render();
}

void StudyWindow::render()
{
    const model::HexagramCode& code = m_history.current();
    const StudyOptions options{m_settings.traditionalScript(), m_settings.englishShown(),
                               m_settings.studyZoom()};
    QScrollBar* bar = m_page->verticalScrollBar();
    // The same hexagram in another script, language or size keeps its place.
    const double place =
        code == m_shownCode && bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 0.0;
    if (!code.empty()) {
        const StudyPage page = buildStudyPage(m_library, m_database, code, options);
        QTextDocument* document = m_page->document();
        document->setDefaultFont(ui::songFont(16 * options.zoomPercent / 100));
        // The palette's colours: a dark desktop gets a dark page that reads.
        const QPalette& colours = m_page->palette();
        document->setDefaultStyleSheet(studyStyleSheet(
            options.zoomPercent, {colours.color(QPalette::Text), colours.color(QPalette::Base),
                                  colours.color(QPalette::Link)}));
        m_page->setHtml(page.html);
        setWindowTitle(page.title);
        document->size(); // lays the page out, so that the scroll bar knows its range
        bar->setValue(qRound(place * bar->maximum()));
    }
    m_shown = options;
    m_shownCode = code;

    for (QAction* entry : actions()) {
        const QStringList texts = entry->data().toStringList();
        if (texts.size() == 2)
            entry->setText(texts[options.traditional ? 1 : 0]);
    }
    m_back->setEnabled(m_history.canGoBack());
    m_forward->setEnabled(m_history.canGoForward());
    m_traditional->setChecked(options.traditional);
    m_english->setChecked(options.english);
}

void StudyWindow::setZoom(int percent)
{
    m_settings.setStudyZoom(percent);
}

void StudyWindow::zoomIn()
{
    setZoom(m_settings.studyZoom() + kZoomStep);
}

void StudyWindow::zoomOut()
{
    setZoom(m_settings.studyZoom() - kZoomStep);
}

void StudyWindow::resetZoom()
{
    setZoom(100);
}

void StudyWindow::copy()
{
    if (m_page->textCursor().hasSelection()) {
        m_page->copy();
        return;
    }
    QString text = m_page->toPlainText();
    text.remove(QChar::ObjectReplacementCharacter); // the line pictures
    QApplication::clipboard()->setText(text);
}

bool StudyWindow::findText(const QString& text, bool backward)
{
    if (text.isEmpty()) {
        m_findStatus->clear();
        return false;
    }
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = m_page->find(text, flags);
    if (!found) {
        QTextCursor cursor(m_page->document());
        cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        m_page->setTextCursor(cursor);
        found = m_page->find(text, flags);
    }
    const StudyLabels& labels = studyLabels(m_shown.traditional);
    bool latin = false;
    for (QChar c : text)
        latin = latin || (c.isLetter() && c.unicode() < 0x250);
    m_findStatus->setText(found                       ? QString()
                          : latin && !m_shown.english ? labels.notFoundEnglishHidden
                                                      : labels.notFound);
    return found;
}

void StudyWindow::showFindBar()
{
    m_findBar->show();
    m_findField->setFocus();
    m_findField->selectAll();
}

std::unique_ptr<QTextDocument> StudyWindow::printedPage() const
{
    // Paper at its own size: not zoomed, and without the links of the screen.
    const StudyOptions options{m_shown.traditional, m_shown.english, 100, true};
    const StudyPage page = buildStudyPage(m_library, m_database, currentCode(), options);
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(ui::songFont(16));
    document->setDefaultStyleSheet(studyStyleSheet(100));
    document->setHtml(page.html);
    return document;
}

QString StudyWindow::printedName() const
{
    return buildStudyPage(m_library, m_database, currentCode(), m_shown).fileName;
}

bool StudyWindow::printPage(QPrinter& printer)
{
    if (printDocument(*printedPage(), printer))
        return true;
    const StudyLabels& labels = studyLabels(m_shown.traditional);
    ui::MessageBoxes::current().warning(labels.printTitle, labels.printFailed);
    return false;
}

bool StudyWindow::exportPdf(const QString& fileName)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setDocName(printedName());
    if (printDocument(*printedPage(), printer))
        return true;
    const StudyLabels& labels = studyLabels(m_shown.traditional);
    ui::MessageBoxes::current().warning(labels.pdfTitle,
                                        labels.pdfFailed.arg(QDir::toNativeSeparators(fileName)));
    return false;
}

void StudyWindow::showPrintDialog()
{
    // At the screen's resolution the page's pixel sizes print as they show.
    QPrinter printer(QPrinter::ScreenResolution);
    // The print dialog makes the name of a file to print into from it.
    printer.setDocName(printedName());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printPage(printer);
}

void StudyWindow::showPdfDialog()
{
    const StudyLabels& labels = studyLabels(m_shown.traditional);
    const QString suggested = QDir::home().filePath(printedName() + u".pdf"_s);
    QString fileName =
        QFileDialog::getSaveFileName(this, labels.pdfTitle, suggested, labels.pdfFilter);
    if (fileName.isEmpty())
        return;
    if (!fileName.endsWith(u".pdf"_s, Qt::CaseInsensitive))
        fileName += u".pdf"_s;
    exportPdf(fileName);
}

void StudyWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !m_history.current().empty())
        render();
}

void StudyWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_findBar->isVisible()) {
        m_findBar->hide();
        m_page->setFocus();
        return;
    }
    if (!ui::closeOnEscape(*this, *event))
        QWidget::keyPressEvent(event);
}

} // namespace lumora::study_window
