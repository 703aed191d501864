/*
 * Prepares the shared state, claims the card library and runs the chooser until it closes. AppPath
 * comes first because appFile builds on it, and setTexts precedes any use of ProductName.
 */
#include "startup.h"

#include <QMessageBox>

#include "cardlib.h"
#include "frontwindow.h"
#include "help.h"
#include "opening.h"
#include "shared.h"

namespace app {

int startUp(const QString& programFolder, const std::function<void(Opening&)>& prepare)
{
    AppPath = trimAppPath(programFolder);
    setHelpFile(appFile(QStringLiteral("VRK.HLP")));
    installHelpKey();
    setTexts();
    for (int i = 1; i <= DeckSize; ++i) Deck[i] = i;

    Opening opening;
    if (cardlib::InitializeDeck(&opening) == 0) {
        QMessageBox box(QMessageBox::Warning, ProductName, QString::fromLatin1(LibraryInUseText),
                        QMessageBox::Ok);
        box.exec();
        askRunningCopyForward(cardlib::LockFolder());
        return 1;
    }
    // Made only once the deck is claimed: its constructor removes the socket at that path, which
    // would cut off a running copy.
    const FrontWindowServer frontWindow(cardlib::LockFolder());
    seedRandom(clockSeed());
    // Gives 1 to 6: a value of 0.5 becomes 3 + 1 = 4.
    CardBack = int(nextRandom() * 6) + 1;
    cardlib::SetCurrentBack(CardBack);

    if (prepare) prepare(opening);
    opening.exec();
    cardlib::ShutdownDeck();
    return 0;
}

}  // namespace app
