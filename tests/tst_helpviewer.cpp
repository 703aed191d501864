// The help viewer: reading help files, turning topics into HTML, and the viewer window.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>
#include <cstdio>

#include "focuslook.h"
#include "helpfile.h"
#include "helpwindow.h"

using help::Block;
using help::HelpFile;
using help::HelpWindow;
using help::Topic;

namespace {

// realHelpFiles looks for these exact names in the shipped help text, so a game renamed there has
// to be renamed here too.
const QStringList GameNames = {
    QStringLiteral("Klondike"),           QStringLiteral("Monte Carlo"),
    QStringLiteral("Four Seasons"),       QStringLiteral("Pyramid"),
    QStringLiteral("Canfield"),           QStringLiteral("King's Audience"),
    QStringLiteral("Poker Solitaire"),    QStringLiteral("Golf"),
    QStringLiteral("Beleaguered Castle"),
};

// Gives the one-letter code used in the expected strings of the parser tests.
QChar kindLetter(Block::Kind kind)
{
    // There is no default case, so a compiler can warn when a new kind is not handled; the
    // question mark below covers a value outside the enumeration.
    switch (kind) {
        case Block::Paragraph: return u'P';
        case Block::Heading: return u'H';
        case Block::Bullet: return u'B';
    }
    return u'?';
}

// One line per topic: "id|title|P:paragraph;H:heading;B:bullet".
QString dump(const HelpFile& file)
{
    // The tests compare whole files in this form, so order, titles, kinds and text are checked in
    // one string.
    QStringList lines;
    for (const Topic& topic : file.topics()) {
        QStringList blocks;
        for (const Block& block : topic.blocks) {
            blocks << QString(kindLetter(block.kind)) + u':' + block.text;
        }
        // The title and the blocks go in with one two-argument call, which replaces both places in
        // a single pass. In separate calls, a title holding a text such as %3 would be filled in
        // by mistake.
        lines << QStringLiteral("%1|%2|%3").arg(topic.id).arg(topic.title, blocks.join(u';'));
    }
    return lines.join(u'\n');
}

// Keeps the order in which the parser reported the issues, which the expected lists rely on.
QList<int> issueLines(const HelpFile& file)
{
    QList<int> lines;
    for (const help::ParseIssue& issue : file.issues()) lines << issue.line;
    return lines;
}

// Every word of a topic's text, as a reader would find it in the plain text.
QString topicPlainText(const Topic& topic)
{
    // The text passes through the HTML conversion and Qt's own HTML reader, so badly escaped text
    // would be lost or changed here.
    QTextDocument document;
    document.setHtml(help::topicToHtml(topic));
    return document.toPlainText();
}

// Opening for writing empties an older file of the same name. The file is closed when the function
// returns, so the caller can read it at once.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

// Finds the pane by its object name. Without one the result is a null string, so a search for
// expected text fails instead of crashing.
QString shownText(const HelpWindow& window)
{
    const auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("helpText"));
    return browser ? browser->toPlainText() : QString();
}

// Returns null when the window has no child list of this object name.
QListWidget* contentsOf(const HelpWindow& window)
{
    return window.findChild<QListWidget*>(QStringLiteral("contents"));
}

// Compares the whole text of an action, so a mnemonic's ampersand added to a label would make the
// search fail. Returns null when nothing matches.
QAction* actionNamed(const HelpWindow& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

// The lower-case words "first" and "second" each occur in just one topic, which windowShowsTopic
// uses to tell that the other topic is not shown. The last line holds characters that HTML would
// misread, and it ends with a line break so that windowNavigates can append a third topic.
const QByteArray TwoTopics =
    "@topic 10 First topic\n"
    "Text of the first topic.\n"
    "@topic 20 Second topic\n"
    "= Moves\n"
    "Text of the second topic.\n"
    "- Drag <cards> & drop them.\n";

}  // namespace

// Qt Test runs the private slots in the order of their declaration and feeds each one from the
// slot of the same name ending in _data, if there is one. The first groups test parsing and
// conversion, mostly without a window; the later ones drive HelpWindow and read back what it
// shows.
class TestHelpViewer : public QObject {
    Q_OBJECT

private slots:
    void parseBlocks_data();
    void parseBlocks();
    void parseTopics_data();
    void parseTopics();
    void malformed_data();
    void malformed();
    void longBlocksAreCut_data();
    void longBlocksAreCut();
    void cutBlockShowsNote();
    void decodesBytes_data();
    void decodesBytes();
    void readsFiles();
    void topicIds_data();
    void topicIds();
    void inlineHtml_data();
    void inlineHtml();
    void topicHtml();
    void resolvesPath();

    void windowShowsTopic_data();
    void windowShowsTopic();
    void windowMessages_data();
    void windowMessages();
    void windowNavigates();
    void textPaneShowsTheFocus();
    void readInParts();

    void realHelpFiles_data();
    void realHelpFiles();

    void windowFitsTheScreen_data();
    void windowFitsTheScreen();

private:
    // One folder shared by several tests and removed with the test object. Tests write the files
    // they need before opening them; missing.hlp and does-not-exist.hlp must not be created, as
    // their absence is what is tested.
    QTemporaryDir dir_;
};

