// SPDX-License-Identifier: GPL-3.0-or-later
#include "study_window/StudyWindow.h"

#include "journal/ExportFile.h"

#include "settings/UserSettings.h"
#include "study_window/BookPage.h"
#include "study_window/DocumentPrinting.h"
#include "study_window/PageColours.h"
#include "study_window/PageHtml.h"
#include "study_window/StudyBrowser.h"
#include "study_window/StudyLabels.h"
#include "ui/DesignFont.h"
#include "ui/InnerButtons.h"
#include "ui/MessageBoxes.h"
#include "ui/Translations.h"
#include "ui/WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace lumora::study_window {

namespace {

constexpr int kZoomStep = 10;

// Where the anchor of that name begins in the document; -1 where it has none.
int anchorPosition(const QTextDocument& document, const QString& name)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            if (fragment.charFormat().anchorNames().contains(name))
                return fragment.position();
        }
    }
    return -1;
}

} // namespace

StudyWindow::StudyWindow(const database::HexagramLibrary& library,
                         database::HexagramDatabase& database, settings::UserSettings& settings,
                         QWidget* parent)
    : QWidget(parent, Qt::Window), m_library(library), m_database(database), m_settings(settings)
{
    setObjectName(u"StudyWindow"_s);
    // The books and the notes need the design font's second face.
    ui::loadClassicFonts();
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 900);

    m_toolBar = new QToolBar(this);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_page = new StudyBrowser(this);
    m_page->setObjectName(u"page"_s);
    m_page->setFrameShape(QFrame::NoFrame);
    connect(m_page, &QTextBrowser::anchorClicked, this, &StudyWindow::followLink);

    m_findBar = new QWidget(this);
    auto* findLayout = new QHBoxLayout(m_findBar);
    findLayout->setContentsMargins(6, 2, 6, 4);
    m_findField = new QLineEdit(m_findBar);
    m_findField->setObjectName(u"findField"_s);
    m_findStatus = new QLabel(m_findBar);
    m_findLabel = new QLabel(m_findBar);
    findLayout->addWidget(m_findLabel);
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
    // The interface's language shows the page and the entries anew.
    ui::followInterface(*this, [this] { render(); });
}

StudyWindow::~StudyWindow() = default;

