/*
 * Reads help text written in a small line-based markup and turns its topics into HTML. Bytes are
 * decoded as UTF-8, then read line by line into topics made of headings, paragraphs and bullets;
 * mistakes are gathered as issues with line numbers while reading goes on. Bold marks and their
 * escapes stay in the stored text and are resolved only when a topic is rendered. Several files
 * can be merged, with earlier ones supplying the topics that they share with later ones.
 */
#include "helpfile.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringConverter>
#include <QStringList>

namespace help {

namespace {

constexpr QStringView TopicKeyword = u"@topic";
// Characters that a backslash frees from their meaning at the start of a line. The asterisk is
// absent because its escape must stay in the text for inlineToHtml.
constexpr QStringView EscapableLeads = u"@=-#\\";
constexpr QChar CommentLead = u'#';
constexpr QChar EscapeLead = u'\\';
constexpr QChar HeadingLead = u'=';
constexpr QChar BulletLead = u'-';
constexpr QChar BoldMark = u'*';

// The keyword must end the line or be followed by white space, so "@topics" is ordinary text.
bool isTopicLine(QStringView line)
{
    return line.startsWith(TopicKeyword, Qt::CaseInsensitive) &&
           (line.size() == TopicKeyword.size() || line.at(TopicKeyword.size()).isSpace());
}

// "= Heading" and "- item": the lead, white space, then text.
bool hasLead(QStringView line, QChar lead)
{
    return line.size() > 1 && line.at(0) == lead && line.at(1).isSpace();
}

// Only a backslash directly before an asterisk is dropped; any other backslash is kept.
QString unescapeMarks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == EscapeLead && i + 1 < text.size() && text.at(i + 1) == BoldMark) ++i;
        out.append(text.at(i));
    }
    return out;
}

// Index of the '*' that closes a bold run opened just before `from`, or -1.
qsizetype closingMark(QStringView text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text.at(i) == EscapeLead && i + 1 < text.size() && text.at(i + 1) == BoldMark) {
            ++i;
        } else if (text.at(i) == BoldMark) {
            return i;
        }
    }
    return -1;
}

QString escaped(QStringView text) { return text.toString().toHtmlEscaped(); }

const QString LeftOutNote =
    QStringLiteral("(The rest of this paragraph is too long to show and has been left out.)");

// Where a block's text passes what one block may hold, or -1 when it all fits: before the first
// asterisk past the limit, else at the last space before the length limit. Never inside an
// escaped asterisk or a surrogate pair.
qsizetype cutPoint(QStringView text)
{
    int marks = 0;
    const qsizetype scanned = std::min(text.size(), MaxBlockChars);
    for (qsizetype i = 0; i < scanned; ++i) {
        if (text.at(i) == EscapeLead && i + 1 < text.size() && text.at(i + 1) == BoldMark) {
            ++i;
        } else if (text.at(i) == BoldMark && ++marks > MaxBoldMarks) {
            return i;
        }
    }
    if (text.size() <= MaxBlockChars) return -1;
    qsizetype cut = MaxBlockChars;
    // Taking one character more than the limit lets a space exactly at the limit count. A space in
    // the first half is passed over, since cutting there would lose more than half of what fits.
    const qsizetype space = text.left(cut + 1).lastIndexOf(u' ');
    if (space > MaxBlockChars / 2) return space;
    if (text.at(cut - 1).isHighSurrogate()) --cut;
    if (text.at(cut - 1) == EscapeLead && text.at(cut) == BoldMark) --cut;
    return cut;
}

// Cuts a block that holds more than one block may; true when it did.
bool limitBlock(Block& block)
{
    // The cut flag set below has two readers: fromText drops further lines of the block, and
    // topicToHtml adds the note.
    const qsizetype cut = cutPoint(block.text);
    if (cut < 0) return false;
    block.text.truncate(cut);
    while (block.text.endsWith(u' ')) block.text.chop(1);
    block.cut = true;
    return true;
}

}  // namespace

