#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>
#include <memory>
#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

#include "about.h"
#include "changeback.h"
#include "focuslook.h"
#include "help.h"
#include "maker.h"
#include "programs.h"
#include "shared.h"
#include "sound.h"
#include "table.h"
#include "testsupport.h"
#include "winner.h"

using namespace frame;

// Lets these types be columns of the test data. The macro specialises a template of the toolkit's,
// so it stands at global scope, ahead of the first use.
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(frame::SoundResult)

namespace {

const QColor Blue(0, 0, 255);
const QColor Yellow(255, 255, 0);
const QColor Teal(0, 128, 128);
const QColor White(255, 255, 255);

// Runs a dialog modally; `act` runs once it is shown. If the dialog is still open after `act`,
// it is closed so that exec returns, and `stillOpen` tells so.
struct ModalRun {
    // Also true when `act` gives up early, for instance because the window never became active, so
    // a test that expects the dialog to close then fails.
    bool stillOpen = false;
    void run(QDialog& dialog, const std::function<void()>& act)
    {
        // A zero timer fires only once an event loop runs, and exec shows the dialog before it
        // enters its loop, so `act` finds it visible. Capturing by reference holds because run
        // does not return before exec does.
        QTimer::singleShot(0, &dialog, [&] {
            testing::insideModalLoop([&] {
                act();
                stillOpen = dialog.isVisible();
                if (stillOpen) dialog.reject();
            });
        });
        dialog.exec();
    }
};

// Whether a shared library whose file name contains `name` is mapped into this process.
// The bytes of a WAVE file: a RIFF header, then the given chunks.
struct Chunk {
    // Written as it stands, so it must be the four characters a RIFF chunk id takes, blanks
    // included, as in "fmt ".
    QByteArray id;
    QByteArray body;
    qint64 declared = -1;  // the length its header gives, when not the body's
};

// The lowest `bytes` bytes of the value, lowest first, as RIFF stores numbers: le(22050, 4), which
// is 0x5622, gives 22 56 00 00.
QByteArray le(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xFF));
    return out;
}

// The 16 bytes of a plain format chunk. The frame size follows from channels and bits unless
// `blockAlign` overrides it: the defaults give 1 * (16 / 8) = 2 bytes a frame and 22050 * 2 =
// 44100 bytes a second. An override also enters the byte rate, so only the frame size disagrees
// with the rest.
QByteArray formatBody(quint16 tag = 1, quint16 channels = 1, quint32 rate = 22050,
                      quint16 bits = 16, int blockAlign = -1)
{
    const quint16 align = blockAlign < 0 ? channels * (bits / 8) : quint16(blockAlign);
    return le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * align, 4) + le(align, 2) +
           le(bits, 2);
}

// The length after "RIFF" counts `kind` and the chunks but not the eight bytes before them, so
// with no chunks the file is 12 bytes long and gives 4.
QByteArray riff(const QList<Chunk>& chunks, const QByteArray& kind = "WAVE")
{
    QByteArray body = kind;
    for (const Chunk& c : chunks) {
        body += c.id + le(quint32(c.declared < 0 ? c.body.size() : c.declared), 4) + c.body;
        // RIFF starts chunks at even offsets, so an odd body gets a zero byte that its length does
        // not count. A chunk with a declared length gets none, which lets a row end the file
        // exactly at the body's last byte.
        if (c.declared < 0 && c.body.size() % 2 == 1) body += '\0';
    }
    return "RIFF" + le(body.size(), 4) + body;
}

// Whether the library `name` is loaded in this process.
bool loaded(const char* name)
{
#ifdef Q_OS_WIN
    // Only asks for a module already in the process; the call neither loads one nor holds on to
    // it.
    return GetModuleHandleA((QByteArray(name) + ".dll").constData()) != nullptr;
#else
    // The list of this process's mappings names the file behind each, so part of a library's file
    // name is enough. Where the list cannot be read, the library counts as not loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains(name);
#endif
}

// The sound system the sound module loads, or none where the system's own player plays the
// sound and is loaded with the toolkit anyway.
#ifdef Q_OS_WIN
constexpr const char* SoundSystem = nullptr;
#else
// Searched for by `loaded` as part of a file name. The null of the other branch makes winnerSound
// leave this check out.
constexpr const char* SoundSystem = "libQt6Multimedia";
#endif

// Finds a child by type and object name, at any depth. A missing one gives null and a warning with
// its name, so that the log tells which lookup failed.
template <class T>
T* child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found) qWarning("no child %s", name);
    return found;
}

// The x position at which the text after the last tab of a line starts.
qreal columnAfterTabs(QPlainTextEdit* edit, int line)
{
    // Lines are counted as paragraphs, from 0. With no tab in the line lastIndexOf gives -1, so
    // the position becomes 0, the line's start. The layout must be done already, so the box has to
    // be shown before.
    const QTextBlock block = edit->document()->findBlockByNumber(line);
    const QTextLayout* layout = block.layout();
    const int at = int(block.text().lastIndexOf(QLatin1Char('\t'))) + 1;
    return layout->lineForTextPosition(at).cursorToX(at);
}

QString recorded;
QStringList recordedArguments;
int starts = 0;

}  // namespace

