/*
 * Tests state shared across the program: the deck and its shuffling, the random numbers, the card
 * back, the program folder and the fixed texts. A test calls a setter or a shuffle and then reads
 * the global it changed, such as Deck or AppPath. Those globals outlive a test, so the tests set
 * up what they read. A test with a _data partner runs once for each row it adds.
 */
#include <QDir>
#include <QSet>
#include <QTest>
#include <algorithm>

#include "cardlib.h"
#include "deck.h"
#include "shared.h"
#include "table.h"

using namespace app;
using namespace games;

namespace {

// A range check and a count of distinct values are enough: DeckSize values that lie in 1 to
// DeckSize and all differ must hold each card once. One repeated card leaves the set one short.
// Slot 0 holds no card and is skipped.
bool isPermutation()
{
    QSet<int> seen;
    for (int i = 1; i <= DeckSize; ++i) {
        if (Deck[i] < 1 || Deck[i] > DeckSize) return false;
        seen.insert(Deck[i]);
    }
    return seen.size() == DeckSize;
}

}  // namespace

class TestShared : public QObject {
    Q_OBJECT

private slots:
    void shuffleIsPermutationForManySeeds()
    {
        // The factor spreads the seeds: 0 gives 13, 1 gives 7932. A failure prints the loop's
        // number, not the seed itself.
        for (std::uint64_t seed = 0; seed < 500; ++seed) {
            shuffleDeckWithSeed(seed * 7919 + 13);
            QVERIFY2(isPermutation(), qPrintable(QStringLiteral("seed %1").arg(seed)));
            QCOMPARE(Deck[0], 0);
        }
    }

    void shuffleRestartsFromOrderedDeck()
    {
        shuffleDeckWithSeed(42);
        const auto first = Deck;
        shuffleDeckWithSeed(99);  // a different deck in between
        // The reversal gives the last shuffle a different deck to start from than the first had,
        // so a shuffle that worked on the current order would be caught.
        std::reverse(Deck.begin() + 1, Deck.end());
        shuffleDeckWithSeed(42);
        QCOMPARE(Deck, first);
    }