void TestHelpViewer::parseBlocks_data()
{
    // The body comes after a fixed topic line that parseBlocks puts before it; the blocks are
    // written in the form that dump gives.
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("blocks");

    QTest::newRow("one line") << "Hello."
                              << "P:Hello.";
    // A line break, an indent and a tab each end up as a single space, and spaces at the end are
    // dropped.
    QTest::newRow("lines join") << "Two\n  lines\tjoined  "
                                << "P:Two lines joined";
    QTest::newRow("blank line splits") << "One.\n\nTwo."
                                       << "P:One.;P:Two.";
    QTest::newRow("white-space line splits") << "One.\n \t \nTwo."
                                             << "P:One.;P:Two.";
    // The carriage return is no part of the text, and a line holding nothing else counts as blank.
    QTest::newRow("windows line ends") << "One\r\nmore\r\n\r\nTwo\r\n"
                                       << "P:One more;P:Two";
    QTest::newRow("heading") << "= Rules\nText."
                             << "H:Rules;P:Text.";
    QTest::newRow("heading ends paragraph") << "Text.\n= Rules"
                                            << "P:Text.;H:Rules";
    QTest::newRow("bullets") << "- one\n- two"
                             << "B:one;B:two";
    // Later lines belong to the bullet whether indented or not; the blank line ends it.
    QTest::newRow("bullet continues") << "- one\n  more\nstill\n\nAfter."
                                      << "B:one more still;P:After.";
    QTest::newRow("bullet ends paragraph") << "Text\n- item"
                                           << "P:Text;B:item";
    QTest::newRow("indented marks") << "   = Head\n   - item"
                                    << "H:Head;B:item";
    // A mark counts only with white space after it, so both lines are plain text and join into one
    // paragraph.
    QTest::newRow("lead needs space") << "-5 points\n=x"
                                      << "P:-5 points =x";
    // A mark with nothing behind it makes no empty bullet or heading; the character itself is
    // kept.
    QTest::newRow("bare leads are text") << "-\n\n="
                                         << "P:-;P:=";
    // A comment line vanishes without splitting the paragraph, unlike a blank line.
    QTest::newRow("comment skipped") << "One\n# note\ntwo"
                                     << "P:One two";
    // The doubled backslash in the source is one in the text. The parser removes it and keeps the
    // mark as an ordinary character.
    QTest::newRow("escaped leads") << "\\- not a bullet\n\n\\= not a heading\n\n\\# not a comment"
                                   << "P:- not a bullet;P:= not a heading;P:# not a comment";
    QTest::newRow("escaped topic line") << "\\@topic 5 Text"
                                        << "P:@topic 5 Text";
    // A backslash is dropped only before a character that it can escape; here it is followed by
    // the letter n and stays.
    QTest::newRow("other backslash kept") << "\\n stays"
                                          << "P:\\n stays";
    // The keyword has to be the whole word after the at sign, so neither line starts a topic.
    QTest::newRow("at-word is text") << "@topics 5 more\n@ home"
                                     << "P:@topics 5 more @ home";
    QTest::newRow("no text") << ""
                             << "";
}

void TestHelpViewer::parseBlocks()
{
    QFETCH(QString, body);
    QFETCH(QString, blocks);
    // The fixed first line gives the topic number 1 and the title T, which explains the prefix in
    // the comparison below.
    const HelpFile file = HelpFile::fromText(QStringLiteral("@topic 1 T\n") + body);
    QCOMPARE(file.status(), HelpFile::Ok);
    QCOMPARE(dump(file), QStringLiteral("1|T|") + blocks);
    // The odd forms in these rows are legal, so none of them may be reported.
    QVERIFY(file.issues().isEmpty());
}

void TestHelpViewer::parseTopics_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("topics");

    QTest::newRow("one") << "@topic 41003 The collection\nText."
                         << "41003|The collection|P:Text.";
    // Topics keep the order of the file, here 3, 1, 2, and are not sorted by number. A topic
    // without text is allowed.
    QTest::newRow("several") << "@topic 3 Three\nA\n@topic 1 One\n\n@topic 2 Two\nB\n"
                             << "3|Three|P:A\n1|One|\n2|Two|P:B";
    QTest::newRow("keyword in any case") << "@TOPIC 5 Five\n@Topic 6 Six"
                                         << "5|Five|\n6|Six|";
    // Runs of spaces and tabs inside the title shrink to one space, and those at its ends go.
    QTest::newRow("title spaces tidied") << "  @topic\t7   Seven \t of  them  "
                                         << "7|Seven of them|";
    // A topic line ends an open paragraph without a blank line; the next row shows the same for a
    // bullet.
    QTest::newRow("paragraph ends at topic") << "@topic 1 A\nx\n@topic 2 B\ny"
                                             << "1|A|P:x\n2|B|P:y";
    QTest::newRow("bullet ends at topic") << "@topic 1 A\n- x\n@topic 2 B\ny"
                                          << "1|A|B:x\n2|B|P:y";
    // Both ends of the accepted range; malformed_data has the number one past the upper end.
    QTest::newRow("zero and maximum") << "@topic 0 Zero\n@topic 2147483647 Max"
                                      << "0|Zero|\n2147483647|Max|";
    QTest::newRow("leading zeros") << "@topic 007 Bond"
                                   << "7|Bond|";
}

void TestHelpViewer::parseTopics()
{
    QFETCH(QString, text);
    QFETCH(QString, topics);
    const HelpFile file = HelpFile::fromText(text);
    QCOMPARE(dump(file), topics);
    QCOMPARE(file.status(), HelpFile::Ok);
    QVERIFY(file.issues().isEmpty());
    for (const Topic& topic : file.topics()) {
        // The pointer is tested first, since the next line follows it.
        QVERIFY(file.findTopic(topic.id));
        QCOMPARE(file.findTopic(topic.id)->title, topic.title);
    }
}

void TestHelpViewer::malformed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("topics");
    // Line numbers count from 1, with comments and blank lines included.
    QTest::addColumn<QList<int>>("issueLines");

    QTest::newRow("empty") << ""
                           << "" << QList<int>{};
    // A file without topics gives no issue by itself; it takes stray text or a bad topic line.
    QTest::newRow("only comments and blanks") << "# a\n\n  # b\n"
                                              << "" << QList<int>{};
    // Two stray lines make one issue, at the first of them.
    QTest::newRow("no topics") << "Just some text.\nMore text."
                               << "" << QList<int>{1};
    QTest::newRow("text before first topic") << "# about\nStray\nlines\n@topic 4 Four\nKept."
                                             << "4|Four|P:Kept." << QList<int>{2};
    QTest::newRow("duplicate keeps first")
        << "@topic 4 First\nOne.\n@topic 4 Again\nTwo.\n@topic 5 Next\nThree."
        << "4|First|P:One.\n5|Next|P:Three." << QList<int>{3};
    // The text below a bad topic line goes with it. If it were kept, "B." and the bullet would
    // wrongly become part of topic 1.
    QTest::newRow("non-numeric topic ignored")
        << "@topic 1 Good\nA.\n@topic abc Bad\nB.\n- c\n@topic 2 Fine\nD."
        << "1|Good|P:A.\n2|Fine|P:D." << QList<int>{3};
    // The number has to end at white space; 12 is not picked out of 12x.
    QTest::newRow("number glued to text") << "@topic 12x Bad\nB."
                                          << "" << QList<int>{1};
    QTest::newRow("negative number") << "@topic -5 Bad\nB."
                                     << "" << QList<int>{1};
    // One more than the largest topic number, so it must be refused and not wrap round to a
    // negative value.
    QTest::newRow("number too big") << "@topic 2147483648 Bad\n@topic 1 A"
                                    << "1|A|" << QList<int>{1};
    QTest::newRow("no number") << "@topic\nB.\n@topic 1 A"
                               << "1|A|" << QList<int>{1};
    // The topic is kept under a title made from its number, but the missing title is still
    // reported.
    QTest::newRow("no title") << "@topic 7\nText."
                              << "7|Topic 7|P:Text." << QList<int>{1};
    // The bad line is reported and the lines below it are skipped with it, so they do not count as
    // a second issue.
    QTest::newRow("bad first topic is not stray text") << "@topic x Bad\nB.\nC."
                                                       << "" << QList<int>{1};
    // The parser leaves such characters as they are; escaping them is the task of the HTML
    // conversion.
    QTest::newRow("html-like text kept as text")
        << "@topic 1 <b>Bold</b>\n<script>alert(1)</script> &amp;"
        << "1|<b>Bold</b>|P:<script>alert(1)</script> &amp;" << QList<int>{};
}