// The slots run in the order they are declared, and one with a _data partner runs once for each
// row, with cleanup after every run.
class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        app::setTexts();
        // No sound server: the machines that run the tests have no audio device.
        qputenv("PULSE_SERVER", "unix:/nonexistent/quintara-test-no-sound-server");
        // If the test program itself brought the library in, winnerSound could not tell who loaded
        // it.
        QVERIFY(!loaded("libQt6Multimedia"));
    }

    void cleanup()
    {
        // An empty starter brings back real starting of programs, which commandLineMissingProgram
        // relies on. The counter goes back to 0 after each row, so every row can expect its own
        // number of starts.
        app::setProgramStarter({});
        starts = 0;
        recorded.clear();
        recordedArguments.clear();
    }

    // Card back chooser

    void changeBackPress_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // Design n covers x from 10 + 75 * (n - 1) to 72 further, and y from 10 to 104, ends
        // included. The second thus covers 85 to 157, and 83 and 84 belong to no design. Rows that
        // hit a design start from a different one, and rows that miss keep the one they had.
        QTest::newRow("top left of first") << 10 << 10 << Qt::LeftButton << 4 << 1;
        QTest::newRow("bottom right of first") << 82 << 104 << Qt::LeftButton << 4 << 1;
        QTest::newRow("gap 83") << 83 << 50 << Qt::LeftButton << 4 << 4;
        QTest::newRow("gap 84") << 84 << 50 << Qt::LeftButton << 2 << 2;
        QTest::newRow("second left edge") << 85 << 50 << Qt::LeftButton << 4 << 2;
        QTest::newRow("second right edge") << 157 << 50 << Qt::LeftButton << 1 << 2;
        QTest::newRow("gap 158") << 158 << 50 << Qt::LeftButton << 5 << 5;
        QTest::newRow("third") << 160 << 60 << Qt::LeftButton << 1 << 3;
        QTest::newRow("fourth") << 300 << 60 << Qt::LeftButton << 1 << 4;
        QTest::newRow("fifth") << 382 << 60 << Qt::LeftButton << 1 << 5;
        QTest::newRow("gap 383") << 383 << 60 << Qt::LeftButton << 1 << 1;
        QTest::newRow("sixth left edge") << 385 << 60 << Qt::LeftButton << 1 << 6;
        QTest::newRow("sixth right edge") << 457 << 50 << Qt::LeftButton << 1 << 6;
        QTest::newRow("right of the row") << 458 << 50 << Qt::LeftButton << 3 << 3;
        QTest::newRow("left of the row") << 9 << 50 << Qt::LeftButton << 3 << 3;
        QTest::newRow("below the row") << 100 << 105 << Qt::LeftButton << 6 << 6;
        QTest::newRow("above the row") << 100 << 9 << Qt::LeftButton << 6 << 6;
        // The other buttons choose as the left one does: x 200 lies in the third design's 160 to
        // 232, x 250 in the fourth's 235 to 307.
        QTest::newRow("right button") << 200 << 50 << Qt::RightButton << 1 << 3;
        QTest::newRow("middle button") << 250 << 50 << Qt::MiddleButton << 1 << 4;
        QTest::newRow("right button between") << 159 << 50 << Qt::RightButton << 2 << 2;
    }

    void changeBackPress()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, before);
        QFETCH(int, after);
        app::setCardBack(before);
        ChangeBack dialog;
        ModalRun run;
        run.run(dialog, [&] {
            // A press without a release: the chooser has to act on the press itself.
            QTest::mousePress(dialog.tableWidget(), button, Qt::NoModifier, QPoint(x, y));
        });
        QVERIFY2(!run.stillOpen, "the chooser must close after any press");
        QCOMPARE(app::cardBack(), after);
        // An unchanged back is read as a miss, for which designAt gives 0. This works only while
        // no row presses the design already in use.
        QCOMPARE(ChangeBack::designAt(x, y), after == before ? 0 : after);
    }

    // From the keyboard: the first key shows the ring on the design in use, the arrows, Tab,
    // Home and End move it, Space or Enter picks; Escape leaves the back as it was.
    void changeBackByKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("closes");
        // The names are those QKeySequence reads, parted by commas. Each row's first arrow, Tab,
        // Home or End only brings up the ring on the design in use, so movement counts from the
        // second such key on.
        QTest::newRow("the first key only shows the ring") << "Right" << 3 << 3 << false;
        QTest::newRow("Space on the design in use") << "Right,Space" << 3 << 3 << true;
        QTest::newRow("one to the right") << "Right,Right,Space" << 3 << 4 << true;
        QTest::newRow("Enter") << "Right,Left,Return" << 3 << 2 << true;
        // The ring shows on 1, goes to 2 and 3, and back to 2.
        QTest::newRow("Tab and Shift+Tab") << "Tab,Tab,Tab,Backtab,Space" << 1 << 2 << true;
        // The ring shows on 5, End takes it to 6, and Right leaves it there instead of going round
        // to 1.
        QTest::newRow("stops at the last") << "End,End,Right,Space" << 5 << 6 << true;
        QTest::newRow("Home") << "Home,Home,Space" << 5 << 1 << true;
        QTest::newRow("Space before any move picks nothing") << "Space" << 2 << 2 << false;
        QTest::newRow("Escape") << "Right,Right,Escape" << 2 << 2 << true;
        // Down moves as Right does and Up as Left: shown on 2, then 3, 4 and back to 3.
        QTest::newRow("Down and Up") << "Down,Down,Down,Up,Space" << 2 << 3 << true;
        QTest::newRow("keypad Enter") << "Right,Num+Right,Num+Enter" << 4 << 5 << true;
        QTest::newRow("keypad Home and End") << "Num+End,Num+Home,Space" << 4 << 1 << true;
    }

    void changeBackByKeys()
    {
        QFETCH(QString, keys);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(bool, closes);
        app::setCardBack(before);
        ChangeBack dialog;
        ModalRun run;
        run.run(dialog, [&] {
            // As the keyboard sends them, through the dialog's window.
            dialog.activateWindow();
            if (!QTest::qWaitForWindowActive(&dialog)) return;
            for (const QString& name : keys.split(',')) {
                // Each name holds one key with its modifiers, so the first combination is the
                // whole of it. "Num+" becomes the keypad modifier, as a real keypad sends.
                const QKeyCombination pressed = QKeySequence::fromString(name)[0];
                QTest::keyClick(dialog.windowHandle(), pressed.key(), pressed.keyboardModifiers());
            }
        });
        QCOMPARE(!run.stillOpen, closes);
        QCOMPARE(app::cardBack(), after);
    }

    // Works the ranges out afresh, apart from the chooser's own code, and compares them at all 465
    // * 115 points, so an edge off by one in any design shows.
    void changeBackDesignAtEveryPoint()
    {
        // Across the whole client area, each point maps to the design whose range holds it.
        for (int y = 0; y < 115; ++y) {
            for (int x = 0; x < 465; ++x) {
                int expected = 0;
                if (y >= 10 && y <= 104) {
                    for (int d = 1; d <= 6; ++d) {
                        // Designs stand 75 apart and are 73 wide, which leaves two empty columns
                        // between neighbours. The third runs from 160 to 232.
                        const int left = 10 + 75 * (d - 1);
                        if (x >= left && x <= left + 72) expected = d;
                    }
                }
                if (ChangeBack::designAt(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
            }
        }
    }

    void changeBackWindow()
    {
        ChangeBack dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose Card Back Design"));
        // Read before the dialog is shown, while it is still the position the dialog itself asked
        // for; a window manager may put the window elsewhere.
        QCOMPARE(dialog.pos(), QPoint(72, 99));
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // The hint is two flags in one, so this holds only if neither the minimise nor the
        // maximise button is asked for.
        QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
        QVERIFY(dialog.font().bold());
        QCOMPARE(dialog.font().pointSizeF(), 8.25);

        // The designs are laid out on showing, not on construction. That is why showing the dialog
        // a second time is checked below: it must not lay out another six.
        QVERIFY(dialog.tableWidget()->table()->marks().empty());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), QSize(465, 115));
        QCOMPARE(dialog.tableWidget()->geometry(), QRect(0, 0, 465, 115));
        QCOMPARE(dialog.tableWidget()->table()->background(), White);

        const auto& marks = dialog.tableWidget()->table()->marks();
        QCOMPARE(int(marks.size()), 6);
        for (int i = 1; i <= 6; ++i) {
            const cardlib::TableMark& mark = marks[i - 1];
            QCOMPARE(mark.kind, cardlib::TableMark::Back);
            QCOMPARE(mark.id, i);
            // The same left edges as the ranges of designAt: 10 for the first, 385 for the sixth.
            // Were the two to drift apart, a press would pick something other than the picture
            // under it.
            QCOMPARE(mark.pos, QPoint(75 * i - 65, 10));
        }
        // Shown again, it still holds the six designs once each.
        dialog.hide();
        dialog.show();
        QCOMPARE(int(dialog.tableWidget()->table()->marks().size()), 6);

        // Read in the image's own pixels, which match the widget's coordinates at a device pixel
        // ratio of 1. The points are the margin, the gap after the first design, and about the
        // middle of that design.
        const QImage shot = dialog.tableWidget()->grab().toImage();
        QCOMPARE(shot.pixelColor(5, 5), White);
        QCOMPARE(shot.pixelColor(83, 50), White);
        QVERIFY(shot.pixelColor(46, 58) != White);
    }

    // Winner dialog

    void dialogFrameHasCaptionAndCloseBoxOnly_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("card back chooser") << "ChangeBack";
        QTest::newRow("about box") << "About";
    }

    // Window managers read these flags as the frame's title bar and window functions: a caption
    // and a close box, nothing to minimise, maximise or open a window menu with.
    void dialogFrameHasCaptionAndCloseBoxOnly()
    {
        QFETCH(QString, dialog);
        std::unique_ptr<QDialog> shown;
        if (dialog == "ChangeBack")
            shown = std::make_unique<ChangeBack>();
        else
            shown = std::make_unique<About>();
        // The mask drops the hints and leaves the window's type. A dialog's type shares a bit with
        // a plain window's, so it is compared whole rather than tested for a bit.
        const Qt::WindowFlags flags = shown->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        // This hint switches off the toolkit's default set of frame buttons, so that only those
        // asked for by name appear.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        // A close box brings the window menu's flag along; the menu then holds only what the
        // frame may do: move, size and close.
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        // The close box closes it as Escape does.
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        // A dialog takes a close event as a rejection, which is what sets the result read below.
        // Reading it needs the dialog to outlive its closing, so it must not delete itself then;
        // the pointer here owns it.
        QVERIFY(shown->close());
        QVERIFY(!shown->isVisible());
        QCOMPARE(shown->result(), int(QDialog::Rejected));
    }

    void winnerLooks()
    {
        Winner winner;
        QVERIFY(winner.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(winner.size(), QSize(405, 197));
        auto* label = child<QLabel>(winner, "Label1");
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Congratulations!  You Won!"));
        QCOMPARE(label->geometry(), QRect(56, 32, 297, 81));
        QCOMPARE(label->font().pointSizeF(), 24.0);
        QVERIFY(label->font().bold());
        QVERIFY(label->wordWrap());
        // Each word fits the label, so wrapping only ever breaks between them.
        const QFontMetrics metrics(label->font());
        // The text has two blanks after the first sentence, which would otherwise give an empty
        // word.
        for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts))
            QVERIFY2(metrics.horizontalAdvance(word) < label->contentsRect().width(),
                     qPrintable(word));
        QCOMPARE(label->alignment(), Qt::AlignCenter);

        auto* newGame = child<QPushButton>(winner, "Command1");
        auto* quit = child<QPushButton>(winner, "Command2");
        QVERIFY(newGame && quit);
        QCOMPARE(newGame->text(), QStringLiteral("&New Game"));
        QCOMPARE(quit->text(), QStringLiteral("&Quit"));
        QCOMPARE(newGame->geometry(), QRect(32, 152, 81, 33));
        QCOMPARE(quit->geometry(), QRect(296, 152, 81, 33));
        QCOMPARE(newGame->palette().color(QPalette::Button),
                 newGame->palette().color(QPalette::Base));

        winner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&winner));
        const QImage shot = winner.grab().toImage();
        QCOMPARE(shot.pixelColor(10, 10), Blue);
        // Three pixels in lies past the label's border, on its yellow ground; the next point is on
        // the left border itself, about half way down.
        QCOMPARE(shot.pixelColor(label->x() + 3, label->y() + 3), Yellow);
        QCOMPARE(shot.pixelColor(label->x(), label->y() + 40), QColor(Qt::black));
        // The words are blue on the yellow.
        bool blueText = false;
        const QRect inside = label->geometry().adjusted(2, 2, -2, -2);
        // Stops at the first pixel of exactly the blue wanted. The two pixels left out all round
        // keep the border and the blue window outside from counting as text.
        for (int y = inside.top(); y <= inside.bottom() && !blueText; ++y)
            for (int x = inside.left(); x <= inside.right() && !blueText; ++x)
                blueText = shot.pixelColor(x, y) == Blue;
        QVERIFY(blueText);
    }

    void winnerReply_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reply");
        // `how` is either the object name of a button to click or one of the words winnerReply
        // handles itself. The reply is the dialog's tag: 1 for a new game, 0 for quitting, which
        // any other way of closing means too.
        QTest::newRow("New Game") << "Command1"
                                  << "1";
        QTest::newRow("Quit") << "Command2"
                              << "0";
        QTest::newRow("closed") << "close"
                                << "0";
        QTest::newRow("Escape") << "escape"
                                << "0";
        QTest::newRow("Alt+N") << "alt-n"
                               << "1";
        QTest::newRow("Enter") << "enter"
                               << "1";
        QTest::newRow("Enter on Quit") << "quit-enter"
                                       << "0";
    }

    void winnerReply()
    {
        QFETCH(QString, how);
        QFETCH(QString, reply);
        Winner winner;
        // A reply opposite to the expected one first, so that the answer must be set.
        auto* opposite = child<QPushButton>(winner, reply == "1" ? "Command2" : "Command1");
        // The same dialog is run twice. For "closed", the first run leaves 1 behind, so closing
        // has to write 0 rather than leave the tag alone.
        ModalRun first;
        first.run(winner, [&] { QTest::mouseClick(opposite, Qt::LeftButton); });
        QVERIFY(!first.stillOpen);
        QCOMPARE(winner.tag(), reply == "1" ? QStringLiteral("0") : QStringLiteral("1"));

        ModalRun run;
        run.run(winner, [&] {
            if (how == "close") {
                winner.close();
            } else if (how == "escape") {
                QTest::keyClick(&winner, Qt::Key_Escape);
            } else if (how == "enter" || how == "quit-enter") {
                winner.activateWindow();
                if (!QTest::qWaitForWindowActive(&winner)) return;
                if (how == "quit-enter") child<QPushButton>(winner, "Command2")->setFocus();
                // Return goes to whichever button has the focus. In the "enter" row the first run
                // clicked Quit, so New Game has to answer Enter again when the dialog comes back.
                QTest::keyClick(winner.focusWidget(), Qt::Key_Return);
            } else if (how == "alt-n") {
                winner.activateWindow();
                if (!QTest::qWaitForWindowActive(&winner)) return;
                QTest::keyClick(&winner, Qt::Key_N, Qt::AltModifier);
                // A mnemonic clicks its button with a short animation.
                (void)QTest::qWaitFor([&] { return !winner.isVisible(); });
            } else {
                QTest::mouseClick(child<QPushButton>(winner, qPrintable(how)), Qt::LeftButton);
            }
        });
        QVERIFY(!run.stillOpen);
        QCOMPARE(winner.tag(), reply);
    }

    void wholeWave_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("whole");
        // Together these two make a file of 444 bytes: 12 of file header, 8 + 16 of format up to
        // offset 36, then 8 of chunk header and 400 of samples from 44.
        const Chunk format{"fmt ", formatBody()};
        const Chunk sound{"data", QByteArray(400, 'x')};
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("file header only") << riff({}).left(12) << false;
        QTest::newRow("header and format only") << riff({format}) << false;
        // Byte 30 falls within the format's body, which runs from 20 to 36. The next row's 200
        // bytes keep both headers but only 156 of the 400 bytes of samples.
        QTest::newRow("header cut inside the format") << riff({format, sound}).left(30) << false;
        QTest::newRow("data cut short") << riff({format, sound}).left(200) << false;
        QTest::newRow("data chunk header without data")
            << riff({format, {"data", QByteArray(), 400}}) << false;
        QTest::newRow("empty data") << riff({format, {"data", QByteArray()}}) << false;
        // Two channels of 16 bits take 4 bytes a frame, and only 2 are there.
        QTest::newRow("less than one frame")
            << riff({{"fmt ", formatBody(1, 2, 22050, 16)}, {"data", "ab"}}) << false;
        QTest::newRow("data before format") << riff({sound, format}) << false;
        // Everything but the first four bytes is that of a whole file, so the mark alone has to
        // decide.
        QTest::newRow("not RIFF") << "RIFX" + riff({format, sound}).mid(4) << false;
        QTest::newRow("not WAVE") << riff({format, sound}, "AVI ") << false;
        // Fourteen bytes stop before the sample size, and the fifteen of the next row split it.
        // There riff adds its padding byte, so sixteen bytes are present though the chunk's length
        // says 15: the length has to count.
        QTest::newRow("format too short")
            << riff({{"fmt ", formatBody().left(14)}, sound}) << false;
        // Each limit at its value and one past it.
        QTest::newRow("format one byte short")
            << riff({{"fmt ", formatBody().left(15)}, sound}) << false;
        QTest::newRow("data of exactly one frame")
            << riff({{"fmt ", formatBody(1, 2, 22050, 16)}, {"data", "abcd"}}) << true;
        // The padding byte makes four bytes in the file, but the chunk's length is 3, less than
        // the 4 of a frame.
        QTest::newRow("data one byte short of a frame")
            << riff({{"fmt ", formatBody(1, 2, 22050, 16)}, {"data", "abc"}}) << false;
        // The declared length equals the body, so the data ends exactly with the file. In the next
        // row 401 reaches one byte past it.
        QTest::newRow("data ending at the file's last byte")
            << riff({format, {"data", QByteArray(400, 'x'), 400}}) << true;
        QTest::newRow("data one byte past the file's end")
            << riff({format, {"data", QByteArray(400, 'x'), 401}}) << false;
        // Format tag 1 stands for plain PCM samples; any other is refused, even with samples
        // present.
        QTest::newRow("compressed samples") << riff({{"fmt ", formatBody(2)}, sound}) << false;
        // The other fields still agree with each other, as the frame size becomes 0 * 2 = 0, so
        // the missing channels are the only thing wrong.
        QTest::newRow("no channels") << riff({{"fmt ", formatBody(1, 0)}, sound}) << false;
        QTest::newRow("no sample rate") << riff({{"fmt ", formatBody(1, 1, 0)}, sound}) << false;
        QTest::newRow("odd sample size")
            << riff({{"fmt ", formatBody(1, 1, 22050, 12)}, sound}) << false;
        // One channel of 16 bits makes frames of 2 bytes, but the header claims 4.
        QTest::newRow("frame size wrong")
            << riff({{"fmt ", formatBody(1, 1, 22050, 16, 4)}, sound}) << false;
        // A whole data chunk does follow, but the length of 1 << 30 before it leads far past the
        // end of the file.
        QTest::newRow("chunk longer than the file")
            << riff({format, {"LIST", "info", 1 << 30}, sound}) << false;
        QTest::newRow("whole 16-bit mono") << riff({format, sound}) << true;
        QTest::newRow("whole 8-bit stereo")
            << riff({{"fmt ", formatBody(1, 2, 11025, 8)}, sound}) << true;
        // Three bytes from offset 44 end at 47, and the padding moves the data chunk to 48. A
        // reader that skipped only the three would look for the chunk one byte early.
        QTest::newRow("whole, odd chunk padded before the data")
            << riff({format, {"LIST", "odd"}, sound}) << true;
        QTest::newRow("whole, longer format chunk")
            << riff({{"fmt ", formatBody() + le(0, 2)}, sound}) << true;
        QTest::newRow("whole, trailing chunk after the data")
            << riff({format, sound, {"LIST", "tail"}}) << true;
    }

    void wholeWave()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, whole);
        QTemporaryDir folder;
        const QString path = folder.filePath("vrk.wav");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed before the check, so that all bytes are on disk when isWholeWave opens the file
        // by its path.
        file.close();
        QCOMPARE(isWholeWave(path), whole);
    }

    void collectionChimeIsWhole()
    {
        // The build puts the sound file beside the tests.
        QVERIFY(isWholeWave(QCoreApplication::applicationDirPath() + "/vrk.wav"));
        QVERIFY(!isWholeWave(QCoreApplication::applicationDirPath() + "/no such file.wav"));
    }

    void winnerSound_data()
    {
        // A null array means that no file is written, and an empty one that a file of no bytes is.
        // winnerSound tells them apart with isNull, so QByteArray() and QByteArray("") are not
        // interchangeable here.
        QTest::addColumn<QByteArray>("broken");
        QTest::addColumn<bool>("chime");
        QTest::addColumn<SoundResult>("result");
        // In this order: the sound system, once loaded, stays loaded.
        QTest::newRow("no sound file") << QByteArray() << false << SoundResult::NoFile;
        QTest::newRow("empty sound file") << QByteArray("") << false << SoundResult::NoFile;
        QTest::newRow("header-only sound file")
            << riff({{"fmt ", formatBody()}}) << false << SoundResult::NoFile;
        QTest::newRow("cut sound file")
            << riff({{"fmt ", formatBody()}, {"data", "ab", 4000}}) << false << SoundResult::NoFile;
        QTest::newRow("no audio device") << QByteArray() << true << SoundResult::NoDevice;
    }
    void winnerSound()
    {
        QFETCH(QByteArray, broken);
        QFETCH(bool, chime);
        QFETCH(SoundResult, result);
        QTemporaryDir folder;
        const QString saved = app::AppPath;
        // The build puts the sound file and the sound module beside the tests.
        app::AppPath = chime ? QCoreApplication::applicationDirPath() : folder.path();
        if (!broken.isNull()) {
            // The file closes at the end of this block, before the dialog looks for it.
            QFile file(app::appFile("vrk.wav"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(broken);
        }
        // Checks the set-up itself: the file is there just in the rows that want one.
        QCOMPARE(QFileInfo::exists(app::appFile("vrk.wav")), chime || !broken.isNull());
        // With nothing to play, any warning fails the row. The chime's row is left out, as only
        // there does a sound system start that might report the missing device.
        if (!chime) QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        {
            Winner winner;
            // Asked before the dialog is shown, so the sound must have been tried during
            // construction.
            QCOMPARE(winner.sound(), result);
            // Only a whole sound to play loads the sound system.
            if (SoundSystem) QCOMPARE(loaded(SoundSystem), chime);
            QCOMPARE(loaded("quintara-sound"), chime);
            // Silence never holds up the dialog: it shows and answers at once.
            ModalRun run;
            bool shown = false;
            run.run(winner, [&] {
                // Noted inside the modal loop, since after it the dialog is hidden again.
                shown = winner.isVisible();
                QTest::mouseClick(child<QPushButton>(winner, "Command1"), Qt::LeftButton);
            });
            QVERIFY(shown);
            QVERIFY(!run.stillOpen);
            QCOMPARE(winner.tag(), QStringLiteral("1"));
        }
        app::AppPath = saved;
    }

    // The keyboard's focus shows as the ring on the winner's buttons and the About box's text,
    // reached by Tab, and leaves with the focus.
    void keyboardFocusShows_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("widget");
        QTest::newRow("winner, New Game") << "Winner"
                                          << "Command1";
        QTest::newRow("winner, Quit") << "Winner"
                                      << "Command2";
        QTest::newRow("about box, text") << "About"
                                         << "Text1";
    }

    void keyboardFocusShows()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, widget);
        std::unique_ptr<QDialog> shown;
        if (dialog == "Winner")
            shown = std::make_unique<Winner>();
        else
            shown = std::make_unique<About>();
        shown->show();
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        auto* target = shown->findChild<QWidget*>(widget);
        QVERIFY(target);
        // Each Tab moves on by at most one widget, so as many presses as there are children go all
        // the way round. The bound ends the loop when the target cannot be reached.
        const int stops = shown->findChildren<QWidget*>().size();
        for (int n = 0; n < stops && !target->hasFocus(); ++n)
            QTest::keyClick(shown->windowHandle(), Qt::Key_Tab);
        QVERIFY(target->hasFocus());
        QString fault;
        // Polled, as the ring is painted only after the focus has moved. The last fault found is
        // kept to explain a timeout.
        QVERIFY2(
            QTest::qWaitFor([&] { return (fault = testing::focusRingFault(target)).isEmpty(); }),
            qPrintable(fault));
        // One more Tab has to take the focus away, so the dialog needs a second stop, and a text
        // box must not keep the key for itself.
        QTest::keyClick(shown->windowHandle(), Qt::Key_Tab);
        QVERIFY(!target->hasFocus());
        QVERIFY(QTest::qWaitFor([&] { return testing::showsNoFocusRing(target); }));
    }

    // About box

    void aboutLoad()
    {
        About about;
        QCOMPARE(about.windowTitle(),
                 QStringLiteral("About The Quintara Solitaire Collection for Windows 95"));
        // Equal least and greatest sizes are what keep the window from being resized.
        QCOMPARE(about.minimumSize(), QSize(436, 313));
        QCOMPARE(about.maximumSize(), QSize(436, 313));
        QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(about.windowFlags() & Qt::WindowMinMaxButtonsHint));

        auto* label = child<QLabel>(about, "label1_0");
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("The Quintara Solitaire Collection v2.5"));
        QCOMPARE(label->font().pointSizeF(), 8.0);
        QVERIFY(label->font().bold());
        QVERIFY(!label->autoFillBackground());
        // The parent is checked because the geometry below is measured from it: at 40, 16 in a
        // frame that itself stands at 8, 8, the label lies at 48, 24 in the window.
        QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("Frame1"));
        QCOMPARE(label->geometry(), QRect(40, 16, 233, 25));

        auto* text = child<QPlainTextEdit>(about, "Text1");
        QVERIFY(text);
        QVERIFY(text->isReadOnly());
        // Compared without translating line breaks, unlike the other pages. The box gives back LF
        // alone, so ProgramText must contain no CR LF.
        QCOMPARE(text->toPlainText(), app::ProgramText);
        QCOMPARE(text->geometry(), QRect(8, 64, 297, 225));
        QCOMPARE(text->palette().color(QPalette::Base), Teal);
        QCOMPARE(text->palette().color(QPalette::Text), White);
        QVERIFY(!text->font().bold());
        QCOMPARE(text->font().pointSizeF(), 9.75);

        QCOMPARE(child<QWidget>(about, "Frame1")->geometry(), QRect(8, 8, 313, 297));
        QCOMPARE(child<QWidget>(about, "Frame2")->geometry(), QRect(328, 8, 105, 297));
    }

    void aboutButtons_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("top");
        // The index is the end of the button's object name. The tops are 64 apart and the buttons
        // 49 high, which leaves 15 between them.
        QTest::newRow("Program") << 0 << "&Program" << 32;
        QTest::newRow("Company") << 1 << "&Company" << 96;
        QTest::newRow("Internet") << 2 << "&Internet" << 160;
        QTest::newRow("OK") << 3 << "&OK" << 224;
    }

    void aboutButtons()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(int, top);
        About about;
        auto* button =
            child<QPushButton>(about, qPrintable(QStringLiteral("Command2_%1").arg(index)));
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), QRect(8, top, 89, 49));
        QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("Frame2"));
        QCOMPARE(button->font().pointSizeF(), 9.75);
        // Only OK is the default button; aboutOkKeepsText depends on this when it presses Enter.
        QCOMPARE(button->isDefault(), index == 3);
    }

    void aboutPages_data()
    {
        using namespace maker;
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("page");
        // Spelled out line by line, as aboutCompanyColumnsLineUp counts on its order: eleven line
        // breaks make twelve lines, 0 to 11, with the tabbed ones at 5, 6, 7, 10 and 11. The
        // number of tabs varies with the length of the heading before them.
        const QString company =
            QString::fromLatin1(CompanyName) + "\r\n" + PostalBox + "\r\n" + CityLine + "\r\n" +
            Country + "\r\n" + "\r\n" + "Orders: \t\t" + OrderPhone + "\r\n" + "International:\t" +
            InternationalPhone + "\r\n" + "FAX:\t\t" + FaxNumber + "\r\n" + "\r\n" + "EMAIL\r\n" +
            "   America Online: \t" + OnlineMember + "\r\n" + "   Internet:\t\t" + OrderEmail;
        const QString internet =
            QStringLiteral(
                "Visit our Internet site to get the latest versions of any of our "
                "programs.  The Brenvale Home Page is located at:\r\n\r\n     ") +
            HomePage;
        QTest::newRow("Program") << 0 << app::ProgramText;
        QTest::newRow("Company") << 1 << company;
        QTest::newRow("Internet") << 2 << internet;
    }

    void aboutPages()
    {
        QFETCH(int, index);
        QFETCH(QString, page);
        // The page itself keeps CR LF, so it is compared as it is; only the text read back from
        // the box below has its breaks translated.
        if (index == 1) QCOMPARE(About::companyPage(), page);
        if (index == 2) QCOMPARE(About::internetPage(), page);

        About about;
        auto* text = child<QPlainTextEdit>(about, "Text1");
        // From another page, so that the button must change the text.
        const int other = index == 1 ? 2 : 1;
        QTest::mouseClick(
            child<QPushButton>(about, qPrintable(QStringLiteral("Command2_%1").arg(other))),
            Qt::LeftButton);
        // Shows that the other page really is up, without which the next click could do nothing
        // and still pass.
        QVERIFY(text->toPlainText() != QString(page).replace("\r\n", "\n"));
        QTest::mouseClick(
            child<QPushButton>(about, qPrintable(QStringLiteral("Command2_%1").arg(index))),
            Qt::LeftButton);
        // The text box shows each line once: CR LF is one line break.
        QCOMPARE(text->toPlainText(), QString(page).replace("\r\n", "\n"));
        // One paragraph more than there are line breaks: the company page's eleven make twelve.
        // Had CR and LF each counted as a break, there would be more.
        QCOMPARE(text->document()->blockCount(), int(page.count("\r\n")) + 1);
    }

    void aboutCompanyColumnsLineUp()
    {
        About about;
        about.show();
        // The lines are laid out to the box's real width only once it is shown, and both the line
        // counts and the tab positions come from that layout.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto* text = child<QPlainTextEdit>(about, "Text1");
        QTest::mouseClick(child<QPushButton>(about, "Command2_1"), Qt::LeftButton);
        // Orders, International and FAX; then America Online and Internet.
        // Each of these lines fits the box without wrapping.
        for (int line : {5, 6, 7, 10, 11})
            QCOMPARE(text->document()->findBlockByNumber(line).layout()->lineCount(), 1);
        const qreal column = columnAfterTabs(text, 5);
        const qreal headingEnd =
            QFontMetricsF(text->font()).horizontalAdvance(QStringLiteral("   America Online: "));
        // The column must lie past the end of the widest heading. Otherwise that line's tab would
        // jump on to the next stop and break the column.
        QVERIFY(column > headingEnd);
        for (int line : {6, 7, 10, 11}) QCOMPARE(columnAfterTabs(text, line), column);
    }

    void aboutOkKeepsText_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("Enter") << true;
    }

    void aboutOkKeepsText()
    {
        QFETCH(bool, byKey);
        About about;
        auto* text = child<QPlainTextEdit>(about, "Text1");
        ModalRun run;
        run.run(about, [&] {
            // Moves off the opening page first, so that a box set back to its first text by OK
            // would be noticed.
            QTest::mouseClick(child<QPushButton>(about, "Command2_2"), Qt::LeftButton);
            if (byKey) {
                // The key goes to the Internet button, not to OK. It closes the box only because
                // that button lets Return pass up to the dialog, which then clicks its default
                // button.
                QTest::keyClick(child<QPushButton>(about, "Command2_2"), Qt::Key_Return);
            } else {
                QTest::mouseClick(child<QPushButton>(about, "Command2_3"), Qt::LeftButton);
            }
        });
        QVERIFY(!run.stillOpen);
        QCOMPARE(text->toPlainText(), About::internetPage().replace("\r\n", "\n"));
    }

    void showAboutReturnsAndDeletes()
    {
        QWidget owner;
        // Turns null when the dialog is deleted, which is how the last check sees that showAbout
        // leaves nothing behind on its owner.
        QPointer<About> seen;
        bool wasModal = false;
        // Set before showAbout, which does not return until the box is closed. The timer fires in
        // the box's own loop, where it is already a child of the owner.
        QTimer::singleShot(0, &owner, [&] {
            seen = owner.findChild<About*>();
            if (!seen) return;
            wasModal = seen->isVisible() && seen->isModal();
            QTest::mouseClick(seen->findChild<QPushButton*>("Command2_3"), Qt::LeftButton);
            // Still open: close it so that the test goes on; the check below fails.
            if (seen && seen->isVisible()) seen->reject();
        });
        showAbout(&owner);
        QVERIFY(wasModal);
        QVERIFY(seen.isNull());
    }

    // Command lines

    void commandLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        const QString viewer =
            QStringLiteral("/opt/quintara/quintara-help") + testing::ProgramSuffix;
        // After WINHELP the rest of the line is one argument, blanks and all. Other programs have
        // their lines split at blanks, as the rows further down show.
        QTest::newRow("help file with blanks") << "WINHELP /home/pat/My Games/VRK.HLP" << viewer
                                               << QStringList{"/home/pat/My Games/VRK.HLP"};
        QTest::newRow("lower case help") << "winhelp C:\\Program Files\\CATALOG.HLP" << viewer
                                         << QStringList{"C:\\Program Files\\CATALOG.HLP"};
        // Just one blank is taken off as the separator. The second one, the two inside and the one
        // at the end all stay in the argument.
        QTest::newRow("blanks after the single separator")
            << "WinHelp  two  blanks.hlp " << viewer << QStringList{" two  blanks.hlp "};
        // No argument at all, which is not the same as one empty argument.
        QTest::newRow("help alone") << "WINHELP" << viewer << QStringList{};
        QTest::newRow("other program") << "notepad readme.txt"
                                       << "notepad" << QStringList{"readme.txt"};
        // Quotes keep blanks inside a word and are themselves dropped, for the program as well as
        // for its arguments.
        QTest::newRow("quoted words") << "\"/opt/my tools/run\" -x \"a b\""
                                      << "/opt/my tools/run" << QStringList{"-x", "a b"};
        // The command has to match as a whole word: a longer name that merely begins with it is
        // started as a program of its own.
        QTest::newRow("not quite help") << "WINHELPER file"
                                        << "WINHELPER" << QStringList{"file"};
    }

    void commandLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        const QString saved = app::AppPath;
        app::AppPath = QStringLiteral("/opt/quintara");
        // Starts nothing: it notes the call and reports success, so paths that do not exist on the
        // machine can be used in the rows.
        app::setProgramStarter([](const QString& p, const QStringList& a) {
            ++starts;
            recorded = p;
            recordedArguments = a;
            return true;
        });
        const bool started = startCommandLine(line);
        // Put back before the first check, because a failing check returns from the function at
        // once.
        app::AppPath = saved;
        QVERIFY(started);
        QCOMPARE(starts, 1);
        QCOMPARE(recorded, program);
        QCOMPARE(recordedArguments, arguments);
    }

    void commandLineNotStarted_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("failingStarter");
        QTest::addColumn<int>("expectedStarts");
        // With nothing to start, the starter is not even asked, hence 0 starts. In the last two
        // rows it is asked once and its failure has to come back to the caller.
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks") << "   " << false << 0;
        QTest::newRow("starter fails") << "notepad x" << true << 1;
        QTest::newRow("help starter fails") << "WINHELP x.hlp" << true << 1;
    }

    void commandLineNotStarted()
    {
        QFETCH(QString, line);
        QFETCH(bool, failingStarter);
        QFETCH(int, expectedStarts);
        app::setProgramStarter([failingStarter](const QString&, const QStringList&) {
            ++starts;
            return !failingStarter;
        });
        // Starts out true, so that the false checked below can only come from the call.
        bool started = true;
        QVERIFY_THROWS_NO_EXCEPTION(started = startCommandLine(line));
        QVERIFY(!started);
        QCOMPARE(starts, expectedStarts);
    }

    void commandLineMissingProgram()
    {
        // No starter: a real start of a program that is not there.
        QTemporaryDir empty;
        // The folder has just been made and is empty, so the path cannot name a program by chance.
        // The failure must come back as false, as from a starter that fails.
        QVERIFY(!startCommandLine(empty.path() + QStringLiteral("/no-such-program --flag")));
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
