// Reading our help files and turning their topics into HTML for the viewer.
//
// A help file (*.HLP) is UTF-8 text made of numbered topics:
//
//   # A line that starts with '#' is a comment.
//   @topic 41003 Title of the topic
//   Lines of text that follow each other join into one paragraph;
//   a blank line ends the paragraph.
//   = A heading
//   - A bullet item. The lines right after it, up to a blank line, continue the item.
//   Words between asterisks, like *File > New Game*, are shown in bold; \* is a plain asterisk.
//   \- A backslash before a leading '@', '=', '-', '#' or '\' makes the line plain text.
//
// A topic runs from its @topic line (the keyword in any case) to the next one. Topic numbers
// are whole numbers from 0 to MaxTopicId, written in digits only. Runs of white space become
// single spaces, and everything is shown as text, never as HTML. Faults never stop the
// reading; each one is recorded as a ParseIssue:
// - text before the first topic is ignored;
// - an @topic line without a valid number starts no topic: its lines are ignored up to the
//   next @topic line;
// - when a topic number repeats, the first topic with it is kept and the later one ignored;
// - a topic without a title is called "Topic N";
// - bytes that are not UTF-8 are shown as replacement characters;
// - a paragraph, heading or item longer than MaxBlockChars, or with more than MaxBoldMarks
//   asterisks, is cut where it passes the limit, with a note that the rest was left out: laying
//   out one huge paragraph takes time that grows with the square of its length.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace help {

constexpr int MaxTopicId = 2147483647;
// What one block may hold: far more than any real topic needs, little enough to lay out at once.
constexpr qsizetype MaxBlockChars = 10000;
constexpr int MaxBoldMarks = 400;

struct Block {
    enum Kind { Paragraph, Heading, Bullet };
    Kind kind;
    QString text;      // lines joined by single spaces, inline marks (*bold*, \*) kept
    bool cut = false;  // the rest of it was left out

    bool operator==(const Block&) const = default;
};

struct Topic {
    int id = 0;
    QString title;
    QList<Block> blocks;
};

struct ParseIssue {
    int line;  // 1-based; 0 for the file as a whole
    QString message;
    QString file = {};  // the file it is in, when topics come from more than one
};

class HelpFile {
public:
    enum Status { Ok, Unreadable, NoTopics };

    static HelpFile fromText(QStringView text);
    static HelpFile fromBytes(const QByteArray& bytes);
    static HelpFile fromFile(const QString& path);
    // One help file from several, best first, each a translation of the last: every topic
    // number from the first file that has it, in the last file's order, then the topics only
    // the others have. The faults are every file's, each naming its file.
    static HelpFile fromFiles(const QStringList& paths);

    Status status() const { return status_; }
    const QList<Topic>& topics() const { return topics_; }
    const QList<ParseIssue>& issues() const { return issues_; }
    // Null when the file has no topic with that number.
    const Topic* findTopic(int id) const;

private:
    Status status_ = NoTopics;
    QList<Topic> topics_;
    QList<ParseIssue> issues_;
};

// A topic number written in digits only, within 0..MaxTopicId; surrounding spaces are allowed.
std::optional<int> parseTopicId(QStringView text);

// One block's text as HTML: escaped, with *bold* marks applied.
QString inlineToHtml(QStringView text);
// A whole topic as an HTML page: its title as the main heading, then its blocks.
QString topicToHtml(const Topic& topic);
// A page telling the reader why no topic can be shown.
QString messageToHtml(const QString& heading, const QString& message, const QString& hint);

// Where to read a help file named on the command line: the name itself when it exists, else
// the same relative name in the program's own folder, where the help files are installed.
QString resolveHelpPath(const QString& given, const QString& programDir);

}  // namespace help