void TestHelpViewer::malformed()
{
    QFETCH(QString, text);
    QFETCH(QString, topics);
    QFETCH(QList<int>, issueLines);
    const HelpFile file = HelpFile::fromText(text);
    QCOMPARE(dump(file), topics);
    // The status depends on whether a topic was found, so a file with issues can still be Ok.
    QCOMPARE(file.status(), topics.isEmpty() ? HelpFile::NoTopics : HelpFile::Ok);
    // The leading colons are needed: the fetched variable of the same name hides the function.
    QCOMPARE(::issueLines(file), issueLines);
    for (const help::ParseIssue& issue : file.issues()) QVERIFY(!issue.message.isEmpty());
}

void TestHelpViewer::longBlocksAreCut_data()
{
    QTest::addColumn<QString>("body");      // the lines after "@topic 1 T"
    QTest::addColumn<QString>("expected");  // the first block's text
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("after");  // what follows the first block

    // Shorthand for building long input; n = 2 turns "*a*" into "*a**a*".
    const auto times = [](const QString& piece, int n) { return piece.repeated(n); };
    const QString run = QStringLiteral("*a*");
    // A run has two asterisks, so half the number of allowed marks gives the runs that fit.
    const int runsKept = help::MaxBoldMarks / 2;
    // The line after the huge one belongs to the same paragraph and is left out with the rest. The
    // blank line ends the skipping, so "Next." is read.
    QTest::newRow("bold runs on one line")
        << times(run, 500000) + "\nLeft out.\n\nNext." << times(run, runsKept) << true << "P:Next.";
    QTest::newRow("bold runs just fit")
        << times(run, runsKept) << times(run, runsKept) << false << "";
    // Joined lines have a space between the runs, so the expected text is built by turning each
    // "**" into "* *". Spreading the runs over lines must not get round the limit.
    QTest::newRow("bold runs over many lines")
        << times(run + "\n", runsKept + 50) + "\nNext." << times(run, runsKept).replace("**", "* *")
        << true << "P:Next.";
    // The backslashes stay in the block's text here; inlineToHtml removes them later.
    QTest::newRow("escaped asterisks are plain text")
        << times("\\*", 1000) << times("\\*", 1000) << false << "";
    const QString word = QStringLiteral("words ");  // the limit falls inside a word
    // Rounds down to whole words. With a limit of 20, for example, 20 / 6 gives 3 words, and
    // trimming the last space leaves 17 characters.
    const int wordsKept = int(help::MaxBlockChars / word.size());
    // Three times as many words as fit; the cut goes back to the last space, so no part of a word
    // is left.
    QTest::newRow("long line cut at a space")
        << times(word, 3 * wordsKept) << times(word, wordsKept).trimmed() << true << "";
    QTest::newRow("long line just fits")
        << times(word, wordsKept).trimmed() << times(word, wordsKept).trimmed() << false << "";
    // After the cut, further lines of the paragraph are skipped up to the blank line, and the
    // bullet behind it is read normally.
    QTest::newRow("long paragraph over many lines, the rest left out")
        << times("words\n", 3 * wordsKept) + "\n- item" << times(word, wordsKept).trimmed() << true
        << "B:item";
    // The mark and its space are not part of the text, so a bullet keeps as many words as a
    // paragraph.
    QTest::newRow("long bullet") << "- " + times(word, 3 * wordsKept)
                                 << times(word, wordsKept).trimmed() << true << "";
    // A heading is one line long, so the line below it starts a paragraph even after a cut.
    QTest::newRow("long heading") << "= " + times(word, 3 * wordsKept) + "\nNext."
                                  << times(word, wordsKept).trimmed() << true << "P:Next.";
    // The limit itself: a paragraph of exactly as many characters is whole, one more is cut.
    const QString atLimit(help::MaxBlockChars, u'a');
    QTest::newRow("a paragraph of exactly the limit") << atLimit << atLimit << false << "";
    QTest::newRow("a paragraph one past the limit") << atLimit + u'a' << atLimit << true << "";
    const QString half(help::MaxBlockChars / 2, u'b');
    // The line break counts as the one space it becomes: half + 1 + (half - 1) is twice the half,
    // the whole limit.
    QTest::newRow("exactly the limit over two lines")
        << half + u'\n' + half.chopped(1) << half + u' ' + half.chopped(1) << false << "";
    // The cut falls inside the second run of letters, although there is a space halfway; the text
    // is not taken back that far.
    QTest::newRow("one past the limit over two lines")
        << half + u'\n' + half << half + u' ' + half.chopped(1) << true << "";
    const QString letters(help::MaxBlockChars - 1, u'a');
    const QString smile = QStringLiteral("\U0001F600");
    // The sign takes two UTF-16 units and just one is free, so it is left out whole and the text
    // ends one short of the limit.
    QTest::newRow("no space: never half a character")
        << letters + times(smile, 10) << letters << true << "";
    // A backslash and its asterisk stay together; cut between them, the text would end in a stray
    // backslash.
    QTest::newRow("no space: never half an escape")
        << letters + times("\\*", 10) << letters << true << "";
}