void StudyWindow::createActions()
{
    // Object name, text in either script, shortcuts, what it does.
    struct Entry
    {
        const char16_t* name;
        const char* simplified; // the source of its English
        const char16_t* traditional;
        QList<QKeySequence> shortcuts;
        std::function<void()> handler;
    };
    const Entry entries[] = {
        {u"back",
         QT_TRANSLATE_NOOP("StudyWindow", "后退"),
         u"後退",
         {QKeySequence(Qt::ALT | Qt::Key_Left)},
         [this] { goBack(); }},
        {u"forward",
         QT_TRANSLATE_NOOP("StudyWindow", "前进"),
         u"前進",
         {QKeySequence(Qt::ALT | Qt::Key_Right)},
         [this] { goForward(); }},
        {u"openInWindows",
         QT_TRANSLATE_NOOP("StudyWindow", "在卦窗中打开"),
         u"在卦窗中打開",
         {QKeySequence(Qt::CTRL | Qt::Key_O)},
         [this] {
             if (!currentCode().empty())
                 emit openInWindowsRequested(currentCode());
         }},
        {u"traditional",
         QT_TRANSLATE_NOOP("StudyWindow", "繁體/简体"),
         u"繁體/简体",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)},
         [this] { m_settings.setTraditionalScript(m_traditional->isChecked()); }},
        {u"english",
         QT_TRANSLATE_NOOP("StudyWindow", "English (Legge)"),
         u"English (Legge)",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
         [this] { m_settings.setEnglishShown(m_english->isChecked()); }},
        {u"zoomIn",
         QT_TRANSLATE_NOOP("StudyWindow", "放大"),
         u"放大",
         {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         [this] { zoomIn(); }},
        {u"zoomOut",
         QT_TRANSLATE_NOOP("StudyWindow", "缩小"),
         u"縮小",
         {QKeySequence::ZoomOut},
         [this] { zoomOut(); }},
        {u"zoomReset",
         QT_TRANSLATE_NOOP("StudyWindow", "原始大小"),
         u"原始大小",
         {QKeySequence(Qt::CTRL | Qt::Key_0)},
         [this] { resetZoom(); }},
        {u"copy",
         QT_TRANSLATE_NOOP("StudyWindow", "复制"),
         u"複製",
         {QKeySequence::Copy},
         [this] { copy(); }},
        {u"find",
         QT_TRANSLATE_NOOP("StudyWindow", "查找…"),
         u"查找…",
         {QKeySequence::Find},
         [this] { showFindBar(); }},
        {u"print",
         QT_TRANSLATE_NOOP("StudyWindow", "打印…"),
         u"打印…",
         {QKeySequence::Print},
         [this] { showPrintDialog(); }},
        {u"exportPdf",
         QT_TRANSLATE_NOOP("StudyWindow", "导出 PDF…"),
         u"導出 PDF…",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         [this] { showPdfDialog(); }},
        {u"close", QT_TRANSLATE_NOOP("StudyWindow", "关闭"), u"關閉", {}, [this] { close(); }},
    };
    for (const Entry& e : entries) {
        QAction* entry =
            ui::addWindowAction(*this, QString::fromUtf8(e.simplified), QKeySequence(), e.handler);
        entry->setObjectName(QString::fromUtf16(e.name));
        entry->setShortcuts(e.shortcuts);
        // Its text in either script and its source, for render().
        entry->setData(
            QStringList{QString::fromUtf8(e.simplified), QString::fromUtf16(e.traditional)});
    }
    m_back = action(u"back"_s);
    m_forward = action(u"forward"_s);
    m_traditional = action(u"traditional"_s);
    m_english = action(u"english"_s);
    m_traditional->setCheckable(true);
    m_english->setCheckable(true);

    // The commentaries, each its own switch, and the books of the wings, in
    // the interface's language and script.
    m_wangBi = ui::addWindowAction(*this, QString(), QKeySequence(), [this] {
        m_settings.setWangBiNotesShown(m_wangBi->isChecked());
    });
    m_wangBi->setObjectName(u"wangBi"_s);
    m_wangBi->setCheckable(true);
    m_zhuXi = ui::addWindowAction(*this, QString(), QKeySequence(),
                                  [this] { m_settings.setZhuXiNotesShown(m_zhuXi->isChecked()); });
    m_zhuXi->setObjectName(u"zhuXi"_s);
    m_zhuXi->setCheckable(true);
    QAction* books = ui::addWindowAction(*this, QString(), QKeySequence(Qt::CTRL | Qt::Key_B),
                                         [this] { showBook(0); });
    books->setObjectName(u"books"_s);
    ui::followInterface(*this, [this, books] {
        m_wangBi->setText(tr("王弼注"));
        m_wangBi->setIconText(tr("王注")); // the tool bar's short name
        m_zhuXi->setText(tr("朱熹本义"));
        m_zhuXi->setIconText(tr("本义"));
        books->setText(tr("十翼"));
        books->setToolTip(tr("系辞、说卦、序卦、杂卦"));
    });

    for (const char16_t* name :
         {u"back", u"forward", u"openInWindows", u"books", u"", u"traditional", u"english",
          u"wangBi", u"zhuXi", u"", u"zoomOut", u"zoomIn", u"", u"find", u"print", u"exportPdf"}) {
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
    showPlace(StudyPlace::ofHexagram(code));
}

void StudyWindow::showBook(int book, const QString& anchor)
{
    showPlace(StudyPlace::ofBook(book, anchor));
}

void StudyWindow::showPlace(const StudyPlace& place)
{
    m_history.visit(place);
    m_toPlace = true;
    const StudyMark& mark = place.mark;
    if (mark.text == StudyMark::Text::Note) {
        // Shown only with its commentary: the switch's change renders the page.
        const bool wangBi = mark.commentator == database::Commentator::WangBi;
        if (wangBi && !m_settings.wangBiNotesShown())
            return m_settings.setWangBiNotesShown(true);
        if (!wangBi && !m_settings.zhuXiNotesShown())
            return m_settings.setZhuXiNotesShown(true);
    }
    render();
}

