/*
 * Shows a help file's topics one at a time beside a clickable list of them, with Back and Forward
 * as in a web browser. A topic picked in the list or named to open goes through showTopic, which
 * records it in history_ and then calls display; goBack and goForward only move historyPos_ and
 * call display themselves. Topics and messages alike reach the text view through setPage, which
 * keeps the HTML so that a palette change can render it again. When the code itself changes the
 * list it blocks the list's signals, so that showTopic is not called back.
 */
#include "helpwindow.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "focusring.h"
#include "languages.h"

namespace help {

namespace {

constexpr int WindowWidth = 820;
constexpr int WindowHeight = 600;
constexpr int ContentsWidth = 230;
constexpr int ContentsMinWidth = 150;
constexpr int ContentsItemSpacing = 2;
constexpr int TextWidth = WindowWidth - ContentsWidth;
// The most of the screen's free area the window takes at first, leaving room for its frame.
constexpr qreal MostOfScreen = 0.9;
constexpr int PanelMargin = 6;
constexpr int PanelSpacing = 4;
constexpr int DocumentMargin = 16;
constexpr qreal TextPointSize = 10.5;
constexpr int ShownArgumentLength = 40;

// Each list item carries its topic's number under this role, so neither its row nor its title is
// needed to find the topic.
constexpr int TopicIdRole = Qt::UserRole;

//: The help viewer's caption after a topic's title.
QString titleSuffix() { return HelpWindow::tr(" - Help"); }
//: The help viewer's caption when it shows no topic.
QString plainTitle() { return HelpWindow::tr("Help"); }

// Colours of the topic pages' headings and messages, on a light page and on a dark one; the
// text itself and the page are the palette's.
constexpr auto HeadingColour = "#1d4f91";
constexpr auto MessageColour = "#9b1c1c";
constexpr auto HeadingColourOnDark = "#9cc3ff";
constexpr auto MessageColourOnDark = "#ff9c9c";
// Lightness runs from 0 to 255: a page colour of 127 counts as dark, one of 128 as light.
constexpr int DarkBelowLightness = 128;

QString pageStyleSheet(const QPalette& palette)
{
    const bool dark = palette.color(QPalette::Base).lightness() < DarkBelowLightness;
    // The colours replace %1 to %3, %2 in both heading rules. The % in "120%;" stays as it is
    // because no digit follows it.
    return QStringLiteral(
               "body { color: %1; }"
               "h1 { color: %2; font-size: x-large; margin-bottom: 10px; }"
               "h2 { color: %2; font-size: large; margin-top: 14px; margin-bottom: 4px; }"
               "p { margin-top: 0px; margin-bottom: 8px; line-height: 120%; }"
               "ul { margin-top: 0px; margin-bottom: 8px; }"
               "li { margin-bottom: 3px; line-height: 120%; }"
               "p.message { color: %3; font-weight: bold; }")
        .arg(palette.color(QPalette::Text).name(),
             QLatin1String(dark ? HeadingColourOnDark : HeadingColour),
             QLatin1String(dark ? MessageColourOnDark : MessageColour));
}

// A command-line argument as it may appear in a message: not endlessly long.
QString shownArgument(const QString& argument)
{
    // An argument of 40 characters is shown whole; one of 41 becomes its first 40 and an ellipsis.
    if (argument.size() <= ShownArgumentLength) return argument;
    return argument.left(ShownArgumentLength) + QChar(0x2026);
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(plainTitle());
    // The designed size, or less on a small screen or at a large scale.
    QSize size(WindowWidth, WindowHeight);
    // Width and height are limited separately: a free area of 1280 x 640 allows 1152 x 576, so the
    // window becomes 820 x 576. Without a screen the designed size stands.
    if (const QScreen* shownOn = screen())
        size =
            size.boundedTo((QSizeF(shownOn->availableGeometry().size()) * MostOfScreen).toSize());
    resize(size);

    auto* toolBar = addToolBar(tr("Navigation"));
    toolBar->setObjectName(QStringLiteral("navigation"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    backAction_ = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"), this,
                                     &HelpWindow::goBack);
    backAction_->setShortcut(QKeySequence::Back);
    forwardAction_ = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                                        tr("Forward"), this, &HelpWindow::goForward);
    forwardAction_->setShortcut(QKeySequence::Forward);

    auto* closeAction = new QAction(tr("Close"), this);
    closeAction->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence::Close});
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    // The action is on no toolbar or menu, so its shortcuts work only because the window itself
    // holds it.
    addAction(closeAction);