void TestHelpViewer::longBlocksAreCut()
{
    QFETCH(QString, body);
    QFETCH(QString, expected);
    QFETCH(bool, cut);
    QFETCH(QString, after);
    const HelpFile file = HelpFile::fromText(QStringLiteral("@topic 1 T\n") + body);
    // The comparison ends the test at once when it fails, so first() is not called on an empty
    // list.
    QCOMPARE(file.topics().size(), 1);
    const QList<Block>& blocks = file.topics().first().blocks;
    QVERIFY(!blocks.isEmpty());
    // Sizes are compared first, so that a failure reads as two numbers and not as two very long
    // strings.
    QCOMPARE(blocks.first().text.size(), expected.size());
    QCOMPARE(blocks.first().text, expected);
    QCOMPARE(blocks.first().cut, cut);
    QVERIFY(blocks.first().text.size() <= help::MaxBlockChars);
    QStringList rest;
    // The first block has been checked above; the others are put into the form that dump uses.
    for (qsizetype i = 1; i < blocks.size(); ++i)
        rest << QString(kindLetter(blocks[i].kind)) + u':' + blocks[i].text;
    QCOMPARE(rest.join(u';'), after);
    // The writer of the file hears of it once, at the line where the block passed the limit.
    QCOMPARE(file.issues().size(), cut ? 1 : 0);
}

void TestHelpViewer::cutBlockShowsNote()
{
    // The viewer must show these exact words, so a change to its wording has to be made here too.
    const QString note =
        QStringLiteral("(The rest of this paragraph is too long to show and has been left out.)");
    QTemporaryDir folder;
    const QString path = folder.filePath("HUGE.HLP");
    // 500,000 runs of three characters on one line: a block far over the limit has to open in the
    // window like any other.
    QVERIFY(writeFile(path,
                      "@topic 1 Huge\n" + QByteArray("*a*").repeated(500000) + "\n\nAfter it.\n"));
    HelpWindow window;
    window.open(path, QStringLiteral("1"));
    QCOMPARE(window.currentTopicId(), 1);
    const QString shown = shownText(window);
    // What fits, then the note in the same paragraph, then the rest of the topic.
    QVERIFY(
        shown.contains(QStringLiteral("a").repeated(help::MaxBoldMarks / 2) + u' ' + note + u'\n'));
    // One letter more than the limit allows must not be there. The bold letters stand side by side
    // in the plain text because their asterisks are gone.
    QVERIFY(!shown.contains(QStringLiteral("a").repeated(help::MaxBoldMarks / 2 + 1)));
    QVERIFY(shown.endsWith(QStringLiteral("After it.")));
    const Topic* topic = window.file().findTopic(1);
    QVERIFY(topic);
    // The note is in italics inside the same paragraph element, after the last bold run that
    // fitted.
    QVERIFY(help::topicToHtml(*topic).contains(QStringLiteral("<b>a</b> <i>") + note +
                                               QStringLiteral("</i></p>")));
    // A block that fits carries no note.
    QCOMPARE(topicPlainText(*topic).count(note), 1);
}

void TestHelpViewer::decodesBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("topics");
    QTest::addColumn<QList<int>>("issueLines");

    QTest::newRow("utf-8") << QByteArray("@topic 1 Caf\xc3\xa9\nNa\xc3\xafve \xe2\x80\x94 ok")
                           << QStringLiteral("1|Caf\u00e9|P:Na\u00efve \u2014 ok") << QList<int>{};
    // The mark has to be removed before parsing; left in place it would stand before the at sign
    // and hide the first topic line.
    QTest::newRow("byte order mark")
        << QByteArray("\xef\xbb\xbf@topic 2 Two\nx") << QStringLiteral("2|Two|P:x") << QList<int>{};
    QTest::newRow("bad bytes") << QByteArray("@topic 3 Three\nbad \xff\xfe here")
                               << QStringLiteral("3|Three|P:bad \ufffd\ufffd here")
                               << QList<int>{0};
}

void TestHelpViewer::decodesBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, topics);
    QFETCH(QList<int>, issueLines);
    const HelpFile file = HelpFile::fromBytes(bytes);
    QCOMPARE(dump(file), topics);
    QCOMPARE(::issueLines(file), issueLines);
}

void TestHelpViewer::readsFiles()
{
    QVERIFY(dir_.isValid());
    const QString good = dir_.filePath(QStringLiteral("good.hlp"));
    QVERIFY(writeFile(good, TwoTopics));
    const HelpFile file = HelpFile::fromFile(good);
    QCOMPARE(file.status(), HelpFile::Ok);
    QCOMPARE(file.topics().size(), 2);
    QCOMPARE(file.findTopic(20)->title, QStringLiteral("Second topic"));
    // An unknown number gives a null pointer.
    QVERIFY(!file.findTopic(30));

    // A missing file, a folder and an empty name all count as unreadable.
    QCOMPARE(HelpFile::fromFile(dir_.filePath(QStringLiteral("missing.hlp"))).status(),
             HelpFile::Unreadable);
    QCOMPARE(HelpFile::fromFile(dir_.path()).status(), HelpFile::Unreadable);
    QCOMPARE(HelpFile::fromFile(QString()).status(), HelpFile::Unreadable);

    const QString empty = dir_.filePath(QStringLiteral("empty.hlp"));
    QVERIFY(writeFile(empty, QByteArray()));
    // An empty file can be read, so its status differs from that of a missing one.
    QCOMPARE(HelpFile::fromFile(empty).status(), HelpFile::NoTopics);
}

void TestHelpViewer::topicIds_data()
{
    QTest::addColumn<QString>("text");
    // Real topic numbers start at 0, so -1 is free to mean a refusal.
    QTest::addColumn<int>("id");  // -1: not a topic number

    QTest::newRow("plain") << "41003" << 41003;
    QTest::newRow("spaces around") << " 7 " << 7;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("maximum") << "2147483647" << help::MaxTopicId;
    QTest::newRow("one past maximum") << "2147483648" << -1;
    // Far more digits than an integer holds; the value must be refused and not cut down to some
    // other number.
    QTest::newRow("far too big") << "99999999999999999999999" << -1;
    QTest::newRow("negative") << "-1" << -1;
    // Only digits are accepted, so even a harmless sign makes the text invalid.
    QTest::newRow("plus sign") << "+5" << -1;
    QTest::newRow("letters") << "abc" << -1;
    QTest::newRow("trailing letter") << "41003a" << -1;
    QTest::newRow("inner space") << "41 003" << -1;
    QTest::newRow("empty") << "" << -1;
    // Digits of another script are digits to Unicode, but not to a topic number.
    QTest::newRow("other digits") << QStringLiteral("\u0664\u0661") << -1;
}

