// No text is cut, in any shipped language: the chooser, the nine game windows, every dialog and
// message box are opened in each language, and every label, button, menu title and caption is
// measured with its widget's own font metrics against the room the widget has. A failure names
// the language, the window, the widget and the pixels missing. Menu and button accelerators are
// checked too: within one menu, or one window's buttons, no letter serves two.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QTranslator>
#include <algorithm>
#include <memory>

#include "about.h"
#include "canfield.h"
#include "changeback.h"
#include "games.h"
#include "gamewindow.h"
#include "harness.h"
#include "help.h"
#include "helpwindow.h"
#include "input.h"
#include "languages.h"
#include "opening.h"
#include "shared.h"
#include "startup.h"
#include "testsupport.h"
#include "winner.h"

namespace {

// What a window manager's title bar takes besides the caption: the window's icon and margins,
// and each of its buttons (close; minimize and maximize where the window has them).
constexpr int TitleBarIconPixels = 24;
constexpr int TitleBarButtonPixels = 20;
// A point inside Canfield's stock.
constexpr QPoint CanfieldStockPoint(440, 160);

// A text as shown: without the accelerator marks.
QString shownText(QString text)
{
    // Escaped ampersands are parked as a control character first, since removing the single marks
    // would otherwise delete them too. "Save && E&xit" passes through "Save \x01 E&xit" and "Save
    // \x01 Exit" to end as "Save & Exit".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Returns the letter after the first mark in lower case, so "&File" and "&fold" count as the same
// key. The null QChar stands for no accelerator, whether there is no mark or the mark ends the
// text.
QChar acceleratorOf(const QString& text)
{
    // Doubled ampersands must go before the search, or the first of a pair would be taken for a
    // mark: "R&&D &list" becomes "RD &list" and gives "l".
    const QString plain = QString(text).replace(QLatin1String("&&"), QString());
    const qsizetype at = plain.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < plain.size() ? plain.at(at + 1).toLower() : QChar();
}

// The faults found in one language and window.
class FitCheck {
public:
    FitCheck(const QString& language, const QString& window) : where_(language + ", " + window) {}
    QStringList faults;

    // Adds a fault and lets the check go on, so one run can gather several. The count in missing
    // is how far the text overshoots its room, and dimension names the direction, width unless the
    // caller says "high".
    void cut(QWidget* widget, const QString& text, int missing, const char* dimension = "wide")
    {
        faults << QStringLiteral("%1: %2 \"%3\" \"%4\": %5 pixels too few %6")
                      .arg(where_, QString::fromLatin1(widget->metaObject()->className()),
                           widget->objectName(), text)
                      .arg(missing)
                      .arg(QString::fromLatin1(dimension));
    }

    // Estimates the title bar instead of measuring it, because the window manager draws it and not
    // Qt. The caption is measured in bold, and the fixed parts are added: 24 + 20 = 44 pixels with
    // only a close button, 24 + 60 = 84 with minimize and maximize as well.
    void caption(QWidget* window)
    {
        // A frameless window has no title bar, so its title is never drawn and cannot be cut.
        if (window->windowFlags() & Qt::FramelessWindowHint) return;
        QFont font = QApplication::font();
        font.setBold(true);
        const Qt::WindowFlags flags = window->windowFlags();
        const int buttons = 1 + (flags & Qt::WindowMinimizeButtonHint ? 1 : 0) +
                            (flags & Qt::WindowMaximizeButtonHint ? 1 : 0);
        const int needed = QFontMetrics(font).horizontalAdvance(window->windowTitle()) +
                           TitleBarIconPixels + buttons * TitleBarButtonPixels;
        if (needed > window->width()) cut(window, window->windowTitle(), needed - window->width());
    }

    void label(QLabel* label)
    {
        const QString text = label->text();
        // A label that shows a picture has no text to measure.
        if (text.isEmpty() || !label->pixmap().isNull()) return;
        // The room for wrapped text: the frame is already outside contentsRect, and the label's
        // own margin comes off each side.
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        const QFontMetrics metrics(label->font());
        // Text that does not wrap needs its whole size hint. The hint already includes margin and
        // frame, so it is compared with the full width and not with room.
        if (!label->wordWrap()) {
            const int needed = label->sizeHint().width();
            if (needed > label->width()) cut(label, text, needed - label->width());
            return;
        }
        // Words never break: each must fit a line, and the lines the room's height.
        const QString plain = Qt::mightBeRichText(text) ? QString() : text;
        // For rich text the plain string is empty and this loop does nothing, as tags would be
        // measured like words. The height check below still applies to it.
        for (const QString& word :
             plain.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            const int needed = metrics.horizontalAdvance(word);
            if (needed > room.width()) cut(label, text, needed - room.width());
        }
        // The last line may lose the rows of its descent that this text's glyphs leave blank.
        const int blankRows =
            std::max(0, metrics.descent() - metrics.tightBoundingRect(text).bottom() - 1);
        // With a descent of 4, text without descenders has its tight bottom at -1, so 4 + 1 - 1 =
        // 4 rows are blank; if a glyph reaches row 2, 4 - 2 - 1 = 1 is. The whole text is
        // measured, so a descender on any line keeps its rows counted.
        const int height = label->heightForWidth(label->width()) - blankRows;
        if (height > label->height()) cut(label, text, height - label->height(), "high");
    }

    void button(QAbstractButton* button)
    {
        const QString text = shownText(button->text());
        if (text.isEmpty()) return;
        const QFontMetrics metrics(button->font());
        int room = button->width();
        // The style decides how much of a push button its bevel and padding take, so it is asked
        // for the contents rectangle and only that width counts as room.
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            // A style may reserve extra room around a default button, so the flag has to match the
            // real button before the rectangle is asked for.
            option.features =
                push->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
            room =
                push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
        } else if (auto* tool = qobject_cast<QToolButton*>(button)) {
            // A tool button's hint covers more than its text, such as an icon or a menu arrow, so
            // hint and width are compared whole and the text measurement below is skipped.
            const int needed = tool->sizeHint().width();
            if (needed > tool->width()) cut(tool, text, needed - tool->width());
            return;
        }
        const int needed = metrics.horizontalAdvance(text);
        if (needed > room) cut(button, text, needed - room);
    }

    // Titles compete for letters with each other, and the items of each menu only among
    // themselves, which is why items is a new list for every menu.
    void menuBar(QMenuBar* bar)
    {
        QList<QChar> titles;
        for (QAction* action : bar->actions()) {
            if (!action->isVisible()) continue;
            accelerator(bar, action->text(), titles);
            const QRect place = bar->actionGeometry(action);
            const int needed =
                QFontMetrics(bar->font()).horizontalAdvance(shownText(action->text()));
            // QRect::right() is the last column inside, hence the + 1 in the overshoot. In a bar
            // 300 wide, a title at 280 that is 50 wide has its right at 329 and sticks out by 30.
            // An empty rectangle means the bar gave the title no place; its right of -1 makes the
            // second figure negative, so the text's own width is reported.
            if (place.isEmpty() || place.right() >= bar->width())
                cut(bar, action->text(), std::max(needed, place.right() + 1 - bar->width()));
            else if (needed > place.width())
                cut(bar, action->text(), needed - place.width());
            if (QMenu* menu = action->menu()) {
                QList<QChar> items;
                for (QAction* item : menu->actions())
                    if (!item->isSeparator()) accelerator(menu, item->text(), items);
            }
        }
    }

    // Every text of a window and its children.
    void window(QWidget* window)
    {
        caption(window);
        // isVisibleTo asks whether the child would show along with the window, so parts hidden on
        // purpose are left out.
        for (QLabel* l : window->findChildren<QLabel*>())
            if (l->isVisibleTo(window)) label(l);
        QList<QChar> buttons;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(window)) continue;
            button(b);
            // Only push buttons share the list of taken letters; other kinds of button are
            // measured but not compared.
            if (qobject_cast<QPushButton*>(b)) accelerator(window, b->text(), buttons);
        }
        for (QMenuBar* bar : window->findChildren<QMenuBar*>()) menuBar(bar);
    }

