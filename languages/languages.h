// The player's language, as desktop programs take it from the environment, and the files that
// hold the program's texts and help in that language. English is the program's own: it needs
// no file, and a player who asks for it gets exactly the texts the code holds.
#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace languages {

// The languages the player asked for, best first, as file-name suffixes ("pt_BR", then "pt"),
// up to the first English one. LANGUAGE, LC_ALL, LC_MESSAGES and LANG are read in that order
// through QLocale::system().uiLanguages(); a C or POSIX locale for messages means English
// whatever LANGUAGE says, as gettext has it.
QStringList playerLanguages();
// The same for a given list of locale names, as uiLanguages() gives them ("de-DE", "zh-Hans-CN").
QStringList languagesOf(const QStringList& uiLanguages);

// The folder of the program's translations (quintara_<language>.qm) beside the program.
QString translationsFolder(const QString& programFolder);
// The first of the player's languages that the program has a translation for, or empty.
QString programLanguage(const QString& programFolder);
// Loads the program's translation into `translator`; false when the player gets English.
bool loadProgramTranslation(QTranslator& translator, const QString& programFolder);
// Loads the program's translation into `program` and Qt's own (when Qt has one) into `qt`, for
// one language; false when the program has no translation into it.
bool loadLanguage(QTranslator& program, QTranslator& qt, const QString& programFolder,
                  const QString& language);
// Installs the program's translation and Qt's own for the same language (the standard dialog
// buttons), both kept for the application's lifetime. Returns the language, or empty for English.
// Call after the application object exists.
QString installTranslations(const QString& programFolder);

// A help file's translations, best first, and the file itself last: `<folder>/<language>/<name>`
// for each of the player's languages, then `<folder>/<name>`. Only files that exist are listed,
// except the English one, which is always last.
QStringList helpFiles(const QString& englishPath);
QStringList helpFiles(const QString& englishPath, const QStringList& languages);

}  // namespace languages