void TestHelpViewer::topicIds()
{
    QFETCH(QString, text);
    QFETCH(int, id);
    const std::optional<int> parsed = help::parseTopicId(text);
    // A refusal and a parsed value are told apart first; the value is then compared only when
    // there is one.
    QCOMPARE(parsed.has_value(), id >= 0);
    if (parsed) QCOMPARE(*parsed, id);
}

void TestHelpViewer::inlineHtml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");

    QTest::newRow("plain") << "Just text."
                           << "Just text.";
    QTest::newRow("escaped") << "<b>x</b> & \"q\""
                             << "&lt;b&gt;x&lt;/b&gt; &amp; &quot;q&quot;";
    // The ampersand itself is escaped, so the reader sees the five characters as they were typed.
    QTest::newRow("entity stays literal") << "&amp;"
                                          << "&amp;amp;";
    // The asterisks turn into tags, while the text between them is escaped like the rest.
    QTest::newRow("bold") << "Use *File > New Game* now"
                          << "Use <b>File &gt; New Game</b> now";
    QTest::newRow("two bolds") << "*a* and *b*"
                               << "<b>a</b> and <b>b</b>";
    // An asterisk without a partner stays in the text; the next row shows the same for one at the
    // start.
    QTest::newRow("lone star") << "5 * 3"
                               << "5 * 3";
    QTest::newRow("unclosed") << "*open"
                              << "*open";
    // Two asterisks with nothing between them make no empty bold element.
    QTest::newRow("empty pair") << "a ** b"
                                << "a ** b";
    QTest::newRow("escaped stars") << "\\*not bold\\*"
                                   << "*not bold*";
    // The escaped asterisk does not close the bold text; the last one does.
    QTest::newRow("escaped star inside bold") << "*a \\* b*"
                                              << "<b>a * b</b>";
    QTest::newRow("escaped star before bold") << "\\* *b*"
                                              << "* <b>b</b>";
    QTest::newRow("other backslash") << "a\\b"
                                     << "a\\b";
}

void TestHelpViewer::inlineHtml()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(help::inlineToHtml(text), html);
}

void TestHelpViewer::topicHtml()
{
    // The topic puts a heading, a two-line bullet, a paragraph between lists and HTML-like text
    // side by side, to test how one kind of block closes the one before.
    const HelpFile file = HelpFile::fromText(
        u"@topic 9 Tips & <tricks>\nIntro.\n= Heads\n- one\n- two\nmore\n\n"
        u"Between.\n- three\n\nEnd <i>plain</i> *bold*");
    QCOMPARE(file.topics().size(), 1);
    const Topic& topic = file.topics().first();
    const QString html = help::topicToHtml(topic);

    QVERIFY(html.contains(QStringLiteral("<h1>Tips &amp; &lt;tricks&gt;</h1>")));
    QVERIFY(html.contains(QStringLiteral("<h2>Heads</h2>")));
    // Neighbouring bullets share one list; a paragraph between them starts another.
    QVERIFY(html.contains(QStringLiteral(
        "<ul><li>one</li><li>two more</li></ul><p>Between.</p><ul><li>three</li></ul>")));
    // As many lists are closed as are opened.
    QCOMPARE(html.count(QStringLiteral("<ul>")), html.count(QStringLiteral("</ul>")));

    const QString plain = topicPlainText(topic);
    QVERIFY(plain.contains(QStringLiteral("Tips & <tricks>")));
    // Tags typed in the help text show as typed, while the file's own bold marks disappear.
    QVERIFY(plain.contains(QStringLiteral("End <i>plain</i> bold")));

    // Messages carry file names and arguments from outside the program, so both parts have to be
    // escaped as topics are.
    const QString message =
        help::messageToHtml(QStringLiteral("<Oops>"), QStringLiteral("File a&b.hlp"), QString());
    QVERIFY(message.contains(QStringLiteral("&lt;Oops&gt;")));
    QVERIFY(message.contains(QStringLiteral("a&amp;b.hlp")));
}

void TestHelpViewer::resolvesPath()
{
    QTemporaryDir programDir;
    QTemporaryDir workDir;
    QVERIFY(programDir.isValid() && workDir.isValid());
    // One file lies beside the program, one in the working folder and one in both, so each result
    // shows which folder was used.
    QVERIFY(writeFile(programDir.filePath(QStringLiteral("BESIDE.HLP")), TwoTopics));
    QVERIFY(writeFile(workDir.filePath(QStringLiteral("HERE.HLP")), TwoTopics));
    QVERIFY(writeFile(workDir.filePath(QStringLiteral("BOTH.HLP")), TwoTopics));
    QVERIFY(writeFile(programDir.filePath(QStringLiteral("BOTH.HLP")), TwoTopics));

    // The working folder belongs to the whole process, so it is remembered here and put back
    // below.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir.path()));
    const QString beside = help::resolveHelpPath(QStringLiteral("BESIDE.HLP"), programDir.path());
    const QString here = help::resolveHelpPath(QStringLiteral("HERE.HLP"), programDir.path());
    const QString both = help::resolveHelpPath(QStringLiteral("BOTH.HLP"), programDir.path());
    const QString nowhere = help::resolveHelpPath(QStringLiteral("NONE.HLP"), programDir.path());
    // This path names a folder that has no such file, although the program's folder has one by
    // that name. An absolute path must come back unchanged all the same.
    const QString absolute = workDir.filePath(QStringLiteral("BESIDE.HLP"));
    const QString absoluteResult = help::resolveHelpPath(absolute, programDir.path());
    // Put back before the first comparison: a failed one leaves the function, and later tests
    // would then run in a folder that has been deleted.
    QVERIFY(QDir::setCurrent(before));

    QCOMPARE(beside, programDir.filePath(QStringLiteral("BESIDE.HLP")));
    QCOMPARE(here, QStringLiteral("HERE.HLP"));
    // The working folder wins over the program's folder.
    QCOMPARE(both, QStringLiteral("BOTH.HLP"));
    // A file found nowhere keeps the name that was given.
    QCOMPARE(nowhere, QStringLiteral("NONE.HLP"));
    QCOMPARE(absoluteResult, absolute);
}

