// How the collection looks to the desktop: its icon at every size, on every window, and help pages
// readable under light and dark palettes.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <cmath>
#include <memory>

#include "helpwindow.h"
#include "opening.h"
#include "programicon.h"

namespace {

// Readable text: the contrast that guidelines for body text ask at least.
constexpr double LeastContrast = 4.5;
// An icon keeps its edges clear and still fills its square.
constexpr int MostEdgeAlpha = 128;
// The longer side of what is drawn, as a part of the icon's side: a 16 pixel icon must span at
// least 12 pixels one way.
constexpr double LeastFill = 0.75;
constexpr int KlondikeTopic = 41010;
// A topic the help file lacks. The window then reports -1 as its current topic and shows a message
// page, which must be as readable as a real one.
constexpr int MissingTopic = 49999;

// Relative luminance of an sRGB colour, from 0 for black to 1 for white. Each channel is made
// linear first, as the weights, which add up to 1, hold only for linear light.
double luminance(QColor colour)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The ratio of two luminances, the lighter on top, so the order of the arguments does not matter.
// It runs from 1 for equal colours to 21 for black on white: 1.05 / 0.05. The added 0.05 also
// keeps the divisor above zero.
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
    dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

QPalette lightPalette()
{
    // The factory hands the style over to its caller, so it is held here only until its palette
    // has been copied. Base and Text are then set outright, so that the page's expected background
    // is plain white whatever the style gives.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    QPalette light = fusion->standardPalette();
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    return light;
}

}  // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    // The palette belongs to the whole application, so a dark row would otherwise colour the tests
    // after it.
    void cleanup() { QApplication::setPalette(lightPalette()); }

    void iconFitsItsSquare_data()
    {
        QTest::addColumn<int>("size");
        for (int size : symbols::ProgramIconSizes) QTest::addRow("%dx%d", size, size) << size;
    }

    void iconFitsItsSquare()
    {
        QFETCH(int, size);
        const QImage icon = symbols::programIconImage(size);
        QCOMPARE(icon.size(), QSize(size, size));
        // The bounds start inside out, so the first drawn pixel sets all four. If nothing is drawn
        // they stay so, the extent below comes out as -size, and the test fails.
        int left = size, right = -1, top = size, bottom = -1;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int alpha = qAlpha(icon.pixel(x, y));
                const bool edge = x == 0 || y == 0 || x == size - 1 || y == size - 1;
                // A faint edge pixel, as smoothing leaves, is let through up to the limit, yet
                // still counts towards the bounds below.
                if (edge && alpha > MostEdgeAlpha)
                    QFAIL(qPrintable(QString("cut at the edge, at %1,%2").arg(x).arg(y)));
                if (alpha == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // Only the longer side has to fill the square, so a narrow picture passes. Both bounds are
        // drawn pixels, hence the 1: columns 2 to 13 span 12.
        QVERIFY2(std::max(right - left, bottom - top) + 1 >= LeastFill * size,
                 "the picture is too small for its square");
    }

    void everyWindowHasEverySize()
    {
        program::Opening opening;
        opening.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opening));
        QTRY_VERIFY(!opening.windowIcon().isNull());
        const QIcon icon = opening.windowIcon();
        const QList<QSize> sizes = icon.availableSizes();
        for (int size : symbols::ProgramIconSizes) {
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
            const QImage drawn = icon.pixmap(QSize(size, size)).toImage();
            QCOMPARE(drawn.size(), QSize(size, size));
            // Images of different formats never compare equal, so the expected one is first
            // brought to the format the pixmap gave.
            QCOMPARE(drawn, symbols::programIconImage(size).convertToFormat(drawn.format()));
        }
    }

    void helpPageIsReadable_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("changedWhileOpen");
        QTest::addColumn<int>("topic");  // a message page where the topic is missing
        QTest::newRow("light palette") << lightPalette() << false << KlondikeTopic;
        QTest::newRow("dark palette") << darkPalette() << false << KlondikeTopic;
        QTest::newRow("dark palette chosen while the page is open")
            << darkPalette() << true << KlondikeTopic;
        QTest::newRow("back to light while the page is open")
            << lightPalette() << true << KlondikeTopic;
        QTest::newRow("message page, dark palette") << darkPalette() << false << MissingTopic;
        QTest::newRow("message page, dark palette chosen while open")
            << darkPalette() << true << MissingTopic;
    }

    void helpPageIsReadable()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, changedWhileOpen);
        QFETCH(int, topic);
        // A row that changes the palette while the page is open starts from the opposite one,
        // judged by the lightness of Base. The dark Base, 0x23 or 35, is below 128, so that row
        // opens light and the page has to recolour itself.
        QApplication::setPalette(
            changedWhileOpen
                ? (palette.color(QPalette::Base).lightness() < 128 ? lightPalette() : darkPalette())
                : palette);
        help::HelpWindow window;
        window.open(QStringLiteral(VRK_HLP_PATH), QString::number(topic));
        QCOMPARE(window.currentTopicId(), topic == KlondikeTopic ? topic : -1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (changedWhileOpen) QApplication::setPalette(palette);
        auto* page = window.findChild<QTextBrowser*>(QStringLiteral("helpText"));
        QVERIFY(page);
        const QColor background = palette.color(QPalette::Base);
        // Polled, because a new palette reaches an open page through the event loop.
        QTRY_COMPARE(page->viewport()->palette().color(page->viewport()->backgroundRole()),
                     background);

        // Every run of text, headings too, against the page.
        int runs = 0;
        for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment run = it.fragment();
                if (run.text().trimmed().isEmpty()) continue;
                // A run without a colour of its own is drawn in the page's Text colour, so that is
                // the one to measure.
                const QBrush brush = run.charFormat().foreground();
                const QColor colour = brush.style() == Qt::NoBrush
                                          ? page->palette().color(QPalette::Text)
                                          : brush.color();
                const double ratio = contrast(colour, background);
                QVERIFY2(
                    ratio >= LeastContrast,
                    qPrintable(QString("\"%1\" at %2 : 1").arg(run.text().left(30)).arg(ratio)));
                ++runs;
            }
        }
        // Without this a page with no text at all would pass the loop above.
        QVERIFY(runs > 0);

        // And as drawn: the page's pixels hold text that stands out from the page.
        const QImage shown = page->viewport()->grab().toImage();
        // The best pixel counts, not each one: smoothed letter edges blend into the page and fall
        // short by nature. It starts at 1, the contrast of the page with itself.
        double best = 1;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                best = std::max(best, contrast(shown.pixelColor(x, y), background));
        }
        QVERIFY2(best >= LeastContrast, qPrintable(QString::number(best)));
    }
};

// Written out in place of the usual test macro, so that style and palette are fixed before the
// first test builds a window.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(lightPalette());
    TestDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