HelpFile HelpFile::fromText(QStringView text)
{
    HelpFile file;
    QSet<int> seen;
    qsizetype current = -1;  // index of the topic being read, -1 outside any topic
    bool skipping = false;   // inside a topic that was refused
    bool blockOpen = false;  // the next text line continues the last block
    bool strayReported = false;
    int lineNo = 0;

    for (QStringView raw : text.tokenize(u'\n')) {
        ++lineNo;
        // Trimming also removes the carriage return of a CRLF line end.
        const QStringView line = raw.trimmed();
        if (line.isEmpty()) {
            blockOpen = false;
            continue;
        }
        // A comment line leaves blockOpen alone, so a paragraph runs on across it, unlike across a
        // blank line.
        if (line.at(0) == CommentLead) continue;

        if (isTopicLine(line)) {
            // The topic counts as refused until all checks pass, so each failing branch needs only
            // to continue. The lines under a refused topic are then dropped without a stray text
            // report.
            blockOpen = false;
            current = -1;
            skipping = true;
            const QStringView rest = line.mid(TopicKeyword.size()).trimmed();
            qsizetype split = 0;
            while (split < rest.size() && !rest.at(split).isSpace()) ++split;
            const QStringView number = rest.left(split);
            const std::optional<int> id = parseTopicId(number);
            // Tested before the id, because parseTopicId also gives nothing for empty text and the
            // message would be the wrong one.
            if (number.isEmpty()) {
                file.issues_.append({lineNo, QStringLiteral("An @topic line needs a topic number; "
                                                            "its topic is ignored.")});
                continue;
            }
            if (!id) {
                file.issues_.append({lineNo, QStringLiteral("\"%1\" is not a topic number; its "
                                                            "topic is ignored.")
                                                 .arg(number)});
                continue;
            }
            // Numbers are compared by value: after "@topic 7", a line "@topic 007" is a repeat.
            if (seen.contains(*id)) {
                file.issues_.append({lineNo, QStringLiteral("Topic %1 appears again; the first "
                                                            "one is kept.")
                                                 .arg(*id)});
                continue;
            }
            seen.insert(*id);
            Topic topic;
            topic.id = *id;
            topic.title = rest.mid(split).toString().simplified();
            if (topic.title.isEmpty()) {
                topic.title = QCoreApplication::translate("help::HelpWindow", "Topic %1").arg(*id);
                file.issues_.append({lineNo, QStringLiteral("Topic %1 has no title.").arg(*id)});
            }
            file.topics_.append(topic);
            // An index, not a pointer, because later appends may move the list's elements.
            current = file.topics_.size() - 1;
            skipping = false;
            continue;
        }

        if (current < 0) {
            if (!skipping && !strayReported) {
                file.issues_.append(
                    {lineNo, QStringLiteral("Text before the first topic is ignored.")});
                strayReported = true;
            }
            continue;
        }

        QList<Block>& blocks = file.topics_[current].blocks;
        QStringView body = line;
        // A line such as "\# text" gets here because the comment and topic checks above saw the
        // backslash first. Dropping it leaves "# text", which is then taken as plain text.
        const bool escapedLead =
            body.at(0) == EscapeLead && body.size() > 1 && EscapableLeads.contains(body.at(1));
        if (escapedLead) body = body.mid(1);
        // The lead needs white space after it, so "-5 points" is plain text. A heading is one line
        // long, while a bullet stays open for the lines below it.
        if (!escapedLead && hasLead(body, HeadingLead)) {
            blocks.append({Block::Heading, body.mid(1).toString().simplified()});
            blockOpen = false;
        } else if (!escapedLead && hasLead(body, BulletLead)) {
            blocks.append({Block::Bullet, body.mid(1).toString().simplified()});
            blockOpen = true;
        } else if (blockOpen) {
            // What follows a cut is left out with the rest.
            if (blocks.last().cut) continue;
            // blockOpen is true only after an append to this topic, so there is a last block to
            // extend.
            blocks.last().text += QLatin1Char(' ') + body.toString().simplified();
        } else {
            blocks.append({Block::Paragraph, body.toString().simplified()});
            blockOpen = true;
        }
        // Checked after each addition. A block that has been cut takes no more text, so it is
        // reported once.
        if (limitBlock(blocks.last())) {
            file.issues_.append({lineNo, QStringLiteral("A paragraph is too long to show; the "
                                                        "rest of it is left out.")});
        }
    }

    file.status_ = file.topics_.isEmpty() ? NoTopics : Ok;
    return file;
}

HelpFile HelpFile::fromBytes(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The conversion to QString does the decoding, so hasError means something only after it.
    const QString text = decoder(bytes);
    HelpFile file = fromText(text);
    if (decoder.hasError()) {
        file.issues_.prepend(
            {0, QStringLiteral("The file is not valid UTF-8; bad bytes are shown as \uFFFD.")});
    }
    return file;
}

HelpFile HelpFile::fromFile(const QString& path)
{
    QFile in(path);
    if (!QFileInfo(path).isFile() || !in.open(QIODevice::ReadOnly)) {
        HelpFile file;
        file.status_ = Unreadable;
        return file;
    }
    const QByteArray bytes = in.readAll();
    // readAll returns what it got before an error; without this test a partly read file would pass
    // for a whole one.
    if (in.error() != QFileDevice::NoError) {
        HelpFile file;
        file.status_ = Unreadable;
        return file;
    }
    return fromBytes(bytes);
}