private:
    // Notes the letter in the caller's list, which sets the scope of the comparison. The first
    // text to use a letter passes, and each later one is reported. Texts without an accelerator
    // leave the list alone.
    void accelerator(QWidget* holder, const QString& text, QList<QChar>& taken)
    {
        const QChar key = acceleratorOf(text);
        if (key.isNull()) return;
        if (taken.contains(key))
            faults << QStringLiteral("%1: %2 \"%3\": the accelerator of \"%4\" is taken")
                          .arg(where_, QString::fromLatin1(holder->metaObject()->className()),
                               holder->objectName(), text);
        taken << key;
    }

    QString where_;
};

// The program's translation and Qt's own for one language; English needs none.
class Language {
public:
    // The texts are set after both translators are installed, so that lookups made there can find
    // the translation.
    explicit Language(const QString& language)
    {
        if (language != QLatin1String("en")) {
            QVERIFY2(languages::loadLanguage(program_, qt_, QCoreApplication::applicationDirPath(),
                                             language),
                     qPrintable("no translation into " + language));
            QCoreApplication::installTranslator(&program_);
            QCoreApplication::installTranslator(&qt_);
        }
        app::setTexts();
    }
    // Removing a translator that was never installed does nothing, so this also serves English.
    // The texts are set again once the translators are gone, so the next row does not start with
    // this language's.
    ~Language()
    {
        QCoreApplication::removeTranslator(&program_);
        QCoreApplication::removeTranslator(&qt_);
        app::setTexts();
    }

private:
    // Installing does not hand over ownership, so the translators live here and must outlast every
    // window shown in this language.
    QTranslator program_, qt_;
};