void StudyWindow::goBack()
{
    if (!m_history.canGoBack())
        return;
    m_history.back();
    m_toPlace = true;
    render();
}

void StudyWindow::goForward()
{
    if (!m_history.canGoForward())
        return;
    m_history.forward();
    m_toPlace = true;
    render();
}

void StudyWindow::followLink(const QUrl& url)
{
    if (url.scheme().isEmpty() && !url.fragment().isEmpty()) {
        // A place on this page: the chapters of a book.
        StudyPlace place = currentPlace();
        place.anchor = url.fragment();
        place.mark = {};
        m_history.visit(place);
        scrollToPlace(place);
        return;
    }
    if (url.scheme() == kBookScheme) {
        bool number = false;
        const int book = url.path().toInt(&number);
        if (number && book >= 0 && book <= database::kWingBooks)
            showBook(book, url.fragment());
        return;
    }
    const model::HexagramCode target(url.path().toStdString());
    if (!target.isWellFormed())
        return;
    if (url.scheme() == kStudyScheme) {
        StudyPlace place = StudyPlace::ofHexagram(target);
        place.anchor = url.fragment();
        showPlace(place);
    } else if (url.scheme() == kOpenScheme) {
        emit openInWindowsRequested(target);
    }
}

StudyOptions StudyWindow::currentOptions() const
{
    return {.traditional = m_settings.traditionalScript(),
            // The English interface always has Legge's English under the texts.
            .english = m_settings.englishShown() || ui::interfaceChoices().english(),
            .zoomPercent = m_settings.studyZoom(),
            .wangBi = m_settings.wangBiNotesShown(),
            .zhuXi = m_settings.zhuXiNotesShown()};
}

void StudyWindow::settingsChanged()
{
    const StudyOptions now = currentOptions();
    if (m_toPlace || now.traditional != m_shown.traditional || now.english != m_shown.english ||
        now.zoomPercent != m_shown.zoomPercent || now.wangBi != m_shown.wangBi ||
        now.zhuXi != m_shown.zhuXi)
        render();
}

void StudyWindow::render()
{
    const StudyPlace& place = m_history.current();
    const StudyOptions options = currentOptions();
    QScrollBar* bar = m_page->verticalScrollBar();
    const bool toPlace = std::exchange(m_toPlace, false) || !place.samePage(m_shownPlace);
    // The same page in another script, language or size keeps its place: its
    // share of the whole page, laid out to its end.
    if (!toPlace)
        m_page->document()->size();
    const double fraction =
        !toPlace && bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 0.0;
    if (!place.empty()) {
        const StudyPage page = buildPage(place, options);
        // The page is made in a document of its own, then shown in place of
        // the last: the last is neither laid out again in the new font nor
        // emptied in view (which hides the scroll bar and shows it again, each
        // time laying out anew at another width), and the view lays the new
        // page out once, at its width, from the top as far as it shows it; the
        // rest follows in the background. Until the view gives it its width
        // the document has an empty page, on which nothing is laid out. The
        // browser is its parent and draws its pictures.
        auto* document = new QTextDocument(m_page);
        document->setPageSize(QSizeF(0, 0));
        document->setUndoRedoEnabled(false);
        document->setDefaultFont(ui::songFont(16 * options.zoomPercent / 100));
        // The palette's colours: a dark desktop gets a dark page that reads.
        const QPalette& palette = m_page->palette();
        const StudyColours colours{palette.color(QPalette::Text), palette.color(QPalette::Base),
                                   palette.color(QPalette::Link)};
        document->setDefaultStyleSheet(studyStyleSheet(options.zoomPercent, colours) +
                                       classicStyleSheet(options.zoomPercent, colours));
        document->setHtml(page.html);
        m_page->showDocument(document);
        setWindowTitle(page.title);
        if (toPlace && place.anchor.isEmpty() && place.mark.empty()) {
            scrollToPlace(place); // the top
        } else {
            // A place further down, or the same share of the page in another
            // script or size: the whole page laid out gives the scroll bar its
            // range.
            document->size();
            if (toPlace)
                scrollToPlace(place);
            else
                bar->setValue(qRound(fraction * bar->maximum()));
        }
    }
    m_shown = options;
    m_shownPlace = place;

    const bool english = ui::interfaceChoices().english();
    for (QAction* entry : actions()) {
        const QStringList texts = entry->data().toStringList();
        if (texts.size() != 2)
            continue;
        entry->setText(
            english ? QCoreApplication::translate("StudyWindow", texts[0].toUtf8().constData())
                    : texts[options.traditional ? 1 : 0]);
    }
    const StudyLabels& labels = studyLabels(options.traditional);
    m_page->setAccessibleName(labels.windowTitle);
    m_findField->setAccessibleName(labels.find.chopped(labels.find.endsWith(u'：') ? 1 : 0));
    m_findLabel->setText(labels.find);
    m_back->setEnabled(m_history.canGoBack());
    m_forward->setEnabled(m_history.canGoForward());
    m_traditional->setChecked(options.traditional);
    m_english->setChecked(options.english);
    // The English interface always shows Legge's English.
    m_english->setEnabled(!english);
    m_wangBi->setChecked(options.wangBi);
    m_zhuXi->setChecked(options.zhuXi);
}

