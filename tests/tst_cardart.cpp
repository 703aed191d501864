// Card pictures: sizes at each pixel ratio, faces, backs and marks telling apart, the plain faces
// drawn when the deck cannot be read, and nonsense numbers.
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "cardart.h"
#include "cardlib.h"

using cardlib::CardArt;

namespace {

// Tests the pictures that the shared CardArt object hands out for faces, backs and marks, by
// comparing sizes, cache keys and actual pixels. Data rows carry a kind and a number, picture()
// turns them into a CardArt call, and imageOf() and countPixels() make the result measurable. The
// deck path is state shared by all tests, since CardArt is a single instance. It is therefore read
// once before the first test and set again after each one. Tests that need a certain deck go
// through useDeck() first and stop when it returns false.
constexpr int MarkCount = 3;
const QString MissingDeck = QStringLiteral("/nonexistent/quintara/no-such-deck.svgz");
const QString OtherMissingDeck = QStringLiteral("/nonexistent/quintara/another-deck.svgz");

// Inset that keeps a pixel count away from the card's edge line.
constexpr int EdgeInset = 3;
// At least this many clearly red or clearly black pixels make a suit's ink.
constexpr int InkPixels = 20;

// Unscoped, but the rows still store it as int, because a value streamed into a test row must have
// exactly the type its column was declared with. The tests cast it back with Kind(kind).
enum Kind { Face, Back, Mark };

// The pixmap belongs to CardArt and is only referenced here. Tests that compare pictures across a
// change of deck path keep an image from imageOf() instead.
const QPixmap& picture(Kind kind, int number, qreal dpr)
{
    auto& art = CardArt::instance();
    switch (kind) {
        case Face: return art.face(number, dpr);
        case Back: return art.back(number, dpr);
        default: return art.mark(number, dpr);
    }
}

int countOf(Kind kind)
{
    switch (kind) {
        case Face: return cardlib::CardCount;
        case Back: return cardlib::BackDesigns;
        default: return MarkCount;
    }
}

// One common format is needed because QImage counts images of different formats as unequal, even
// when they look the same. ARGB32 also keeps the alpha that the mark and blank card tests read.
QImage imageOf(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The area must lie within the image. QRect's bottom() and right() are the last row and column
// inside it, hence the <= in both loops; an empty area gives 0.
int countPixels(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The gap between the limits leaves out blended edge pixels: a pink of 255,128,128 is neither red
// nor black ink, and nor is a mid grey.
bool isRedInk(QRgb c)
{
    return qAlpha(c) > 200 && qRed(c) > 160 && qGreen(c) < 90 && qBlue(c) < 90;
}
bool isBlackInk(QRgb c)
{
    return qAlpha(c) > 200 && qRed(c) < 70 && qGreen(c) < 70 && qBlue(c) < 70;
}
// True for any pixel that is not fully transparent, however faint. A count of 0 therefore means
// that nothing at all was drawn.
bool isOpaque(QRgb c) { return qAlpha(c) > 0; }

// Cards run in blocks of 13 from number 1, so the 1 comes off before dividing: card 13 gives 12 /
// 13 + 1 = 1, card 14 gives 2, and card 27 gives 26 / 13 + 1 = 3, which is red.
bool suitIsRed(int card)
{
    const int suit = (card - 1) / 13 + 1;
    return suit == 2 || suit == 3;
}

}  // namespace

class TestCardArt : public QObject {
    Q_OBJECT

private:
    QString defaultDeck_;
    // Points the art at the installed deck, or at a missing file for the plain faces. False
    // when the test cannot go on: it failed, or the deck is not installed and it was skipped.
    bool useDeck(bool plain)
    {
        auto& art = CardArt::instance();
        art.setDeckPath(plain ? MissingDeck : defaultDeck_);
        // Must come before deckAvailable(), which is where the warning is expected. QtTest also
        // fails a test whose announced message never arrives, so this checks that the warning is
        // given.
        if (plain) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("plain card faces"));
        const bool available = art.deckAvailable();
        if (plain && available) {
            // The QFAIL and QSKIP macros contain a bare return, which a bool function cannot use.
            // The functions behind them only record the result, so the caller has to leave the
            // test on false.
            QTest::qFail("a missing deck file counts as available", __FILE__, __LINE__);
            return false;
        }
        if (!plain && !available) {
            QTest::qSkip("the Standard card deck is not installed", __FILE__, __LINE__);
            return false;
        }
        return true;
    }

private slots:
    void initTestCase() { defaultDeck_ = CardArt::instance().deckPath(); }
    // Runs after every data row, also after a failed or skipped one. Setting the path drops the
    // cached pictures too, so no row sees those of the row before.
    void cleanup() { CardArt::instance().setDeckPath(defaultDeck_); }

    void sizeFollowsPixelRatio_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QSize>("physical");
        const struct {
            qreal dpr;
            // Physical sizes are the card size times the ratio, rounded: 71 x 1.5 = 106.5 becomes
            // 107, and 96 x 1.5 = 144.
            QSize physical;
        } ratios[] = {{1.0, {71, 96}}, {1.5, {107, 144}}, {2.0, {142, 192}}};
        for (const auto& r : ratios) {
            const QByteArray at = " @" + QByteArray::number(r.dpr);
            QTest::newRow("face" + at) << int(Face) << 40 << r.dpr << r.physical;
            QTest::newRow("back" + at) << int(Back) << 4 << r.dpr << r.physical;
            QTest::newRow("mark" + at) << int(Mark) << 2 << r.dpr << r.physical;
            // No card has number 99, yet its blank picture must have the same size as a real one.
            QTest::newRow("invalid face" + at) << int(Face) << 99 << r.dpr << r.physical;
        }
    }
    void sizeFollowsPixelRatio()
    {
        QFETCH(int, kind);
        QFETCH(int, number);
        QFETCH(qreal, dpr);
        QFETCH(QSize, physical);
        const QPixmap& pm = picture(Kind(kind), number, dpr);
        QCOMPARE(pm.size(), physical);
        QCOMPARE(pm.devicePixelRatio(), dpr);
        // Rounding is needed at 1.5, where 107 / 1.5 gives 71.33 and not exactly 71.
        QCOMPARE(pm.deviceIndependentSize().toSize(),
                 QSize(cardlib::CardWidth, cardlib::CardHeight));
    }

