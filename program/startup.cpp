/*
 * Sets up the shared state, starts the card library and holds the program in the modal chooser
 * until it closes; a library that fails to start ends the run with 1 instead of 0.
 */
#include "startup.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "cardlib.h"
#include "frontwindow.h"
#include "help.h"
#include "opening.h"
#include "shared.h"

namespace program {

int startUp(const QString& programFolder, const std::function<void(Opening&)>& prepare)
{
    app::AppPath = app::trimAppPath(programFolder);
    app::setHelpFile(app::appFile(QStringLiteral("VRK.HLP")));
    app::installHelpKey();
    app::setTexts();

    Opening opening;
    if (cardlib::InitializeDeck(&opening) == 0) {
        QMessageBox box(QMessageBox::Warning, app::ProductName,
                        QCoreApplication::translate("Startup", LibraryInUseText), QMessageBox::Ok);
        box.exec();
        askRunningCopyForward(cardlib::LockFolder());
        return 1;
    }
    const FrontWindowServer frontWindow(cardlib::LockFolder());
    // Seeded first, because the card back is drawn from these random numbers.
    app::seedRandom(app::clockSeed());
    app::setCardBack(int(app::nextRandom() * cardlib::BackDesigns) + 1);

    if (prepare) prepare(opening);
    opening.exec();
    // Reached only after a successful InitializeDeck, so the two calls stay paired.
    cardlib::ShutdownDeck();
    return 0;
}

}  // namespace program
