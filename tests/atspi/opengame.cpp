// Opens one game window, dealt from a seeded deck or an arranged one, with the keyboard cursor
// shown on its last place, for reading it through the desktop's accessibility bus. Prints the
// cursor's card, then runs until it is closed.
#include <QApplication>
#include <QKeySequence>
#include <QTextStream>
#include <memory>

#include "games.h"
#include "gamewindow.h"
#include "harness.h"
#include "languages.h"
#include "testsupport.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "usage: opengame WINDOW SEED|POSITION=CARD,... [KEY,KEY,...]\n"
                               "  CARD is a value and a suit: 1C, 12H, 13S\n";
        return 2;
    }
    // In the player's language, as the program would be.
    languages::installTranslations(QCoreApplication::applicationDirPath());
    testing::prepareGameTests(1);
    const QString deck = QString::fromLatin1(argv[2]);
    if (deck.contains(QLatin1Char('='))) {
        // Cards at positions of the deck, the rest in order.
        testing::Layout layout;
        for (const QString& place : deck.split(QLatin1Char(','))) {
            const QString position = place.section(QLatin1Char('='), 0, 0);
            const QString card = place.section(QLatin1Char('='), 1);
            const int suit = QStringLiteral("CDHS").indexOf(card.right(1)) + 1;
            const int value = card.chopped(1).toInt();
            const int number = testing::cardOf(value, suit);
            if (number == 0 || position.toInt() < 1) {
                QTextStream(stderr) << "opengame: no card " << place << "\n";
                return 2;
            }
            layout.push_back({position.toInt(), number});
        }
        testing::arrangeDeck(layout);
    } else {
        testing::arrangeShuffledDecks(deck.toULongLong());
    }
    std::unique_ptr<QDialog> dialog(games::createGameWindow(argv[1]));
    auto* window = dynamic_cast<frame::GameWindow*>(dialog.get());
    if (!window) return 2;
    window->show();
    window->newGameCommand();
    // The keys to press, by name; by default the first shows the cursor on the first place and
    // End takes it to the last.
    const QStringList keys =
        QString::fromLatin1(argc > 3 ? argv[3] : "Tab,End").split(QLatin1Char(','));
    for (const QString& name : keys) {
        const QKeySequence sequence = QKeySequence::fromString(name);
        if (!sequence.isEmpty()) testing::key(*window, sequence[0].key());
    }
    const frame::CursorPlace* at = window->input().keyboardCursor().current();
    QString focus;
    if (at) {
        const frame::TablePiles piles = window->input().piles();
        focus = piles[at->pile].name;
        for (const frame::TableCard& card : piles[at->pile].cards)
            if (card.card == at->card) focus = frame::cardName(card);
    }
    QTextStream(stdout) << "cursor: " << focus << "\n";
    QTextStream(stdout).flush();
    return application.exec();
}