void TestHelpViewer::windowShowsTopic_data()
{
    // False opens the file with no topic argument at all, which is not the same as passing an
    // empty one.
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("first without argument")
        << false << QString() << 10 << "First topic - Help"
        << QStringList{QStringLiteral("First topic"), QStringLiteral("Text of the first topic.")};
    QTest::newRow("named topic") << true << "20" << 20 << "Second topic - Help"
                                 << QStringList{QStringLiteral("Second topic"),
                                                QStringLiteral("Moves"),
                                                QStringLiteral("Text of the second topic."),
                                                QStringLiteral("Drag <cards> & drop them.")};
    // Spaces round the number are accepted, as parseTopicId accepts them.
    QTest::newRow("named with spaces") << true << " 10 " << 10 << "First topic - Help"
                                       << QStringList{QStringLiteral("Text of the first topic.")};
}

void TestHelpViewer::windowShowsTopic()
{
    QFETCH(bool, named);
    QFETCH(QString, topic);
    QFETCH(int, id);
    QFETCH(QString, title);
    QFETCH(QStringList, texts);

    const QString path = dir_.filePath(QStringLiteral("window.hlp"));
    QVERIFY(writeFile(path, TwoTopics));
    HelpWindow window;
    // Both branches need a common type, hence the written-out optional.
    window.open(path, named ? std::optional<QString>(topic) : std::nullopt);
    window.show();

    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.currentTopicId(), id);
    QVERIFY(window.message().isEmpty());
    const QString shown = shownText(window);
    for (const QString& text : texts) QVERIFY2(shown.contains(text), qPrintable(text));
    // The search respects case, so it looks for the lower-case word in the other topic's text.
    QVERIFY(!shown.contains(id == 10 ? QStringLiteral("second") : QStringLiteral("first")));

    QListWidget* contents = contentsOf(window);
    QVERIFY(contents);
    // Asks whether the list would be seen inside the window, whatever the state of the window
    // itself.
    QVERIFY(contents->isVisibleTo(&window));
    QCOMPARE(contents->count(), 2);
    QCOMPARE(contents->item(0)->text(), QStringLiteral("First topic"));
    QCOMPARE(contents->item(1)->text(), QStringLiteral("Second topic"));
    // The list has to follow the topic opened from outside, not just clicks on its own rows.
    QCOMPARE(contents->currentRow(), id == 10 ? 0 : 1);
}

void TestHelpViewer::windowMessages_data()
{
    QTest::addColumn<QString>("fileName");  // empty: no such file
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("message");  // %1 stands for the file's path
    QTest::addColumn<int>("contentsCount");

    QTest::newRow("missing file") << QString() << QByteArray() << "41003"
                                  << "The help file %1 could not be opened." << 0;
    QTest::newRow("empty file") << "empty.hlp" << QByteArray() << "41003"
                                << "The help file %1 has no topics." << 0;
    QTest::newRow("text without topics") << "plain.hlp" << QByteArray("Only text.\n") << "1"
                                         << "The help file %1 has no topics." << 0;
    // The file itself is good, so its two topics stay listed beside the message.
    QTest::newRow("missing topic") << "two.hlp" << TwoTopics << "41099"
                                   << "Topic 41099 is not in this help file." << 2;
    // An argument that is no number gets the same message as a number that is not there, with the
    // argument quoted as given.
    QTest::newRow("non-numeric topic") << "two.hlp" << TwoTopics << "rules"
                                       << "Topic rules is not in this help file." << 2;
    QTest::newRow("out-of-range topic") << "two.hlp" << TwoTopics << "99999999999"
                                        << "Topic 99999999999 is not in this help file." << 2;
    // The tags are shown as text; if they were obeyed, the expected words would not be found in
    // the pane.
    QTest::newRow("html in topic argument") << "two.hlp" << TwoTopics << "<b>10</b>"
                                            << "Topic <b>10</b> is not in this help file." << 2;
}

void TestHelpViewer::windowMessages()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, topic);
    QFETCH(QString, message);
    QFETCH(int, contentsCount);

    // Used as it stands for the missing file, since no test writes a file of this name.
    QString path = dir_.filePath(QStringLiteral("does-not-exist.hlp"));
    if (!fileName.isEmpty()) {
        path = dir_.filePath(fileName);
        QVERIFY(writeFile(path, bytes));
    }
    // Only some messages name the file, and QString::arg warns when there is no place to fill. The
    // path appears with the platform's own separators.
    if (message.contains(QStringLiteral("%1"))) {
        message = message.arg(QDir::toNativeSeparators(path));
    }

    HelpWindow window;
    window.open(path, topic);
    window.show();

    QCOMPARE(window.message(), message);
    QVERIFY2(shownText(window).contains(message), qPrintable(shownText(window)));
    // No topic is current while a message is shown, and the title names none.
    QCOMPARE(window.currentTopicId(), -1);
    QCOMPARE(window.windowTitle(), QStringLiteral("Help"));
    QListWidget* contents = contentsOf(window);
    QVERIFY(contents);
    QCOMPARE(contents->count(), contentsCount);
    // With nothing to list, the contents are hidden.
    QCOMPARE(contents->isVisibleTo(&window), contentsCount > 0);
    QCOMPARE(contents->currentRow(), -1);

    // The reader can still get to every topic the file has.
    if (contentsCount > 0) {
        // Choosing a row must replace the message with the topic; row 1 is topic 20.
        contents->setCurrentRow(1);
        QCOMPARE(window.currentTopicId(), 20);
        QVERIFY(window.message().isEmpty());
        QCOMPARE(window.windowTitle(), QStringLiteral("Second topic - Help"));
        QVERIFY(!shownText(window).contains(message));
    }
}

