// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/MainWindow.h"

#include "lumora/BuildConfig.h"
#include "main_window/EngravedLabel.h"
#include "main_window/MainWindowAccessibility.h"
#include "program/FatalStop.h"
#include "search/HexagramFinder.h"
#include "ui/DesignFont.h"
#include "ui/ListBox.h"
#include "ui/MessageBoxes.h"
#include "ui/OuterSize.h"
#include "ui/PictureButton.h"
#include "ui/TextBox.h"
#include "ui/Translations.h"
#include "ui/WindowActions.h"
#include "updater/install/RunDirectory.h"

#include <QCloseEvent>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

#include <charconv>
#include <system_error>

namespace lumora::main_window {

namespace {

// A decimal reading of the code, as the list keeps it: 000111 becomes 111.
int itemValueOfCode(const model::HexagramCode& code)
{
    const std::string& text = code.text();
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}

template <typename Widget>
Widget* place(Widget* widget, const char* name, int x, int y, int width, int height)
{
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(x, y, width, height);
    return widget;
}

} // namespace

QString MainWindow::startPrompt()
{
    return tr("请输入卦名，例：\"乾\"或是\"乾卦\"");
}

MainWindow::MainWindow(std::filesystem::path runDir, database::HexagramDatabase& database,
                       banner::BannerFactory makeBanner, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_runDir(std::move(runDir)), m_makeBanner(std::move(makeBanner)), m_database(database)
{
    setObjectName(QStringLiteral("MainWindow"));
    // Without a window manager the client area is the whole window; with one,
    // fitFrameToOuterSize shrinks it by the frame once the frame is known.
    setFixedSize(kOuterSize);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setAutoFillBackground(true);
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - kOuterSize.width()) / 2,
             area.y() + (area.height() - kOuterSize.height()) / 2);
    }
    createControls();
    ui::followInterface(*this, [this] { showInterfaceTexts(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::showInterfaceTexts()
{
    setWindowTitle(tr(" Lumora工具"));
    透明标签1->setText(tr("Lumora工具"));
    按钮_确定->setText(tr("确定"));
    nameForAssistiveTools(*this);
    // The prompt, while the box still shows it, in the new language; the
    // list's names in the new script or language.
    const QString prompt = startPrompt();
    if (!m_shownPrompt.isEmpty() && prompt != m_shownPrompt && 编辑框1->text() == m_shownPrompt) {
        m_shownPrompt = prompt;
        编辑框1->writeText(prompt);
        编辑框1->setSelection(0, int(prompt.size()));
    } else if (列表框1->isVisible() && m_shownName) {
        const int chosen = 列表框1->selectedItemValue();
        runSearch();
        for (int i = 0; i < 列表框1->count(); ++i) {
            if (列表框1->item(i)->value() == chosen)
                列表框1->selectSilently(i);
        }
    }
}

void MainWindow::create()
{
    emit creating();
    prepareSearchBox();
    emit made();
}

void MainWindow::createControls()
{
    // The logo's picture is set before the window is first shown (setLogo).
    图片框1 = place(new ui::PictureButton(this), "图片框1", 55, 16, 90, 90);
    图片框1->setScaledContents(true);
    图片框1->setAutoFillBackground(true);
    QPalette face = 图片框1->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    图片框1->setPalette(face);
    connect(图片框1, &ui::PictureButton::pressed, this, &MainWindow::showAboutBox);

    透明标签1 = place(new EngravedLabel(QString(), this), "透明标签1", 160, 32, 264, 40);
    透明标签1->setFont(ui::songFont(24, QFont::Bold));
    透明标签1->setAlignment(Qt::AlignCenter);
    QPalette red = 透明标签1->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    透明标签1->setPalette(red);

    // The box keeps its designed height: with the fallback fonts the grown
    // height would overlap the list below it. It lays nothing out before it
    // is shown, so the default face is never loaded for its empty line.
    编辑框1 = place(new ui::TextBox(this), "编辑框1", 37, 111, 341, 20);
    编辑框1->setFont(ui::songFont(14, QFont::Normal));
    编辑框1->setStyleSheet(
        QStringLiteral("lumora--ui--TextBox { border: 1px solid #7a7a7a; padding: 0px; "
                       "background: #ffffff; color: #000000; }"));
    connect(编辑框1, &ui::TextBox::textChangedEvent, this, &MainWindow::runSearch);
    connect(编辑框1, &ui::TextBox::leftButtonPressed, this,
            [this] { 编辑框1->writeText(QString()); });

    按钮_确定 = place(new QPushButton(this), "按钮_确定", 395, 108, 50, 24);
    按钮_确定->setAutoDefault(false);
    按钮_确定->setDefault(false);
    connect(按钮_确定, &QPushButton::clicked, this, &MainWindow::openChosenHexagramRequested);

    列表框1 = place(new ui::ListBox(this), "列表框1", 37, 131, 341, 90);
    列表框1->setFont(ui::songFont(14, QFont::Normal));
    列表框1->setFrameStyle(QFrame::Box | QFrame::Plain);
    列表框1->setLineWidth(1);
    列表框1->setExtraItemHeight(1);
    列表框1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    列表框1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette listColours = 列表框1->palette();
    listColours.setColor(QPalette::Base, Qt::white);
    listColours.setColor(QPalette::Text, Qt::black);
    listColours.setColor(QPalette::WindowText, Qt::black);
    列表框1->setPalette(listColours);
    connect(列表框1, &ui::ListBox::itemSelectedByUser, this,
            &MainWindow::copySelectedItemToSearchBox);
    connect(列表框1, &ui::ListBox::itemDoubleClickedByUser, this,
            &MainWindow::openChosenHexagramRequested);

    // A white one-pixel outline around a white fill: the banner view goes inside
    // and is clipped by it.
    外形框1 = place(new QFrame(this), "外形框1", 7, 244, 460, 80);
    外形框1->setFrameStyle(QFrame::Box | QFrame::Plain);
    外形框1->setLineWidth(1);
    QPalette white = 外形框1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    white.setColor(QPalette::Window, Qt::white);
    外形框1->setPalette(white);
    外形框1->setAutoFillBackground(true);
    if (m_makeBanner)
        m_banner = m_makeBanner(外形框1);
}

void MainWindow::prepareSearchBox()
{
    列表框1->hide();
    m_shownPrompt = startPrompt();
    // Written without its search, which runFirstSearch() runs.
    编辑框1->writeTextSilently(m_shownPrompt);
    编辑框1->setFocus();
    编辑框1->setSelection(0, int(编辑框1->text().size()));
}

void MainWindow::runFirstSearch()
{
    if (!m_searched)
        runSearch();
}

QImage MainWindow::decodeLogo()
{
    return QImage(QStringLiteral(":/logo.jpg"));
}

void MainWindow::setLogo(const QImage& logo)
{
    图片框1->setPixmap(QPixmap::fromImage(logo));
}

int MainWindow::selectedItemValue() const
{
    return 列表框1->selectedItemValue();
}

void MainWindow::runSearch()
{
    m_searched = true;
    QString text = 编辑框1->text();
    列表框1->setVisible(!text.isEmpty() && text != startPrompt());
    if (text != m_shownPrompt)
        m_shownPrompt.clear();

    // Opened anew only when the file is no longer the one open: a file that
    // went away or changed is seen at this keystroke all the same.
    if (!m_database.refresh(update::RunDirectory(m_runDir).database().string())) {
        列表框1->removeAllItems();
        ui::MessageBoxes::current().warning(tr("警告"), tr("数据库连接失败，请检查！"));
        return;
    }

    const std::string typed = text.toStdString();
    const qsizetype gua = text.indexOf(QStringLiteral("卦"));
    if (gua >= 0)
        text.remove(gua, 1);

    const auto shown = [this](const model::HexagramCode& code, const std::string& name) {
        const QString fromDatabase = QString::fromStdString(name);
        return m_shownName ? m_shownName(code, fromDatabase) : fromDatabase;
    };
    std::vector<ui::ListBoxItem> items;
    try {
        for (const auto& row : m_database.searchHexagrams(text.toStdString()))
            items.emplace_back(shown(row.code, row.name), itemValueOfCode(row.code));
    } catch (const database::DataTypeError& error) {
        列表框1->removeAllItems();
        program::stopProgram(QString::fromUtf8(error.what()));
        return;
    }
    // What the names answer stays as it is; only a text they leave unanswered
    // is read another way.
    if (items.empty() && m_finder != nullptr) {
        for (const search::HexagramNames* found : m_finder->find(typed))
            items.emplace_back(shown(found->code, found->name), itemValueOfCode(found->code));
    }
    // One refill instead of one insertion per row.
    列表框1->replaceItems(std::move(items));
    if (列表框1->count() > 0)
        列表框1->selectSilently(0);
}

void MainWindow::copySelectedItemToSearchBox(int index)
{
    const ui::ListBoxItem* item = 列表框1->item(index);
    编辑框1->writeText(item ? item->text() : QString());
}

void MainWindow::showAboutBox()
{
    QString text = m_aboutText;
    if (text.isEmpty())
        text = QString::fromUtf8(ui::interfaceChoices().english() ? config::kAboutTextEnglish
                                                                  : config::kAboutText);
    if (m_aboutNotes) {
        if (const QString notes = m_aboutNotes(); !notes.isEmpty())
            text += u"\n\n"_s + notes;
    }
    ui::MessageBoxes::current().information(tr("关于："), text);
}

void MainWindow::setAboutText(const QString& text)
{
    m_aboutText = text;
}

void MainWindow::setAboutNotes(std::function<QString()> notes)
{
    m_aboutNotes = std::move(notes);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter in the search box or the list does what 确定 does; both pass the
    // key on to the window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (编辑框1->hasFocus() || 列表框1->hasFocus())) {
        emit openChosenHexagramRequested();
        return;
    }
    if (!ui::closeOnEscape(*this, *event))
        QWidget::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (m_closed)
        return;
    m_closed = true;
    m_database.close();
    std::error_code ignored; // a missing or undeletable leftover file changes nothing
    std::filesystem::remove(update::RunDirectory(m_runDir).leftover(), ignored);
    emit closed();
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Polish && 图片框1->pixmap().isNull())
        setLogo(decodeLogo());
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Move:
        fitFrameToOuterSize();
        break;
    case QEvent::Show:
    case QEvent::Paint:
    case QEvent::ActivationChange:
        // A window manager frames the window after mapping, and may do so
        // without moving its client area: look again once that is done.
        if (windowHandle() && windowHandle()->frameMargins() != m_fittedMargins)
            QTimer::singleShot(0, this, &MainWindow::fitFrameToOuterSize);
        break;
    default:
        break;
    }
    return handled;
}

void MainWindow::fitFrameToOuterSize()
{
    if (!isVisible() || !windowHandle())
        return;
    m_fittedMargins = windowHandle()->frameMargins();
    ui::fitToOuterSize(*this, kOuterSize);
}

} // namespace lumora::main_window
