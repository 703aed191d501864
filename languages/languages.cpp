/*
 * Works out which languages the player wants and finds the translation catalogues and help files
 * that exist for them. playerLanguages gives the names, best first; programLanguage takes the
 * first that has a catalogue, while helpFiles keeps each one that has a translated file. An empty
 * list or name stands for English, which needs no catalogue. Files are found by name alone, so the
 * spelling that languagesOf produces must match the names on disk. Nothing is remembered between
 * calls.
 */
#include "languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace languages {

namespace {

constexpr const char* TranslationsFolderName = "translations";
constexpr const char* ProgramCatalog = "quintara_";
constexpr const char* QtCatalog = "qtbase_";

// Expects underscores, so "en-GB" must have become "en_GB" before the call. Testing for "en_"
// rather than "en" keeps out other codes that begin alike, such as "enm".
bool isEnglish(const QString& name)
{
    return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name == QLatin1String("en") || name.startsWith(QLatin1String("en_"));
}

// The locale gettext would use for messages: the first of these that is set.
QString messagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        // A variable set to nothing counts as not set: with LC_ALL empty and LANG "de_DE.UTF-8",
        // the answer is LANG's.
        if (!value.isEmpty()) return value;
    }
    return {};
}

// For "pt_BR" and the program's catalogue this gives "<folder>/quintara_pt_BR.qm".
QString catalogFile(const QString& folder, const char* catalog, const QString& language)
{
    return folder + QLatin1Char('/') + QLatin1String(catalog) + language + QLatin1String(".qm");
}

QString firstWithCatalog(const QString& folder, const char* catalog, const QStringList& wanted)
{
    for (const QString& language : wanted)
        if (QFileInfo::exists(catalogFile(folder, catalog, language))) return language;
    return {};
}

}  // namespace

// For "zh-Hans-CN", "de-DE", "en-US", "fr" the result is zh_Hans_CN, zh_CN, zh, de_DE, de: the
// list ends at the English entry and French is not reached.
QStringList languagesOf(const QStringList& uiLanguages)
{
    QStringList result;
    auto add = [&result](const QString& name) {
        // The shortened forms often come up again as entries of their own; a name keeps its first,
        // best place.
        if (!name.isEmpty() && !result.contains(name)) result.append(name);
    };
    for (QString entry : uiLanguages) {
        entry.replace(QLatin1Char('-'), QLatin1Char('_'));
        // "de_DE.UTF-8", "sr_RS@latin": the encoding and modifier name no language.
        entry = entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (entry.isEmpty()) continue;
        // Stops instead of skipping: the program always has its English texts, so a language
        // ranked below English is not wanted.
        if (isEnglish(entry)) break;
        QStringList parts = entry.split(QLatin1Char('_'));
        add(entry);
        // "zh_Hans_CN" is looked for as "zh_CN" too; every name as its language alone last.
        if (parts.size() == 3) add(parts[0] + QLatin1Char('_') + parts[2]);
        if (parts.size() > 1) add(parts[0]);
    }
    return result;
}

QStringList playerLanguages()
{
    const QString messages = messagesLocale();
    // When none of the variables is set the value is empty, and the system's own language list
    // decides.
    if (messages == QLatin1String("C") || messages.startsWith(QLatin1String("C.")) ||
        messages == QLatin1String("POSIX"))
        return {};
    return languagesOf(QLocale::system().uiLanguages());
}

QString translationsFolder(const QString& programFolder)
{
    return programFolder + QLatin1Char('/') + QLatin1String(TranslationsFolderName);
}

QString programLanguage(const QString& programFolder)
{
    return firstWithCatalog(translationsFolder(programFolder), ProgramCatalog, playerLanguages());
}

bool loadProgramTranslation(QTranslator& translator, const QString& programFolder)
{
    const QString language = programLanguage(programFolder);
    if (language.isEmpty()) return false;
    return translator.load(
        catalogFile(translationsFolder(programFolder), ProgramCatalog, language));
}

// Only fills the two translators; installing them is the caller's task. When the program's
// catalogue does not load, `qt` is left untouched.
bool loadLanguage(QTranslator& program, QTranslator& qt, const QString& programFolder,
                  const QString& language)
{
    if (!program.load(catalogFile(translationsFolder(programFolder), ProgramCatalog, language)))
        return false;
    // Qt's own texts, where Qt has them in this language or in its language alone.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // A "pt_BR" catalogue of the program is paired with Qt's "pt_BR" or, failing that, its "pt".
    const QString qtLanguage = firstWithCatalog(qtFolder, QtCatalog, languagesOf({language}));
    // Without them the standard buttons stay English, and the program's texts still show.
    if (!qtLanguage.isEmpty())
        static_cast<void>(qt.load(catalogFile(qtFolder, QtCatalog, qtLanguage)));
    return true;
}

QString installTranslations(const QString& programFolder)
{
    const QString language = programLanguage(programFolder);
    if (language.isEmpty()) return {};
    // The application object owns both translators, since an installed one must outlive its use;
    // on failure they are deleted at once.
    auto* program = new QTranslator(QCoreApplication::instance());
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (!loadLanguage(*program, *qt, programFolder, language)) {
        delete program;
        delete qt;
        return {};
    }
    QCoreApplication::installTranslator(program);
    // loadLanguage succeeds even without Qt's texts; the translator is then empty and there is
    // nothing to install.
    if (qt->isEmpty())
        delete qt;
    else
        QCoreApplication::installTranslator(qt);
    return language;
}

QStringList helpFiles(const QString& englishPath, const QStringList& languages)
{
    const QFileInfo english(englishPath);
    QStringList files;
    for (const QString& language : languages) {
        // For a bare file name path() is ".", so "cards.hlp" is looked for as "./pt/cards.hlp".
        const QString translated =
            english.path() + QLatin1Char('/') + language + QLatin1Char('/') + english.fileName();
        if (QFileInfo::exists(translated)) files.append(translated);
    }
    // Added without a check, so the list is never empty and a missing file shows up when it is
    // read.
    files.append(englishPath);
    return files;
}

QStringList helpFiles(const QString& englishPath)
{
    return helpFiles(englishPath, playerLanguages());
}

}  // namespace languages