// Tab to the text pane shows the keyboard's ring round it; Tab on takes it away.
void TestHelpViewer::textPaneShowsTheFocus()
{
    const QString path = dir_.filePath(QStringLiteral("focus.hlp"));
    QVERIFY(writeFile(path, TwoTopics));
    HelpWindow window;
    window.open(path);
    window.show();
    // Keyboard focus is real only in an active window, so the test waits for that before it sets
    // any.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* text = window.findChild<QTextBrowser*>(QStringLiteral("helpText"));
    QVERIFY(text);
    QListWidget* contents = contentsOf(window);
    contents->setFocus();
    // The number of stops between the list and the text is left open, with eight as the limit that
    // keeps the loop from running on. The key goes to the window, which passes it to the widget in
    // focus.
    for (int n = 0; n < 8 && !text->hasFocus(); ++n)
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    QVERIFY(text->hasFocus());
    // Declared outside the lambda so that the last fault found is still there to be printed when
    // the wait runs out.
    QString fault;
    QVERIFY2(QTest::qWaitFor([&] { return (fault = testing::focusRingFault(text)).isEmpty(); }),
             qPrintable(fault));
    // Focus leaves with a keyboard reason, so the ring has to go because the pane lost focus and
    // not because the mouse was used.
    contents->setFocus(Qt::BacktabFocusReason);
    QVERIFY(QTest::qWaitFor([&] { return testing::showsNoFocusRing(text); }));
}

// A screen reader names the contents list, and reads the topic's text a line at a time from a
// caret the arrow keys move, not the whole topic at once.
void TestHelpViewer::readInParts()
{
    const QString path = dir_.filePath(QStringLiteral("long.hlp"));
    // One paragraph of 40 sentences, 36 characters each, makes 1440 characters, enough to wrap
    // over many lines and to pass the size check below.
    QString longTopic = QStringLiteral("@topic 10 A long topic\n");
    for (int i = 0; i < 40; ++i)
        longTopic += QStringLiteral("Every card of the stock turns once. ");
    QVERIFY(writeFile(path, longTopic.toUtf8() + "\n"));
    HelpWindow window;
    window.open(path);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(contentsOf(window));
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Contents"));
    auto* text = window.findChild<QTextBrowser*>(QStringLiteral("helpText"));
    QVERIFY(text);
    // The caret belongs to the text pane, so it needs the focus before its position is read.
    text->setFocus();
    QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(text)->textInterface();
    QVERIFY(read);
    const int whole = read->characterCount();
    QVERIFY(whole > 1000);
    // Required by textAtOffset, which writes the line's limits there; the test needs just the
    // text.
    int start = 0, end = 0;
    const QString first =
        read->textAtOffset(read->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    // A piece shorter than a quarter of the topic shows that a line was read and not the whole
    // paragraph.
    QVERIFY2(!first.trimmed().isEmpty() && first.size() < whole / 4, qPrintable(first));
    // The arrow key must move the caret itself. If it just scrolled the view, the position would
    // stay 0 and the same line would be read again.
    QTest::keyClick(text, Qt::Key_Down);
    const QString second =
        read->textAtOffset(read->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    QVERIFY2(read->cursorPosition() > 0 && second != first, qPrintable(second));
}

void TestHelpViewer::windowNavigates()
{
    const QString path = dir_.filePath(QStringLiteral("three.hlp"));
    QVERIFY(writeFile(path, TwoTopics + "@topic 30 Third topic\nText of the third topic.\n"));
    HelpWindow window;
    window.open(path);
    window.show();
    QListWidget* contents = contentsOf(window);
    QAction* back = actionNamed(window, QStringLiteral("Back"));
    QAction* forward = actionNamed(window, QStringLiteral("Forward"));
    QVERIFY(contents && back && forward);
    // The first topic is the whole history so far, so there is nowhere to go in either direction.
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());

    // Row 2 is topic 30; choosing it in the list is recorded in the history like a call of
    // showTopic.
    contents->setCurrentRow(2);
    QCOMPARE(window.currentTopicId(), 30);
    QVERIFY(shownText(window).contains(QStringLiteral("Text of the third topic.")));
    QVERIFY(window.showTopic(20));
    // A number that is not in the file is refused and leaves no trace. The history is now 10, 30,
    // 20; had 99 been recorded, the next step back would not reach 30.
    QVERIFY(!window.showTopic(99));
    QCOMPARE(window.currentTopicId(), 20);

    back->trigger();
    QCOMPARE(window.currentTopicId(), 30);
    // Going back also moves the mark in the contents, and that must not add a new entry to the
    // history.
    QCOMPARE(contents->currentRow(), 2);
    back->trigger();
    QCOMPARE(window.currentTopicId(), 10);
    QCOMPARE(window.windowTitle(), QStringLiteral("First topic - Help"));
    QVERIFY(!back->isEnabled());
    QVERIFY(forward->isEnabled());

    forward->trigger();
    QCOMPARE(window.currentTopicId(), 30);
    // A new topic drops the topics ahead in the history.
    QVERIFY(window.showTopic(10));
    // From 10, 30, 20 with 30 current, the new topic makes the history 10, 30, 10. Topic 20 is
    // gone, so there is nothing ahead.
    QVERIFY(!forward->isEnabled());
    back->trigger();
    QCOMPARE(window.currentTopicId(), 30);
}

void TestHelpViewer::realHelpFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("topic");

    // The build supplies both paths as macros; the number is the topic that has to name the games.
    QTest::newRow("VRK.HLP") << QStringLiteral(VRK_HLP_PATH) << 41003;
    QTest::newRow("CATALOG.HLP") << QStringLiteral(CATALOG_HLP_PATH) << 1;
}

void TestHelpViewer::realHelpFiles()
{
    QFETCH(QString, path);
    QFETCH(int, topic);

    const HelpFile file = HelpFile::fromFile(path);
    QCOMPARE(file.status(), HelpFile::Ok);
    // Issues are printed with path and line before the test fails on them, so the log tells where
    // to look in the help file.
    for (const help::ParseIssue& issue : file.issues()) {
        qWarning("%s:%d: %s", qPrintable(path), issue.line, qPrintable(issue.message));
    }
    QVERIFY(file.issues().isEmpty());
    // Nothing is too long to show: every topic is laid out whole, as written.
    for (const Topic& each : file.topics()) {
        for (const Block& block : each.blocks) QVERIFY2(!block.cut, qPrintable(block.text));
    }
    // The topic must exist and have text before its content is searched.
    const Topic* found = file.findTopic(topic);
    QVERIFY(found);
    QVERIFY(!found->blocks.isEmpty());
    const QString plain = topicPlainText(*found);
    for (const QString& name : GameNames) QVERIFY2(plain.contains(name), qPrintable(name));

    // The same names are looked for again in the window, so opening and display are tested as well
    // as parsing.
    HelpWindow window;
    window.open(path, QString::number(topic));
    QCOMPARE(window.currentTopicId(), topic);
    QCOMPARE(window.windowTitle(), found->title + QStringLiteral(" - Help"));
    for (const QString& name : GameNames) QVERIFY(shownText(window).contains(name));
}