// The last file sets the order of topics, and the first file that has a topic supplies its
// content. If A holds 5 and 9 and B holds 7 and 5, merging A, B gives 7 from B, 5 from A, then 9
// from A. A single path skips the merge, and its issues are not given a file name here.
HelpFile HelpFile::fromFiles(const QStringList& paths)
{
    if (paths.size() == 1) return fromFile(paths.first());
    QList<HelpFile> files;
    for (const QString& path : paths) files.append(fromFile(path));
    HelpFile merged;
    // This status survives only when no file gave a topic; otherwise it becomes Ok below, even if
    // some file was unreadable.
    merged.status_ = files.isEmpty() ? NoTopics : files.last().status_;
    QSet<int> taken;
    auto take = [&](const Topic& topic) {
        for (const HelpFile& file : files) {
            if (const Topic* best = file.findTopic(topic.id)) {
                merged.topics_.append(*best);
                break;
            }
        }
        taken.insert(topic.id);
    };
    // No test against taken is needed here, since fromText keeps a number once per file.
    if (!files.isEmpty())
        for (const Topic& topic : files.last().topics_) take(topic);
    for (const HelpFile& file : files)
        for (const Topic& topic : file.topics_)
            if (!taken.contains(topic.id)) take(topic);
    for (qsizetype i = 0; i < files.size(); ++i) {
        for (ParseIssue issue : files[i].issues_) {
            issue.file = paths[i];
            merged.issues_.append(issue);
        }
    }
    if (!merged.topics_.isEmpty()) merged.status_ = Ok;
    return merged;
}

const Topic* HelpFile::findTopic(int id) const
{
    for (const Topic& topic : topics_) {
        if (topic.id == id) return &topic;
    }
    return nullptr;
}

// Accepts only the digits 0 to 9, with white space around them, so signs and digits of other
// scripts are refused. The limit is tested at each digit, so a long number is refused as soon as
// it passes MaxTopicId.
std::optional<int> parseTopicId(QStringView text)
{
    const QStringView digits = text.trimmed();
    if (digits.isEmpty()) return std::nullopt;
    qint64 value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > MaxTopicId) return std::nullopt;
    }
    return static_cast<int>(value);
}

// plainStart marks where text not yet written begins. For "a *b* c" the mark at 2 closes at 4: "a
// " is written plain, "b" bold, and plainStart becomes 5, leaving " c" for the end.
QString inlineToHtml(QStringView text)
{
    QString html;
    qsizetype plainStart = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == EscapeLead && i + 1 < text.size() && text.at(i + 1) == BoldMark) {
            i += 2;
            continue;
        }
        if (text.at(i) == BoldMark) {
            const qsizetype close = closingMark(text, i + 1);
            // Rules out both a missing close (-1) and an empty run. In "**b*" the first asterisk
            // finds its close right beside it and stays as text; the second then opens the bold
            // "b".
            if (close > i + 1) {
                // Each piece is HTML-escaped separately, so "<" in the help text shows as a
                // character while the b tags remain markup.
                html += escaped(unescapeMarks(text.mid(plainStart, i - plainStart)));
                html += QStringLiteral("<b>") +
                        escaped(unescapeMarks(text.mid(i + 1, close - i - 1))) +
                        QStringLiteral("</b>");
                i = close + 1;
                plainStart = i;
                continue;
            }
        }
        ++i;
    }
    html += escaped(unescapeMarks(text.mid(plainStart)));
    return html;
}

QString topicToHtml(const Topic& topic)
{
    QString html = QStringLiteral("<html><body><h1>%1</h1>").arg(escaped(topic.title));
    bool inList = false;
    for (const Block& block : topic.blocks) {
        const QString text = block.cut ? inlineToHtml(block.text) + QStringLiteral(" <i>") +
                                             escaped(LeftOutNote) + QStringLiteral("</i>")
                                       : inlineToHtml(block.text);
        // Neighbouring bullets share one list, which must be closed before any other block and
        // again after the loop if the topic ends in a bullet.
        if (inList && block.kind != Block::Bullet) {
            html += QStringLiteral("</ul>");
            inList = false;
        }
        switch (block.kind) {
            case Block::Paragraph: html += QStringLiteral("<p>%1</p>").arg(text); break;
            case Block::Heading: html += QStringLiteral("<h2>%1</h2>").arg(text); break;
            case Block::Bullet:
                if (!inList) {
                    html += QStringLiteral("<ul>");
                    inList = true;
                }
                html += QStringLiteral("<li>%1</li>").arg(text);
                break;
        }
    }
    if (inList) html += QStringLiteral("</ul>");
    html += QStringLiteral("</body></html>");
    return html;
}

QString messageToHtml(const QString& heading, const QString& message, const QString& hint)
{
    // Both values go into one arg call; chained calls would replace a "%2" inside the heading with
    // the message.
    QString html = QStringLiteral("<html><body><h1>%1</h1><p class=\"message\">%2</p>")
                       .arg(escaped(heading), escaped(message));
    if (!hint.isEmpty()) html += QStringLiteral("<p>%1</p>").arg(escaped(hint));
    html += QStringLiteral("</body></html>");
    return html;
}

// A relative path is tried against the current directory first, then against the program's:
// "help.txt" with "/opt/cards" gives "/opt/cards/help.txt" if that exists. When neither exists,
// the given path comes back unchanged.
QString resolveHelpPath(const QString& given, const QString& programDir)
{
    const QFileInfo info(given);
    if (info.exists() || info.isAbsolute() || programDir.isEmpty()) return given;
    const QString beside = QDir(programDir).filePath(given);
    return QFileInfo::exists(beside) ? beside : given;
}

}  // namespace help