void StudyWindow::scrollToPlace(const StudyPlace& place)
{
    const QString anchor = !place.mark.empty() ? kMarkAnchor : place.anchor;
    const int at = anchor.isEmpty() ? -1 : anchorPosition(*m_page->document(), anchor);
    QTextCursor cursor(m_page->document());
    if (at < 0) {
        m_page->setTextCursor(cursor);
        m_page->verticalScrollBar()->setValue(0);
        return;
    }
    // Find and Tab go on from there.
    cursor.setPosition(at);
    m_page->setTextCursor(cursor);
    // The anchor at the top; a hit with a little of what comes before it.
    QScrollBar* bar = m_page->verticalScrollBar();
    const int top = bar->value() + m_page->cursorRect().top();
    bar->setValue(top - (place.mark.empty() ? 0 : m_page->viewport()->height() / 5));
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
    // Paper at its own size: not zoomed, without the links of the screen and
    // without a hit's mark.
    StudyOptions options = m_shown;
    options.zoomPercent = 100;
    options.printed = true;
    StudyPlace paper = currentPlace();
    paper.mark = {};
    const StudyPage page = buildPage(paper, options);
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(ui::songFont(16));
    document->setDefaultStyleSheet(studyStyleSheet(100) + classicStyleSheet(100));
    document->setHtml(page.html);
    return document;
}

QString StudyWindow::printedName() const
{
    return buildPage(currentPlace(), m_shown).fileName;
}

StudyPage StudyWindow::buildPage(const StudyPlace& place, const StudyOptions& options) const
{
    return place.isBook() ? buildBookPage(m_library, place.book, options, place.mark)
                          : buildStudyPage(m_library, m_database, place.code, options, place.mark);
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
    const StudyLabels& labels = studyLabels(m_shown.traditional);
    // Written as the journal's exports are: printed into a part beside the
    // name and renamed into place, never onto a FIFO (where the printer would
    // wait for a reader), a device or a read-only file, never half.
    Result<journal::ReplacedFile> replaced = journal::ReplacedFile::begin(fileName.toStdString());
    const QString shownName = QDir::toNativeSeparators(fileName);
    if (!replaced) {
        ui::MessageBoxes::current().warning(labels.pdfTitle,
                                            labels.pdfFailed.arg(shownName) + u'\n' +
                                                QString::fromStdString(replaced.error()));
        return false;
    }
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(replaced->part().string()));
    printer.setDocName(printedName());
    if (printDocument(*printedPage(), printer)) {
        const Result<void> committed = replaced->commit();
        if (committed)
            return true;
        ui::MessageBoxes::current().warning(labels.pdfTitle,
                                            labels.pdfFailed.arg(shownName) + u'\n' +
                                                QString::fromStdString(committed.error()));
        return false;
    }
    ui::MessageBoxes::current().warning(labels.pdfTitle, labels.pdfFailed.arg(shownName));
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
