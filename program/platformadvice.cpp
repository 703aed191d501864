/*
 * Turns Qt's failure to find a working platform plugin into advice on stderr. Between
 * watchPlatformStart and platformStarted, a message handler collects what Qt reports and passes it
 * on to the handler before it. On a fatal message, the collected list and the process environment
 * go to platformAdvice, which returns lines to print, or none if the fault is of another kind.
 * With lines to print, the process ends there with NoPlatformExitCode; otherwise control returns
 * to Qt.
 */
#include "platformadvice.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "languages.h"

namespace program {

namespace {

// Set only while the watch is installed; watch forwards to it and platformStarted puts it back.
QtMessageHandler earlierHandler = nullptr;
QStringList& messagesSoFar()
{
    static QStringList messages;
    return messages;
}

// Qt fails to start inside the application object's constructor, before the program has
// installed its translations: the advice reads them itself, from the program's folder.
const QTranslator* adviceTranslator = nullptr;
// The lines under the first one are indented by two blanks.
const QString Indent = QStringLiteral("  ");

// The text must be marked for translation under the same "PlatformAdvice" context used here. An
// entry missing from the translator gives an empty string, so the lookup falls through to the
// application's, which returns the source text if it has none either.
QString advice(const char* text)
{
    if (adviceTranslator) {
        const QString translated = adviceTranslator->translate("PlatformAdvice", text);
        if (!translated.isEmpty()) return translated;
    }
    return QCoreApplication::translate("PlatformAdvice", text);
}

void watch(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Appended before the type is tested, because platformAdvice looks for the fatal message's own
    // text in this list.
    messagesSoFar().append(message);
    if (earlierHandler) earlierHandler(type, context, message);
    if (type != QtFatalMsg) return;
    // The application object's constructor has begun, so its folder is known.
    static QTranslator translator;
    if (QCoreApplication::instance() &&
        languages::loadProgramTranslation(translator, QCoreApplication::applicationDirPath()))
        adviceTranslator = &translator;
    const QStringList lines =
        platformAdvice(messagesSoFar(), QProcessEnvironment::systemEnvironment());
    if (lines.isEmpty()) return;  // another fatal fault: Qt aborts as usual
    for (const QString& line : lines) std::fprintf(stderr, "%s\n", qPrintable(line));
    // _Exit need not flush open streams, so the advice is pushed out first.
    std::fflush(stderr);
    // Inside the application object's constructor: end without running destructors.
    std::_Exit(NoPlatformExitCode);
}

QString shown(const QString& value) { return QStringLiteral("\"%1\"").arg(value); }

}  // namespace

// Must be paired with platformStarted: a second call in between would store watch as its own
// earlier handler, and it would then call itself without end.
void watchPlatformStart()
{
    messagesSoFar().clear();
    earlierHandler = qInstallMessageHandler(watch);
}

void platformStarted()
{
    // The handler goes back before the list is cleared, so no later message is collected.
    qInstallMessageHandler(earlierHandler);
    earlierHandler = nullptr;
    messagesSoFar().clear();
}

// Wayland plugins match by prefix, so "wayland-egl" counts too; the others must match exactly. An
// empty result means no package is known, and the advice then names none.
QString packageOfPlatformPlugin(const QString& plugin)
{
    if (plugin.startsWith(QLatin1String("wayland"))) return QStringLiteral("qt6-wayland");
    static const QStringList basePlugins = {
        QStringLiteral("xcb"),     QStringLiteral("eglfs"),       QStringLiteral("linuxfb"),
        QStringLiteral("minimal"), QStringLiteral("minimalegl"),  QStringLiteral("offscreen"),
        QStringLiteral("vnc"),     QStringLiteral("vkkhrdisplay")};
    return basePlugins.contains(plugin) ? QStringLiteral("qt6-qpa-plugins") : QString();
}

QStringList platformAdvice(const QStringList& qtMessages, const QProcessEnvironment& environment)
{
    static const QRegularExpression missing(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression failing(QStringLiteral(
        "Could not load the Qt platform plugin \"([^\"]*)\" .*even though it was found"));
    static const QRegularExpression noneWorks(
        QStringLiteral("no Qt platform plugin could be initialized"));

    bool failed = false;
    // A warning about one plugin is not enough, as Qt may go on to another; only the message that
    // none could be initialized counts.
    for (const QString& message : qtMessages)
        failed = failed || noneWorks.match(message).hasMatch();
    if (!failed) return {};

    // From here on the result is never empty, which is how watch tells this failure from other
    // fatal messages.
    QStringList lines = {advice(QT_TRANSLATE_NOOP(
        "PlatformAdvice", "The Quintara Solitaire Collection cannot open its windows:"))};
    for (const QString& message : qtMessages) {
        if (const auto found = missing.match(message); found.hasMatch()) {
            const QString plugin = found.captured(1);
            const QString package = packageOfPlatformPlugin(plugin);
            // For a missing "wayland", the package is qt6-wayland; arg puts it in both places
            // marked %2.
            lines << (package.isEmpty()
                          ? Indent + advice(QT_TRANSLATE_NOOP("PlatformAdvice",
                                                              "Qt has no platform plugin %1."))
                                         .arg(shown(plugin))
                          : Indent + advice(QT_TRANSLATE_NOOP(
                                                "PlatformAdvice",
                                                "Qt's platform plugin %1 is missing: install the "
                                                "package %2 (sudo apt install %2)."))
                                         .arg(shown(plugin), package));
        } else if (const auto found = failing.match(message); found.hasMatch()) {
            const QString plugin = found.captured(1);
            // The plugin was found but did not start, so the display variable decides the wording:
            // unset or empty gives the "not set" line, otherwise its value is quoted.
            if (plugin == QLatin1String("xcb")) {
                const QString display = environment.value(QStringLiteral("DISPLAY"));
                lines << (display.isEmpty()
                              ? Indent + advice(QT_TRANSLATE_NOOP("PlatformAdvice",
                                                                  "For X, DISPLAY is not set."))
                              : Indent + advice(QT_TRANSLATE_NOOP(
                                                    "PlatformAdvice",
                                                    "For X, no X server answers on display %1."))
                                             .arg(shown(display)));
            } else if (plugin.startsWith(QLatin1String("wayland"))) {
                const QString socket = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
                lines << (socket.isEmpty()
                              ? Indent + advice(QT_TRANSLATE_NOOP(
                                             "PlatformAdvice",
                                             "For Wayland, WAYLAND_DISPLAY is not set."))
                              : Indent + advice(QT_TRANSLATE_NOOP(
                                                    "PlatformAdvice",
                                                    "For Wayland, no compositor answers on %1."))
                                             .arg(shown(socket)));
            } else {
                lines << Indent +
                             advice(QT_TRANSLATE_NOOP("PlatformAdvice",
                                                      "Qt's platform plugin %1 could not start."))
                                 .arg(shown(plugin));
            }
        }
    }
    // Without its plugin Qt does not even try the Wayland display it is given.
    const bool waylandTried =
        std::any_of(qtMessages.begin(), qtMessages.end(), [](const QString& message) {
            // The quote after the name is left out of the search so that "wayland-egl" matches as
            // well.
            return message.contains(QLatin1String("platform plugin \"wayland"));
        });
    // With WAYLAND_DISPLAY set to "wayland-0" and only xcb named in the messages, this adds the
    // package line the loop could not give.
    if (!waylandTried && !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()) {
        lines << Indent + advice(QT_TRANSLATE_NOOP("PlatformAdvice",
                                                   "For Wayland, install the package qt6-wayland "
                                                   "(sudo apt install qt6-wayland)."));
    }
    lines << advice(QT_TRANSLATE_NOOP(
        "PlatformAdvice", "Start it from a desktop session, with DISPLAY or WAYLAND_DISPLAY set."));
    return lines;
}

}  // namespace program