namespace {

// Run with this argument and a help file, the test opens the help window on it and says how
// large it is against the screen's free area, in device pixels: "width height free-width
// free-height".
constexpr const char* WindowSizeArgument = "--window-size";
// Up to one minute for the child process to start, show its window and end.
constexpr int ProcessWaitMs = 60000;

// Runs in a child process of its own, since the platform and the scale are settled when the
// QApplication is created. The caller has made sure that argv[2] is there. Returns 1 when the
// window does not appear, else 0.
int showWindowSize(int argc, char** argv)
{
    QApplication app(argc, argv);
    HelpWindow window;
    window.open(QString::fromLocal8Bit(argv[2]), std::nullopt);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    // Qt gives sizes in device-independent pixels; multiplying by the ratio makes them comparable
    // with the screen's real size.
    const qreal ratio = window.devicePixelRatioF();
    // frameGeometry includes the title bar and borders, which have to fit on the screen too.
    const QSize frame = window.frameGeometry().size() * ratio;
    const QSize free = window.screen()->availableGeometry().size() * ratio;
    // The parent splits this line at single spaces and expects four numbers, so nothing else may
    // go to standard output.
    std::printf("%d %d %d %d\n", frame.width(), frame.height(), free.width(), free.height());
    return 0;
}

}  // namespace

// At any scale the window fits the screen it opens on, frame and all; where the screen is large
// enough it has its designed size.
void TestHelpViewer::windowFitsTheScreen_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QSize>("screen");  // in device pixels
    // Without arguments a QSize is invalid, which tells the test to skip the check of the designed
    // size.
    QTest::addColumn<QSize>("whole");   // the window's whole designed size there, or none
    QTest::newRow("1280x1024 at scale 1") << "1" << QSize(1280, 1024) << QSize(820, 600);
    QTest::newRow("1280x1024 at scale 1.5") << "1.5" << QSize(1280, 1024) << QSize();
    // At scale 2 the designed width would be 820 * 2 = 1640 pixels, more than the 1280 there are,
    // so the window has to shrink.
    QTest::newRow("1280x1024 at scale 2") << "2" << QSize(1280, 1024) << QSize();
    QTest::newRow("800x600 at scale 1") << "1" << QSize(800, 600) << QSize();
    // 820 x 600 at scale 2 is 1640 x 1200, which this screen can hold.
    QTest::newRow("3840x2160 at scale 2") << "2" << QSize(3840, 2160) << QSize(1640, 1200);
}

void TestHelpViewer::windowFitsTheScreen()
{
    QFETCH(QString, scale);
    QFETCH(QSize, screen);
    QFETCH(QSize, whole);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A screen of that size, and window frames as a window manager draws them. The viewer is
    // given the file by a name in its working folder: the platform's arguments are split at
    // colons, which a path on Windows holds after its drive letter.
    const QString configName = QStringLiteral("screen.json");
    const QString config = folder.filePath(configName);
    QVERIFY(
        writeFile(config, QStringLiteral("{\"windowFrameMargins\": true, \"screens\": [{\"name\": "
                                         "\"screen\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                         "\"height\": %2, \"logicalDpi\": 96, \"dpr\": 1}]}")
                              .arg(screen.width())
                              .arg(screen.height())
                              .toUtf8()));
    QProcess viewer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + configName);
    // The scale comes from this variable alone; the screen itself is described with a ratio of 1.
    env.insert("QT_SCALE_FACTOR", scale);
    // Settings inherited from the user's desktop are taken out, as they would change the scale
    // under test.
    env.remove("QT_SCREEN_SCALE_FACTORS");
    env.remove("QT_ENABLE_HIGHDPI_SCALING");
    viewer.setProcessEnvironment(env);
    // The configuration is named without a folder, so the child has to start in the one that holds
    // it.
    viewer.setWorkingDirectory(folder.path());
    // The test program starts itself; main sees the extra argument and shows the window instead of
    // running the tests.
    viewer.start(QCoreApplication::applicationFilePath(),
                 {WindowSizeArgument, QStringLiteral(VRK_HLP_PATH)});
    QVERIFY(viewer.waitForFinished(ProcessWaitMs));
    QCOMPARE(viewer.exitCode(), 0);
    const QList<QByteArray> sizes = viewer.readAllStandardOutput().trimmed().split(' ');
    // Checked before the list is indexed, so output of another shape fails here.
    QCOMPARE(sizes.size(), 4);
    // Rounding explains the spare pixel allowed below: at scale 1.5 a width of 1280 is 853.33
    // units, and 854 units would come back as 1281.
    const QSize frame(sizes[0].toInt(), sizes[1].toInt());
    const QSize free(sizes[2].toInt(), sizes[3].toInt());
    // The free area, rounded to device pixels, is the screen's at most.
    QVERIFY(!free.isEmpty() && free.width() <= screen.width() + 1 &&
            free.height() <= screen.height() + 1);
    QVERIFY2(frame.width() <= free.width() && frame.height() <= free.height(),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(free.width())
                            .arg(free.height())));
    // The printed size includes the frame, so it may be larger than the designed size but not
    // smaller.
    if (whole.isValid()) {
        // The window proper, inside its frame, has the designed size.
        QVERIFY2(frame.width() >= whole.width() && frame.height() >= whole.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
    }
}

// Written out in place of Qt Test's own main macro, because the program has a second use as the
// child process of windowFitsTheScreen.
int main(int argc, char** argv)
{
    // Decided before a QApplication exists, since showWindowSize creates its own and a process can
    // have just one.
    if (argc == 3 && qstrcmp(argv[1], WindowSizeArgument) == 0) {
        // A platform already set is kept: the parent passes its screen description in this
        // variable, and replacing it would lose the screen under test.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return showWindowSize(argc, argv);
    }
    // The platform is chosen while the QApplication is built, so the default has to be set before
    // that. Offscreen lets the tests run without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestHelpViewer test;
    // The result is the process's exit code, zero when no test failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_helpviewer.moc"