    contentsPanel_ = new QWidget;
    auto* panelLayout = new QVBoxLayout(contentsPanel_);
    panelLayout->setContentsMargins(PanelMargin, PanelMargin, 0, PanelMargin);
    panelLayout->setSpacing(PanelSpacing);
    auto* contentsLabel = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Contents")));
    contents_ = new QListWidget;
    contents_->setObjectName(QStringLiteral("contents"));
    contents_->setAccessibleName(tr("Contents"));
    contents_->setMinimumWidth(ContentsMinWidth);
    contents_->setWordWrap(true);
    contents_->setSpacing(ContentsItemSpacing);
    contentsLabel->setBuddy(contents_);
    panelLayout->addWidget(contentsLabel);
    panelLayout->addWidget(contents_);

    text_ = new QTextBrowser;
    text_->setObjectName(QStringLiteral("helpText"));
    // The view does not follow links by itself, so a click cannot replace the page that page_
    // describes.
    text_->setOpenLinks(false);
    text_->setOpenExternalLinks(false);
    // A caret that the arrow keys move: a screen reader reads the topic a line at a time, not
    // all of it at once.
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    text_->setAccessibleName(tr("Topic"));
    QFont textFont = text_->font();
    textFont.setPointSizeF(TextPointSize);
    text_->document()->setDefaultFont(textFont);
    text_->document()->setDefaultStyleSheet(pageStyleSheet(palette()));
    text_->document()->setDocumentMargin(DocumentMargin);
    symbols::markFocus(text_);

    // The panel and the text view were made without a parent. The splitter takes them over here,
    // and the window takes the splitter, so all are deleted with the window.
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(contentsPanel_);
    splitter->addWidget(text_);
    // Index 1 is the topic text: it takes the extra width when the window grows, while the
    // contents keep theirs.
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({ContentsWidth, TextWidth});
    setCentralWidget(splitter);

    // The item is null when the list is left with no current item; the page then stays as it is.
    connect(contents_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item) showTopic(item->data(TopicIdRole).toInt());
    });

    // The history is still empty and historyPos_ is -1, so both actions start disabled.
    updateActions();
}

void HelpWindow::open(const QString& path, const std::optional<QString>& topic)
{
    path_ = path;
    // The player's language's topics where its file has them, the English ones otherwise.
    file_ = HelpFile::fromFiles(languages::helpFiles(path));
    // The history holds bare topic numbers, which belong to the file opened before, so it is
    // emptied. From -1, the first topic recorded gets position 0.
    history_.clear();
    historyPos_ = -1;
    fillContents();

    const QString shownPath = QDir::toNativeSeparators(path);
    if (file_.status() == HelpFile::Unreadable) {
        showMessage(tr("Help is not available"),
                    tr("The help file %1 could not be opened.").arg(shownPath), QString());
    } else if (file_.status() == HelpFile::NoTopics) {
        showMessage(tr("Help is not available"),
                    tr("The help file %1 has no topics.").arg(shownPath), QString());
    } else if (!topic) {
        // first() needs a list that is not empty; the NoTopics branch above has dealt with that
        // case.
        showTopic(file_.topics().first().id);
    } else {
        const std::optional<int> id = parseTopicId(*topic);
        // Text that is no topic number and a number the file lacks end in the same message. The
        // test of id comes first because *id may be read only when there is a value.
        if (!id || !showTopic(*id)) {
            showMessage(
                tr("Topic not found"),
                tr("Topic %1 is not in this help file.").arg(shownArgument(topic->trimmed())),
                tr("Choose a topic from the contents on the left."));
        }
    }
}