    void shuffleMixesEveryPosition()
    {
        // Over many shuffles every card reaches every position: the exchange is with any place.
        std::array<std::array<int, 53>, 53> counts{};
        // 3000 shuffles over 52 places bring each card to each place about 58 times, so the bound
        // of 20 leaves wide room for chance. The seeds are fixed, so the counts do not vary
        // between runs.
        for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
            shuffleDeckWithSeed(seed);
            for (int i = 1; i <= DeckSize; ++i) ++counts[i][Deck[i]];
        }
        for (int pos = 1; pos <= DeckSize; ++pos) {
            for (int card = 1; card <= DeckSize; ++card)
                QVERIFY2(counts[pos][card] > 20,
                         qPrintable(QStringLiteral("%1 at %2").arg(card).arg(pos)));
        }
    }

    void twoShufflesInTheSameSecondDiffer()
    {
        ShuffleDeck();
        const auto first = Deck;
        ShuffleDeck();
        QVERIFY(isPermutation());
        QVERIFY(Deck != first);
    }

    void clockSeedsNeverRepeat()
    {
        QSet<quint64> seeds;
        for (int i = 0; i < 1000; ++i) seeds.insert(clockSeed());
        QCOMPARE(seeds.size(), 1000);
    }

    void randomStaysBelowOne()
    {
        seedRandom(5);
        for (int i = 0; i < 100000; ++i) {
            const double r = nextRandom();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }

    void arrangerGivesKnownDeck()
    {
        setDeckArranger(
            [](std::array<int, 53>& deck) { std::reverse(deck.begin() + 1, deck.end()); });
        // Zeros rule out a deck left by an earlier shuffle. Finding 52 in slot 1 and 1 in slot 52
        // shows that the arranger was handed the deck in ascending order.
        Deck.fill(0);
        ShuffleDeck();
        QCOMPARE(Deck[1], 52);
        QCOMPARE(Deck[52], 1);
        // An empty function takes the arranger out, so that it cannot shape later shuffles.
        setDeckArranger({});
        ShuffleDeck();
        QVERIFY(isPermutation());
    }

    // The chosen back is the one the card library deals face-down cards with from then on.
    void chosenBackIsDealtFaceDown_data()
    {
        QTest::addColumn<int>("design");
        for (int design = 1; design <= cardlib::BackDesigns; ++design)
            QTest::addRow("design %d", design) << design;
    }

    void chosenBackIsDealtFaceDown()
    {
        QFETCH(int, design);
        constexpr int Card = 7;
        cardlib::Table table;
        cardlib::SetCardStatus(Card, 0);
        // The next design, wrapping at the end: 1 gives 2, and the last gives 1. Starting from
        // another back proves that the second call changes it.
        const int before = design % cardlib::BackDesigns + 1;
        setCardBack(before);
        cardlib::DealCard(&table, Card, 10, 20);
        QCOMPARE(table.cards().back().back, before);
        setCardBack(design);
        QCOMPARE(cardBack(), design);
        cardlib::DealCard(&table, Card, 10, 20);
        QCOMPARE(table.cards().back().card, Card);
        QCOMPARE(table.cards().back().back, design);
    }

    void appPathTrimming_data()
    {
        const QString sep = QDir::separator();
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        // The rows hold trimAppPath() to dropping at most one separator from the end and to
        // leaving blanks alone, since a folder's name may end in one.
        QTest::newRow("plain") << sep + "opt" + sep + "game" << sep + "opt" + sep + "game";
        QTest::newRow("trailing separator")
            << sep + "opt" + sep + "game" + sep << sep + "opt" + sep + "game";
        QTest::newRow("only one separator dropped") << sep + "opt" + sep + sep << sep + "opt" + sep;
        QTest::newRow("root folder") << sep << QString();
        QTest::newRow("folder name ends in a blank")
            << sep + "Games " + sep + "quintara" << sep + "Games " + sep + "quintara";
        QTest::newRow("program folder ends in a blank")
            << sep + "opt" + sep + "quintara " << sep + "opt" + sep + "quintara ";
        QTest::newRow("blank then separator")
            << sep + "opt" + sep + "quintara " + sep << sep + "opt" + sep + "quintara ";
        QTest::newRow("leading blank kept") << " " + sep + "opt"
                                            << " " + sep + "opt";
        QTest::newRow("separator then blank kept")
            << sep + "opt" + sep + " " << sep + "opt" + sep + " ";
        QTest::newRow("blank inside kept") << sep + "my games" << sep + "my games";
        QTest::newRow("empty") << QString() << QString();
    }

    void appPathTrimming()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(trimAppPath(folder), expected);
    }

    // Files in the program folder are named with Qt's separator on every system.
    void rootFolderHelpFileHasSingleSeparator_data()
    {
        QTest::addColumn<QString>("root");
        QTest::newRow("slash") << QStringLiteral("/");
        QTest::newRow("the system's separator") << QString(QDir::separator());
    }

    void rootFolderHelpFileHasSingleSeparator()
    {
        QFETCH(QString, root);
        // The root trims to an empty path, so the slash that appFile() puts before the name is the
        // only one.
        AppPath = trimAppPath(root);
        QCOMPARE(appFile("VRK.HLP"), QStringLiteral("/VRK.HLP"));
    }

    void textsAreExact()
    {
        setTexts();
        QCOMPARE(NewLine, QString("\r\n"));
        QCOMPARE(ProductName, QString("The Quintara Solitaire Collection"));
        QCOMPARE(VersionText, QString("v2.5"));
        QVERIFY(ProgramText.startsWith(
            "A bundle of nine different solitaire card games for Windows.  The"));
        QVERIFY(ProgramText.endsWith("Monte Carlo Solitaire.  "));
        QVERIFY(ProgramText.contains("Four Seasons, Pyramid, King's Audience and Monte"));
    }
};

QTEST_GUILESS_MAIN(TestShared)
#include "tst_shared.moc"
