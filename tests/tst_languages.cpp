// The player's language: taken from the environment as desktop programs take it, the program's
// translation and Qt's own installed for it, help topics in it with English where a file or a
// topic is missing, and every shipped language's help complete.
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>

#include "helpfile.h"
#include "helpwindow.h"
#include "languages.h"

namespace {

// Run with one of these, the test is a program starting in the environment it is given.
constexpr const char* LanguagesArgument = "--languages";
// Followed by the folder of a program, so main takes this mode only when argc is exactly 3.
constexpr const char* TranslateArgument = "--translate";
// Followed by the program's folder, the path of a help file and a topic, so main takes this mode
// only when argc is exactly 5.
constexpr const char* HelpArgument = "--help-title";
// The limit for one child process; runSelf reports a child that exceeds it as "(did not end)".
constexpr int ProcessWaitMs = 60000;

int printLanguages()
{
    // An empty list still prints a line, which runSelf returns as an empty string: the result
    // expected for C, POSIX and English.
    std::printf("%s\n", qPrintable(languages::playerLanguages().join(QLatin1Char(' '))));
    return 0;
}

// What a program in `folder` shows once it has installed its translations: the language, its
// name, and Qt's own text of a standard button.
int printTranslated(int argc, char** argv)
{
    // Must exist before the button box, since Qt allows no widget without an application object.
    QApplication application(argc, argv);
    // Installed before the box is built, so that its Cancel button gets its text with the
    // translations in place.
    const QString language = languages::installTranslations(QString::fromLocal8Bit(argv[2]));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    // translate() looks the text up by its context and English source and returns the source when
    // nothing is found. That is why a run without a translation prints "|The Quintara Solitaire
    // Collection|Cancel", with an empty language in front.
    std::printf(
        "%s|%s|%s\n", qPrintable(language),
        qPrintable(QCoreApplication::translate("Program", "The Quintara Solitaire Collection")),
        qPrintable(buttons.button(QDialogButtonBox::Cancel)->text()));
    return 0;
}

// The help viewer's caption on a topic of a help file, in the player's language.
int printHelpTitle(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Comes before the window is made and opened, because the caption's ending is translated too:
    // "Hilfe" in place of "Help".
    languages::installTranslations(QString::fromLocal8Bit(argv[2]));
    help::HelpWindow window;
    window.open(QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    std::printf("%s\n", qPrintable(window.windowTitle()));
    return 0;
}

// The environment of a desktop session with only the given settings of the language.
QProcessEnvironment environmentWith(const QString& settings)
{
    // Starts from the full environment, so that the child keeps whatever else it needs to run,
    // such as search paths.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The settings of whoever runs the tests must not leak in: the "nothing set" row holds only
    // when all four are gone.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(name);
    // Lets the children that create widgets run on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Spaces separate the settings, so a value cannot contain one. An empty string adds nothing.
    for (const QString& setting : settings.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Splits at the first equals sign: "LANG=de_DE.UTF-8" becomes the name LANG and the value
        // de_DE.UTF-8. Each setting must have one.
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        env.insert(setting.left(equals), setting.mid(equals + 1));
    }
    return env;
}

// This test program run with `arguments` in that environment; its first line of output.
QString runSelf(const QString& settings, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(environmentWith(settings));
    // The variables are to be read by a program that starts with them, so each case gets a process
    // of its own. The arguments lead main into one of the printing modes instead of the tests.
    process.start(QCoreApplication::applicationFilePath(), arguments);
    // Also the result when the child could not be started, as waitForFinished returns false then
    // too.
    if (!process.waitForFinished(ProcessWaitMs)) return QStringLiteral("(did not end)");
    // Failures come back as text in parentheses, so the caller's comparison shows what happened.
    // An empty string would pass for the valid result "no language".
    if (process.exitCode() != 0)
        return QStringLiteral("(ended with %1: %2)")
            .arg(process.exitCode())
            .arg(QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
}

// The folder of a program with the stand-in German translation the build made for these tests.
QString standInProgram() { return QStringLiteral(STAND_IN_PROGRAM_DIR); }

void writeFile(const QString& path, const QByteArray& text)
{
    // Creates missing folders, so a test can write "de/VRK.HLP" straight into an empty temporary
    // folder.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // On failure QVERIFY returns without a value, which is why this function has to be void.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is closed when it goes out of scope, so the text is on disk before the caller reads
    // it or starts a child that does.
    file.write(text);
}

// Keeps the order of the topics, so that a comparison checks how files were merged and not just
// which topics are there.
QList<int> topicIds(const help::HelpFile& file)
{
    QList<int> ids;
    for (const help::Topic& topic : file.topics()) ids.append(topic.id);
    return ids;
}

}  // namespace

// Each private slot is a test that QTest finds by name, and a slot ending in _data supplies the
// rows for the test it is named after. Some tests call the functions directly; those that depend
// on the environment go through runSelf.
class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void languagesOfLocales_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QStringList>("wanted");
        // "de-DE" already gives both de_DE and de, so the second entry adds nothing.
        QTest::newRow("German") << QStringList{"de-DE", "de"} << QStringList{"de_DE", "de"};
        QTest::newRow("Brazilian") << QStringList{"pt-BR"} << QStringList{"pt_BR", "pt"};
        // The name with a script is not followed by its bare language: zh comes after zh_CN,
        // whereas de in the last row comes straight after de_AT.
        QTest::newRow("Chinese with its script")
            << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << QStringList{"zh_Hans_CN", "zh_CN", "zh"};
        QTest::newRow("encoding and modifier dropped")
            << QStringList{"sr_RS.UTF-8@latin"} << QStringList{"sr_RS", "sr"};
        // Nothing after English is wanted, so de-DE is dropped although the player listed it.
        QTest::newRow("English ends the list")
            << QStringList{"fr-FR", "en-GB", "de-DE"} << QStringList{"fr_FR", "fr"};
        QTest::newRow("English first") << QStringList{"en", "de"} << QStringList{};
        QTest::newRow("C") << QStringList{"C"} << QStringList{};
        // Ends the list just as English does, even with German after it.
        QTest::newRow("POSIX") << QStringList{"POSIX", "de"} << QStringList{};
        // de-AT gives de_AT and de, de-DE then adds only de_DE, and the last de adds nothing.
        // Names stay where they first appeared.
        QTest::newRow("each name once")
            << QStringList{"de-AT", "de-DE", "de"} << QStringList{"de_AT", "de", "de_DE"};
    }
    void languagesOfLocales()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QStringList, wanted);
        QCOMPARE(languages::languagesOf(uiLanguages), wanted);
    }

    // The variables as a desktop session sets them, read by a program that starts with them:
    // the player's own locale first, then the languages in the player's order (Qt adds forms
    // with script and country, "de_Latn_DE", to each).
    void languagesFromEnvironment_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("languages");
        QTest::newRow("LANG") << "LANG=de_DE.UTF-8"
                              << "de_DE"
                              << "de";
        QTest::newRow("LC_MESSAGES over LANG") << "LANG=fr_FR.UTF-8 LC_MESSAGES=de_DE.UTF-8"
                                               << "de_DE"
                                               << "de";
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << "LANG=fr_FR.UTF-8 LC_MESSAGES=it_IT.UTF-8 LC_ALL=pt_BR.UTF-8"
            << "pt_BR"
            << "pt";
        // Only the languages in LANGUAGE count here: the French of LC_ALL does not appear in the
        // result.
        QTest::newRow("LANGUAGE over all") << "LANGUAGE=ja:de LC_ALL=fr_FR.UTF-8"
                                           << "ja"
                                           << "ja de";
        // The colon list is cut at "en", so the German behind it is not offered.
        QTest::newRow("LANGUAGE up to English") << "LANGUAGE=nl:en:de LANG=nl_NL.UTF-8"
                                                << "nl"
                                                << "nl";
        // A C locale turns LANGUAGE off altogether, as it does for gettext programs.
        QTest::newRow("C whatever LANGUAGE says") << "LANGUAGE=de LANG=C"
                                                  << ""
                                                  << "";
        QTest::newRow("LC_ALL=C over LANG") << "LANG=de_DE.UTF-8 LC_ALL=C"
                                            << ""
                                            << "";
        QTest::newRow("POSIX") << "LANG=POSIX"
                               << ""
                               << "";
        // C with an encoding still counts as C.
        QTest::newRow("C.UTF-8") << "LANG=C.UTF-8"
                                 << ""
                                 << "";
        QTest::newRow("English") << "LANG=en_US.UTF-8"
                                 << ""
                                 << "";
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << "";
    }
    void languagesFromEnvironment()
    {
        QFETCH(QString, settings);
        QFETCH(QString, first);
        QFETCH(QString, languages);
        // Skipping empty parts turns an empty line into an empty list rather than a list with one
        // empty name.
        const QStringList names =
            runSelf(settings, {LanguagesArgument}).split(' ', Qt::SkipEmptyParts);
        // value(0) gives an empty string for an empty list, which is what the rows without a
        // language expect.
        QCOMPARE(names.value(0), first);
        QStringList inOrder;
        // Reduces the names to bare languages without repeats, so de_DE, de_Latn_DE and de all
        // count as one "de". The rows then do not depend on which extra forms Qt adds.
        for (const QString& name : names) {
            const QString language = name.section('_', 0, 0);
            if (!inOrder.contains(language)) inOrder << language;
        }
        QCOMPARE(inOrder.join(' '), languages);
    }

    // The program's translation and Qt's own, installed for the first language the program has.
    void installsTranslations_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("shown");
        // The first field is the language of the translation found, not the player's locale:
        // Austrian German also expects "de".
        const QString german = QStringLiteral("de|Die Quintara-Patiencensammlung|Abbrechen");
        const QString english = QStringLiteral("|The Quintara Solitaire Collection|Cancel");
        QTest::newRow("German") << "LANG=de_DE.UTF-8" << german;
        QTest::newRow("Austrian German") << "LANG=de_AT.UTF-8" << german;
        QTest::newRow("first language missing") << "LANGUAGE=sv:de LANG=sv_SE.UTF-8" << german;
        QTest::newRow("no language the program has") << "LANG=sv_SE.UTF-8" << english;
        // English ends the search even though a German translation is there and LANG asks for it.
        QTest::newRow("English before German") << "LANGUAGE=en:de LANG=de_DE.UTF-8" << english;
        QTest::newRow("C") << "LANGUAGE=de LANG=C" << english;
        QTest::newRow("en_US") << "LANG=en_US.UTF-8" << english;
    }
    void installsTranslations()
    {
        QFETCH(QString, settings);
        QFETCH(QString, shown);
        QCOMPARE(runSelf(settings, {TranslateArgument, standInProgram()}), shown);
    }

    void helpFilesOfLanguages()
    {
        QTemporaryDir dir;
        const QString english = dir.filePath(QStringLiteral("VRK.HLP"));
        writeFile(english, "@topic 1 One\n");
        writeFile(dir.filePath(QStringLiteral("de/VRK.HLP")), "@topic 1 Eins\n");
        // Japanese has a folder but no VRK.HLP in it, so a language must be judged by the file
        // asked for and not by its folder.
        writeFile(dir.filePath(QStringLiteral("ja/CATALOG.HLP")), "@topic 1 Ichi\n");
        // Translations come first and the English file last, the order in which fromFiles takes
        // them. Japanese and French drop out for want of the file.
        QCOMPARE(languages::helpFiles(english, {"ja", "fr", "de"}),
                 QStringList({dir.filePath(QStringLiteral("de/VRK.HLP")), english}));
        QCOMPARE(languages::helpFiles(english, {}), QStringList{english});
        QCOMPARE(languages::helpFiles(english, {"ja"}), QStringList{english});
    }

    // A translated file's topics where it has them, the English ones where it has not, in the
    // English file's order; the topics only a translation has come after them.
    void helpTopicsFallBackToEnglish()
    {
        QTemporaryDir dir;
        const QString english = dir.filePath(QStringLiteral("VRK.HLP"));
        const QString german = dir.filePath(QStringLiteral("de/VRK.HLP"));
        writeFile(english, "@topic 1 One\n@topic 2 Two\n@topic 3 Three\n");
        // Out of the English order, without topic 2 and with an extra topic 4. The fourth line has
        // no topic number and is the one fault.
        writeFile(german, "@topic 3 Drei\n@topic 4 Vier\n@topic 1 Eins\n@topic\n");
        // For a topic in both files the earlier file wins, while the last file sets the order.
        // Topics 1 and 3 are thus German, 2 stays English and 4 goes to the end.
        const help::HelpFile merged = help::HelpFile::fromFiles({german, english});
        QCOMPARE(merged.status(), help::HelpFile::Ok);
        QCOMPARE(topicIds(merged), QList<int>({1, 2, 3, 4}));
        QStringList titles;
        for (const help::Topic& topic : merged.topics()) titles << topic.title;
        QCOMPARE(titles, QStringList({"Eins", "Two", "Drei", "Vier"}));
        // The German file's fault names the German file.
        QCOMPARE(merged.issues().size(), 1);
        // Reached only when there is exactly one issue, so first() is not called on an empty list.
        QCOMPARE(merged.issues().first().file, german);
        QCOMPARE(merged.issues().first().line, 4);

        // A translation that cannot be read leaves the English topics.
        const help::HelpFile englishOnly =
            help::HelpFile::fromFiles({dir.filePath(QStringLiteral("fr/VRK.HLP")), english});
        QCOMPARE(topicIds(englishOnly), QList<int>({1, 2, 3}));
        // The comparison above has already ended the test if topic 2 is missing, so the pointer
        // can be used here.
        QCOMPARE(englishOnly.findTopic(2)->title, QString("Two"));
        // Without the English file, the translation's topics.
        QCOMPARE(topicIds(help::HelpFile::fromFiles({german, dir.filePath("none.HLP")})),
                 QList<int>({3, 4, 1}));
        // With no readable file at all the result is Unreadable; one readable file is enough for
        // topics.
        QCOMPARE(
            help::HelpFile::fromFiles({dir.filePath("x.HLP"), dir.filePath("none.HLP")}).status(),
            help::HelpFile::Unreadable);
    }

    // The help viewer started in the player's language: its topic and its caption.
    void helpViewerInPlayersLanguage_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("caption");
        QTest::newRow("German topic") << "LANG=de_DE.UTF-8"
                                      << "1"
                                      << "Eins - Hilfe";
        // The title and the ending have different sources: the topic falls back to the English
        // help file, while "Hilfe" comes from the program's translation.
        QTest::newRow("English topic, German caption") << "LANG=de_DE.UTF-8"
                                                       << "2"
                                                       << "Two - Hilfe";
        QTest::newRow("English") << "LANG=en_US.UTF-8"
                                 << "1"
                                 << "One - Help";
        QTest::newRow("C") << "LANGUAGE=de LANG=C"
                           << "1"
                           << "One - Help";
        QTest::newRow("no German help file") << "LANG=de_DE.UTF-8"
                                             << "10"
                                             << "Ten - Hilfe";
    }
    void helpViewerInPlayersLanguage()
    {
        QFETCH(QString, settings);
        QFETCH(QString, topic);
        QFETCH(QString, caption);
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("VRK.HLP")), "@topic 1 One\n@topic 2 Two\n");
        writeFile(dir.filePath(QStringLiteral("de/VRK.HLP")), "@topic 1 Eins\n");
        writeFile(dir.filePath(QStringLiteral("CATALOG.HLP")), "@topic 10 Ten\n");
        // Topic 10 selects the catalogue, which this test writes in English only; the other topics
        // open the file that has a German copy.
        const QString file = topic == "10" ? QStringLiteral("CATALOG.HLP") : "VRK.HLP";
        // The path given is that of the English file, and the viewer has to find the German copy
        // beside it. runSelf waits for the child, so the temporary folder outlives its use.
        QCOMPARE(runSelf(settings, {HelpArgument, standInProgram(), dir.filePath(file), topic}),
                 caption);
    }

    // Every shipped language's help files hold every topic of the English ones, and only those,
    // each with a title, without a fault.
    void shippedHelpComplete_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        const QStringList shipped =
            QString::fromLatin1(QUINTARA_CHECKED_LANGUAGES).split(',', Qt::SkipEmptyParts);
        // One row for each pair of language and file, so two languages make four rows and a
        // failure names the pair.
        for (const QString& language : shipped)
            for (const char* name : {"VRK.HLP", "CATALOG.HLP"})
                QTest::addRow("%s %s", qPrintable(language), name) << language << name;
        // QFETCH needs a row to read from, so an empty list gets one that makes the test skip with
        // a reason.
        if (shipped.isEmpty()) QTest::newRow("no language shipped") << QString() << QString();
    }
    void shippedHelpComplete()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        if (language.isEmpty()) QSKIP("No language is shipped yet");
        const QString data = QStringLiteral(QUINTARA_DATA_DIR);
        const help::HelpFile english = help::HelpFile::fromFile(data + "/" + name);
        const help::HelpFile translated =
            help::HelpFile::fromFile(data + "/" + language + "/" + name);
        // Ok does not mean free of faults: the merged file above is Ok with one issue. The issues
        // are therefore checked separately below.
        QCOMPARE(translated.status(), help::HelpFile::Ok);
        // Collected instead of failing at the first, so that one run lists everything a translator
        // has to mend.
        QStringList faults;
        for (const help::ParseIssue& issue : translated.issues())
            faults << QStringLiteral("line %1: %2").arg(issue.line).arg(issue.message);
        for (const help::Topic& topic : english.topics())
            if (!translated.findTopic(topic.id))
                faults << QStringLiteral("topic %1 (%2) is missing").arg(topic.id).arg(topic.title);
        // The other direction: a topic unknown to the English file is a fault too, for instance
        // one with a mistyped number.
        for (const help::Topic& topic : translated.topics()) {
            if (!english.findTopic(topic.id))
                faults << QStringLiteral("topic %1 is not in the English file").arg(topic.id);
            // A title of nothing but spaces counts as missing.
            if (topic.title.trimmed().isEmpty() || topic.blocks.isEmpty())
                faults << QStringLiteral("topic %1 has no title or no text").arg(topic.id);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1/%2: ").arg(language, name) +
                                              faults.join(QStringLiteral("; "))));
    }
};

int main(int argc, char** argv)
{
    // The modes are tested before QTest sees the arguments, and argc is checked first so that
    // argv[1] exists when it is compared.
    if (argc == 2 && std::strcmp(argv[1], LanguagesArgument) == 0) return printLanguages();
    if (argc == 3 && std::strcmp(argv[1], TranslateArgument) == 0)
        return printTranslated(argc, argv);
    if (argc == 5 && std::strcmp(argv[1], HelpArgument) == 0) return printHelpTitle(argc, argv);
    // Made only after the modes have been ruled out, since two of them create their own
    // application object and Qt allows one at a time.
    QApplication application(argc, argv);
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