// Visiting a topic drops whatever lay ahead in the history. With topics 1, 5, 9 and historyPos_ at
// 1, choosing 7 leaves 1, 5, 7 and historyPos_ at 2.
bool HelpWindow::showTopic(int id)
{
    if (!file_.findTopic(id)) return false;
    // Choosing the topic on show again adds no second entry. While a message is shown currentId_
    // is -1, which no topic number equals, so the topic replaces the message.
    if (id == currentId_) return true;
    history_.resize(historyPos_ + 1);
    history_.append(id);
    historyPos_ = history_.size() - 1;
    display(id);
    return true;
}

// Leaves the history alone: callers must set historyPos_ first, because updateActions reads it at
// the end.
void HelpWindow::display(int id)
{
    const Topic* topic = file_.findTopic(id);
    if (!topic) return;
    currentId_ = id;
    message_.clear();
    setPage(topicToHtml(*topic));
    setWindowTitle(topic->title + titleSuffix());
    selectInContents(id);
    updateActions();
}

// Adds nothing to the history, so a message cannot be reached with Back. The bare text is kept in
// message_ for message(), apart from the HTML page built around it.
void HelpWindow::showMessage(const QString& heading, const QString& message, const QString& hint)
{
    currentId_ = -1;
    message_ = message;
    setPage(messageToHtml(heading, message, hint));
    setWindowTitle(plainTitle());
    selectInContents(-1);
    updateActions();
}

void HelpWindow::setPage(const QString& html)
{
    page_ = html;
    text_->setHtml(html);
}

void HelpWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // A new palette (a dark theme, say) gives the page its text colour and heading colours.
    if (event->type() != QEvent::PaletteChange) return;
    // A document applies its default style sheet only while HTML is being read in, so the page
    // must be set again after the sheet changes. Before the first page there is nothing to set.
    text_->document()->setDefaultStyleSheet(pageStyleSheet(palette()));
    if (!page_.isEmpty()) text_->setHtml(page_);
}

void HelpWindow::fillContents()
{
    const QSignalBlocker blocker(contents_);
    contents_->clear();
    for (const Topic& topic : file_.topics()) {
        // Giving the list as parent appends the item to it and hands over ownership; clear() above
        // deletes the items of the file before.
        auto* item = new QListWidgetItem(topic.title, contents_);
        item->setData(TopicIdRole, topic.id);
    }
    // With no topics the panel is hidden, and the message gets the whole width.
    contentsPanel_->setVisible(!file_.topics().isEmpty());
}

// Topic numbers start at 0, so -1 matches no row and the search ends by clearing the selection;
// showMessage relies on this.
void HelpWindow::selectInContents(int id)
{
    const QSignalBlocker blocker(contents_);
    for (int row = 0; row < contents_->count(); ++row) {
        if (contents_->item(row)->data(TopicIdRole).toInt() == id) {
            contents_->setCurrentRow(row);
            return;
        }
    }
    contents_->setCurrentRow(-1);
}

void HelpWindow::goBack()
{
    if (historyPos_ <= 0) return;
    // The position moves before display, which sets the actions from it. Going through showTopic
    // instead would cut off the topics ahead and leave Forward nothing to return to.
    display(history_.at(--historyPos_));
}

void HelpWindow::goForward()
{
    if (historyPos_ + 1 >= history_.size()) return;
    display(history_.at(++historyPos_));
}

// Must run after every change of history_ or historyPos_. With three topics and historyPos_ at 2,
// Back is enabled and Forward is not; at 0 it is the other way round.
void HelpWindow::updateActions()
{
    backAction_->setEnabled(historyPos_ > 0);
    forwardAction_->setEnabled(historyPos_ + 1 < history_.size());
}

}  // namespace help