    // Rendered at full resolution, not a low-resolution picture blown up: at dpr 2 some aligned
    // 2x2 blocks of pixels are not all alike.
    void detailAtPixelRatioTwo_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::newRow("face 7 of clubs") << int(Face) << 7;
        QTest::newRow("face ace of hearts") << int(Face) << 27;
        for (int design = 1; design <= cardlib::BackDesigns; ++design)
            QTest::addRow("back %d", design) << int(Back) << design;
        for (int mark = 1; mark <= MarkCount; ++mark)
            QTest::addRow("mark %d", mark) << int(Mark) << mark;
    }
    void detailAtPixelRatioTwo()
    {
        QFETCH(int, kind);
        QFETCH(int, number);
        const QImage img = imageOf(picture(Kind(kind), number, 2.0));
        // A 142 x 192 picture has 71 x 96 = 6816 such blocks. Doubling each pixel of a
        // low-resolution picture would leave none of them mixed.
        int mixedBlocks = 0;
        for (int y = 0; y + 1 < img.height(); y += 2) {
            for (int x = 0; x + 1 < img.width(); x += 2) {
                const QRgb c = img.pixel(x, y);
                if (img.pixel(x + 1, y) != c || img.pixel(x, y + 1) != c ||
                    img.pixel(x + 1, y + 1) != c)
                    ++mixedBlocks;
            }
        }
        QVERIFY2(mixedBlocks > 50, qPrintable(QString::number(mixedBlocks)));
    }

    void cachedPerPixelRatio()
    {
        auto& art = CardArt::instance();
        // The cache key names the pixmap's data, not its looks, so an equal key shows that the
        // same picture came back and was not drawn again.
        const qint64 key = art.face(5, 1.0).cacheKey();
        QCOMPARE(art.face(5, 1.0).cacheKey(), key);
        QVERIFY(art.face(5, 2.0).cacheKey() != key);
        // Asking for ratio 2 must not have pushed out the picture for ratio 1.
        QCOMPARE(art.face(5, 1.0).cacheKey(), key);
        // A new deck path throws the old pictures away.
        art.setDeckPath(art.deckPath());
        QVERIFY(art.face(5, 1.0).cacheKey() != key);
    }

    void everyPictureDiffers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("plain");
        for (bool plain : {false, true}) {
            const QByteArray deck = plain ? " (plain)" : " (deck)";
            QTest::newRow("faces" + deck) << int(Face) << plain;
            QTest::newRow("backs" + deck) << int(Back) << plain;
            QTest::newRow("marks" + deck) << int(Mark) << plain;
        }
    }
    void everyPictureDiffers()
    {
        QFETCH(int, kind);
        QFETCH(bool, plain);
        if (!useDeck(plain)) return;
        QList<QImage> images;
        for (int n = 1; n <= countOf(Kind(kind)); ++n) {
            images.append(imageOf(picture(Kind(kind), n, 1.0)));
            const QImage& img = images.last();
            const int drawn = countPixels(img, img.rect(), isOpaque);
            // More than a tenth of the picture must be drawn: 71 x 96 / 10 is 681, so at least 682
            // pixels. This keeps blank pictures from passing.
            QVERIFY2(drawn > img.width() * img.height() / 10, qPrintable(QString::number(n)));
        }
        // Compares each pair once, which is 52 x 51 / 2 = 1326 comparisons for the faces. Indexes
        // start at 0 and picture numbers at 1, hence the + 1 in the message.
        for (int a = 0; a < images.size(); ++a)
            for (int b = a + 1; b < images.size(); ++b)
                QVERIFY2(images[a] != images[b],
                         qPrintable(QStringLiteral("%1 and %2 look alike").arg(a + 1).arg(b + 1)));
    }

    void suitColours_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<bool>("plain");
        for (bool plain : {false, true}) {
            for (int suit = 0; suit < 4; ++suit) {
                for (int value : {1, 6, 10}) {
                    // For example, suit 2 with value 6 is card 32, which suitIsRed() places in
                    // suit 3, a red one.
                    const int card = suit * 13 + value;
                    QTest::addRow("card %d%s", card, plain ? " (plain)" : " (deck)")
                        << card << plain;
                }
            }
        }
    }
    // Pip cards carry their suit's ink only: red for diamonds and hearts, black for the others.
    void suitColours()
    {
        QFETCH(int, card);
        QFETCH(bool, plain);
        if (!useDeck(plain)) return;
        const QImage img = imageOf(CardArt::instance().face(card, 1.0));
        // On a 71 x 96 picture this leaves columns 3 to 67 and rows 3 to 92. The checks below
        // demand zero pixels of the other ink, so a dark edge line inside the area would break
        // them.
        const QRect inside = img.rect().adjusted(EdgeInset, EdgeInset, -EdgeInset, -EdgeInset);
        const int red = countPixels(img, inside, isRedInk);
        const int black = countPixels(img, inside, isBlackInk);
        const QByteArray counts =
            "red " + QByteArray::number(red) + ", black " + QByteArray::number(black);
        if (suitIsRed(card)) {
            QVERIFY2(red >= InkPixels && black == 0, counts.constData());
        } else {
            QVERIFY2(black >= InkPixels && red == 0, counts.constData());
        }
    }

    void marksOnlyCoverWhatTheyDraw_data()
    {
        QTest::addColumn<int>("mark");
        for (int mark = 1; mark <= MarkCount; ++mark) QTest::addRow("mark %d", mark) << mark;
    }
    void marksOnlyCoverWhatTheyDraw()
    {
        QFETCH(int, mark);
        const QImage img = imageOf(CardArt::instance().mark(mark, 1.0));
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(img.pixel(img.width() - 1, img.height() - 1)), 0);
        // Between the outline and the middle only the faint fill shows through.
        QVERIFY(qAlpha(img.pixel(8, 8)) < 128);
        // Column 1 at half height lies on the outline at the left side, which must be strong where
        // the fill is faint.
        QVERIFY(qAlpha(img.pixel(1, img.height() / 2)) > 128);
    }

    void deckFacesNotPlain()
    {
        auto& art = CardArt::instance();
        if (!art.deckAvailable()) QSKIP("the Standard card deck is not installed");
        // Taken as an image before useDeck() changes the path, so it outlasts the dropped
        // pictures.
        const QImage fromDeck = imageOf(art.face(12, 1.0));
        if (!useDeck(true)) return;
        QVERIFY(imageOf(art.face(12, 1.0)) != fromDeck);
    }

    void unusableDeckWarnsOnce_data()
    {
        QTest::addColumn<QByteArray>("contents");  // empty: no file at all
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("not SVG") << QByteArray("these are not the cards you are looking for");
        QTest::newRow("SVG without cards") << QByteArray(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"71\" height=\"96\">"
            "<rect id=\"back\" width=\"71\" height=\"96\"/></svg>");
    }
    // Plain faces for every card, and one warning for the whole lot, however often asked.
    void unusableDeckWarnsOnce()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("deck.svg"));
        if (!contents.isEmpty()) {
            // The file is closed at the end of this block, so its contents are on disk before
            // CardArt reads them.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(contents), contents.size());
        }

        auto& art = CardArt::instance();
        // A message handler is a plain function pointer, so its lambda can capture nothing and the
        // counter has to be static. It outlives a row and is set to 0 for each.
        static int warnings;
        warnings = 0;
        // No check may stand between here and the restoring call: a failing one returns at once
        // and would leave this handler installed. Results are stored and compared afterwards.
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
                if (type == QtWarningMsg) ++warnings;
            });
        art.setDeckPath(path);
        QList<QImage> faces;
        for (int card = 1; card <= cardlib::CardCount; ++card)
            faces.append(imageOf(art.face(card, 1.0)));
        // The second ratio cannot be served from the pictures just cached, so these faces are
        // drawn anew and still must not warn again.
        for (int card = 1; card <= cardlib::CardCount; ++card) art.face(card, 2.0);
        art.back(1, 1.0);
        art.back(1, 2.0);
        const bool available = art.deckAvailable();
        const int firstPath = warnings;
        // Pictures that never need the deck do not go looking for it.
        art.setDeckPath(OtherMissingDeck);
        for (int design = 2; design <= cardlib::BackDesigns; ++design) art.back(design, 1.0);
        for (int mark = 1; mark <= MarkCount; ++mark) art.mark(mark, 1.0);
        const int deckNotNeeded = warnings;
        // The faces do need the deck, so the new path earns its own warning. The count runs on: 1
        // after the first path, still 1 after the backs and marks, 2 now.
        for (int card = 1; card <= cardlib::CardCount; ++card) art.face(card, 1.0);
        const int otherPath = warnings;
        qInstallMessageHandler(previous);

        QCOMPARE(art.deckPath(), OtherMissingDeck);
        QVERIFY(!available);
        QCOMPARE(firstPath, 1);
        QCOMPARE(deckNotNeeded, 1);
        QCOMPARE(otherPath, 2);
        for (int a = 0; a < faces.size(); ++a) {
            QVERIFY(countPixels(faces[a], faces[a].rect(), isOpaque) > faces[a].width() * 10);
            // Only neighbours are compared here; everyPictureDiffers() compares every pair of
            // plain faces.
            QVERIFY(a == 0 || faces[a] != faces[a - 1]);
        }
    }

    // The rows sit just outside the valid numbers and at the limits of int, where arithmetic such
    // as number - 1 could overflow. The limits 53, 7 and 4 are written out and must follow any
    // change in the counts.
    void nonsenseNumbersGiveBlankCards_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::newRow("face 0") << int(Face) << 0;
        QTest::newRow("face 53") << int(Face) << 53;
        QTest::newRow("face -1") << int(Face) << -1;
        QTest::newRow("face INT_MIN") << int(Face) << INT_MIN;
        QTest::newRow("back 0") << int(Back) << 0;
        QTest::newRow("back 7") << int(Back) << 7;
        QTest::newRow("back INT_MAX") << int(Back) << INT_MAX;
        QTest::newRow("mark 0") << int(Mark) << 0;
        QTest::newRow("mark 4") << int(Mark) << 4;
    }
    void nonsenseNumbersGiveBlankCards()
    {
        QFETCH(int, kind);
        QFETCH(int, number);
        const QImage img = imageOf(picture(Kind(kind), number, 1.0));
        QCOMPARE(img.size(), QSize(cardlib::CardWidth, cardlib::CardHeight));
        QCOMPARE(countPixels(img, img.rect(), isOpaque), 0);
    }

    void nonsensePixelRatioFallsBackToOne_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -2.0;
        // NaN compares false with everything, so a test like dpr <= 0 does not catch it; infinity
        // passes such a test as well.
        QTest::newRow("NaN") << std::numeric_limits<qreal>::quiet_NaN();
        QTest::newRow("infinite") << std::numeric_limits<qreal>::infinity();
    }
    void nonsensePixelRatioFallsBackToOne()
    {
        QFETCH(qreal, dpr);
        const QPixmap& pm = CardArt::instance().face(30, dpr);
        QCOMPARE(pm.size(), QSize(cardlib::CardWidth, cardlib::CardHeight));
        QCOMPARE(imageOf(pm), imageOf(CardArt::instance().face(30, 1.0)));
    }
};

// Pixmaps need a GUI application object, which this main function creates before the tests run.
QTEST_MAIN(TestCardArt)
#include "tst_cardart.moc"