// Checks the first modal dialog that opens while `open` runs, then closes it.
template <class D>
bool checkModal(FitCheck& check, const std::function<void()>& open,
                const std::function<void(D*)>& alsoCheck = {})
{
    bool seen = false;
    // The answer has to be armed before open() is called: a modal dialog runs its own event loop,
    // and open() does not return until the dialog closes. Closing it at the end of the callback is
    // what lets the test go on.
    testing::answerWhenShown<D>([&](D* dialog) {
        seen = true;
        check.window(dialog);
        if (alsoCheck) alsoCheck(dialog);
        dialog->close();
    });
    open();
    // False means no such dialog appeared, so callers must verify the result; an empty fault list
    // alone would look like a pass.
    return seen;
}

}  // namespace

// Runs one test function over a table with a row for each pair of language and window. A row sets
// the language, opens the window, lets FitCheck gather the faults and fails at the end with the
// whole list.
class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testing::prepareGameTests(1); }
    void cleanup() { testing::finishGameTest(); }

    // Qt Test calls this once, then runs windows() for each row. With two languages besides
    // English and nine games, that makes 3 * (8 + 9) = 51 rows.
    void windows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QStringList checked{QStringLiteral("en")};
        // The languages come from the build as a comma-separated list. Empty parts are skipped, so
        // an empty list leaves English alone.
        checked << QString::fromLatin1(QUINTARA_CHECKED_LANGUAGES).split(',', Qt::SkipEmptyParts);
        QStringList windows{"chooser",        "about",          "card backs",
                            "winner",         "help viewer",    "help cannot start",
                            "library in use", "Canfield's rule"};
        // Game windows are taken from the collection, so a game added there is checked without a
        // change here.
        for (const games::Game& game : games::collection())
            windows << app::qstr(game.window.window);
        for (const QString& language : checked)
            for (const QString& window : windows)
                QTest::addRow("%s %s", qPrintable(language), qPrintable(window))
                    << language << window;
    }

    void windows()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        // Declared before any window so that it is destroyed after them all: the windows are
        // built, measured and closed while the translators are installed.
        Language shown(language);
        FitCheck check(language, window);
        if (window == "chooser") {
            program::Opening opening;
            opening.show();
            QVERIFY(QTest::qWaitForWindowExposed(&opening));
            check.window(&opening);
        } else if (window == "about") {
            frame::About about;
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            check.window(&about);
            // Each page shows whole, without scrolling; the Company page's lines never wrap.
            auto* text = about.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
            QVERIFY(text);
            for (int page = 0; page < 3; ++page) {
                auto* button =
                    about.findChild<QPushButton*>(QStringLiteral("Command2_%1").arg(page));
                QVERIFY(button);
                QTest::mouseClick(button, Qt::LeftButton);
                // Lets pending layout and scroll bar updates run before they are read.
                QCoreApplication::processEvents();
                // A maximum above 0 means part of the page lies out of view.
                const int hidden = text->verticalScrollBar()->maximum();
                if (hidden > 0) check.cut(text, button->text() + " page", hidden, "high");
                if (page != 1) continue;
                // What follows the headings' tabs starts in one column, give or take a pixel.
                QList<qreal> columns;
                for (QTextBlock block = text->document()->begin(); block.isValid();
                     block = block.next()) {
                    // More than one line in a block means it wrapped; the width of its second line
                    // tells how much did not fit.
                    if (block.layout() && block.layout()->lineCount() > 1)
                        check.cut(text, block.text(),
                                  int(block.layout()->lineAt(1).naturalTextWidth()));
                    // lastIndexOf gives -1 without a tab, so afterTabs is 0 and the block is
                    // passed over. In "Ab:\t\tcd" the last tab is at 4, and position 5, the "c",
                    // is where the column starts.
                    const int afterTabs = int(block.text().lastIndexOf(QLatin1Char('\t'))) + 1;
                    if (afterTabs > 0 && block.layout())
                        columns << block.layout()->lineForTextPosition(afterTabs).cursorToX(
                            afterTabs);
                }
                const auto [left, right] = std::minmax_element(columns.begin(), columns.end());
                // The emptiness test comes first because both iterators are then the end and must
                // not be read. Columns at 120 and 120.6 pass, while 118.5 and 120 are reported.
                if (!columns.isEmpty() && *right - *left > 1)
                    check.faults << QStringLiteral(
                                        "%1, about: the Company page's columns lie %2 pixels apart")
                                        .arg(language)
                                        .arg(*right - *left);
            }
        } else if (window == "card backs") {
            frame::ChangeBack backs;
            backs.show();
            QVERIFY(QTest::qWaitForWindowExposed(&backs));
            check.window(&backs);
        } else if (window == "winner") {
            frame::Winner winner;
            winner.setCaption(QStringLiteral("x"));
            winner.show();
            QVERIFY(QTest::qWaitForWindowExposed(&winner));
            check.window(&winner);
        } else if (window == "help viewer") {
            help::HelpWindow viewer;
            viewer.open(QStringLiteral(VRK_HLP_PATH), QStringLiteral("41010"));
            viewer.show();
            QVERIFY(QTest::qWaitForWindowExposed(&viewer));
            check.window(&viewer);
            // A message in place of a topic.
            viewer.open(QStringLiteral(VRK_HLP_PATH), QStringLiteral("1"));
            check.window(&viewer);
        } else if (window == "help cannot start") {
            program::Opening opening;
            opening.show();
            app::setProgramStarter([](const QString&, const QStringList&) { return false; });
            const bool seen =
                checkModal<QMessageBox>(check, [&] { app::tellHelpCannotStart(&opening); });
            app::setProgramStarter({});
            QVERIFY(seen);
        } else if (window == "library in use") {
            // The box the start shows when another copy holds the card library.
            QMessageBox box(QMessageBox::Warning, app::ProductName,
                            QCoreApplication::translate("Startup", program::LibraryInUseText),
                            QMessageBox::Ok);
            QVERIFY(checkModal<QMessageBox>(check, [&] { box.exec(); }));
        } else if (window == "Canfield's rule") {
            // A base card waits for its foundation, and the stock is clicked.
            const int five = testing::cardOf(5, testing::Spades);
            testing::Dealt<Canfield> dealt({{18, five},
                                            {14, testing::cardOf(5, testing::Hearts)},
                                            {15, testing::cardOf(9, testing::Spades)},
                                            {16, testing::cardOf(10, testing::Hearts)}});
            QVERIFY(checkModal<QMessageBox>(
                check, [&] { testing::click(dealt.window, CanfieldStockPoint); }));
        } else {
            // Any name not handled above must be a game's; an unknown one fails here instead of
            // passing unchecked.
            const games::Game* game = games::findGame(window.toStdString());
            QVERIFY(game);
            std::unique_ptr<QDialog> dialog(game->create());
            // The cast is not checked at run time: it relies on every game's create() returning a
            // GameWindow.
            auto* gameWindow = static_cast<frame::GameWindow*>(dialog.get());
            gameWindow->load();
            gameWindow->show();
            QVERIFY(QTest::qWaitForWindowExposed(gameWindow));
            gameWindow->newGameCommand();
            check.window(gameWindow);
        }
        // Reports all the row's faults together, one to a line.
        QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join('\n')));
    }
};

// Supplies a main() that creates the QApplication, which the widgets and fonts measured here need.
QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
