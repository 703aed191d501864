#include "about.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <limits>

#include "focusring.h"
#include "maker.h"
#include "shared.h"
#include "window.h"

namespace frame {

namespace {

constexpr QColor TextTeal(0, 128, 128);
constexpr QColor TextWhite(255, 255, 255);
constexpr int WidthTwips = 6540;
constexpr int HeightTwips = 4695;
constexpr int FrameTopTwips = 120;
constexpr int FrameHeightTwips = 4455;
constexpr int Frame1LeftTwips = 120;
constexpr int Frame1WidthTwips = 4695;
constexpr int Frame2LeftTwips = 4920;
constexpr int Frame2WidthTwips = 1575;
constexpr int LabelLeftTwips = 600;
constexpr int LabelTopTwips = 240;
constexpr int LabelWidthTwips = 3495;
constexpr int LabelHeightTwips = 375;
constexpr int TextLeftTwips = 120;
constexpr int TextTopTwips = 960;
constexpr int TextWidthTwips = 4455;
constexpr int TextHeightTwips = 3375;
constexpr int ButtonLeftTwips = 120;
constexpr int ButtonWidthTwips = 1335;
constexpr int ButtonHeightTwips = 735;
constexpr qreal LabelPoints = 12;
constexpr qreal SmallLabelPoints = 8;
constexpr int LongLabelChars = 20;
constexpr qreal TextPoints = 9.75;
constexpr qreal ButtonPoints = 9.75;
// Space between the widest short heading and the tab stop after it, and around the text.
constexpr qreal TabGapPixels = 2;
constexpr qreal TextMarginPixels = 2;

enum Page { ProgramPage, CompanyPage, InternetPage, OkButton };
struct ButtonPlace {
    const char* caption;
    int topTwips;
};
constexpr ButtonPlace Buttons[] = {
    {QT_TRANSLATE_NOOP("frame::About", "&Program"), 480},
    {QT_TRANSLATE_NOOP("frame::About", "&Company"), 1440},
    {QT_TRANSLATE_NOOP("frame::About", "&Internet"), 2400},
    {QT_TRANSLATE_NOOP("frame::About", "&OK"), 3360},
};

// Headings of the Company page, before their tabs.
const QString Tab = QStringLiteral("\t");
const QString Indent = QStringLiteral("   ");
//: A heading on the about box's Company page, before the order telephone number.
QString ordersHeading() { return About::tr("Orders: "); }
//: A heading on the about box's Company page, before the international telephone number.
QString internationalHeading() { return About::tr("International:"); }
//: A heading on the about box's Company page, before the fax number.
QString faxHeading() { return About::tr("FAX:"); }
//: A heading on the about box's Company page, before the online service's member name.
QString onlineHeading() { return Indent + About::tr("America Online: "); }
//: A heading on the about box's Company page, before the e-mail address.
QString internetHeading() { return Indent + About::tr("Internet:"); }

QFrame* makeFrame(QWidget* parent, const char* name, int leftTwips, int widthTwips)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(app::twipsRect(leftTwips, FrameTopTwips, widthTwips, FrameHeightTwips));
    return frame;
}

// Tab stops that line up what follows the headings, as near the left as can be, so that the
// e-mail address after them fits on its line. One tab follows the long headings and two the
// short ones: a first stop past every short heading and a second past every long one line them
// up. That needs every short heading narrower than every long one, as in English; where a
// translation's are not, the first stop lies past every heading and the second a pixel after it.
void setTabStops(QPlainTextEdit* text)
{
    const QFontMetricsF metrics(text->font());
    qreal widestShort = 0, shortestLong = std::numeric_limits<qreal>::max(), widestLong = 0;
    for (const QString& heading : {ordersHeading(), faxHeading(), internetHeading()})
        widestShort = std::max(widestShort, metrics.horizontalAdvance(heading));
    for (const QString& heading : {internationalHeading(), onlineHeading()}) {
        shortestLong = std::min(shortestLong, metrics.horizontalAdvance(heading));
        widestLong = std::max(widestLong, metrics.horizontalAdvance(heading));
    }
    qreal first = std::ceil(widestShort + TabGapPixels);
    qreal second = std::max(first + 1, std::ceil(widestLong + TabGapPixels));
    if (first > shortestLong) {
        first = std::ceil(std::max(widestShort, widestLong) + TabGapPixels);
        second = first + 1;
    }
    QTextOption option = text->document()->defaultTextOption();
    option.setTabs({QTextOption::Tab(first, QTextOption::LeftTab),
                    QTextOption::Tab(second, QTextOption::LeftTab)});
    text->document()->setDefaultTextOption(option);
}

}  // namespace

About::About(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowFlags(app::DialogFrame);
    setFixedSize(app::px(WidthTwips), app::px(HeightTwips));

    QFrame* frame1 = makeFrame(this, "Frame1", Frame1LeftTwips, Frame1WidthTwips);
    label1_ = new QLabel(frame1);
    label1_->setObjectName(QStringLiteral("label1_0"));
    label1_->setGeometry(
        app::twipsRect(LabelLeftTwips, LabelTopTwips, LabelWidthTwips, LabelHeightTwips));
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setAutoFillBackground(false);
    label1_->setFont(app::programFont(LabelPoints));

    text1_ = new QPlainTextEdit(frame1);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(
        app::twipsRect(TextLeftTwips, TextTopTwips, TextWidthTwips, TextHeightTwips));
    text1_->setReadOnly(true);
    text1_->setFont(app::programFont(TextPoints, false));
    text1_->document()->setDocumentMargin(TextMarginPixels);
    setTabStops(text1_);
    QPalette textPal = text1_->palette();
    textPal.setColor(QPalette::Base, TextTeal);
    textPal.setColor(QPalette::Text, TextWhite);
    text1_->setPalette(textPal);
    symbols::markFocus(text1_);

    QFrame* frame2 = makeFrame(this, "Frame2", Frame2LeftTwips, Frame2WidthTwips);
    for (int i = 0; i < int(std::size(Buttons)); ++i) {
        auto* button = new QPushButton(tr(Buttons[i].caption), frame2);
        button->setObjectName(QStringLiteral("Command2_%1").arg(i));
        button->setGeometry(app::twipsRect(ButtonLeftTwips, Buttons[i].topTwips, ButtonWidthTwips,
                                           ButtonHeightTwips));
        button->setFont(app::programFont(ButtonPoints));
        // Enter always means OK, whichever button has the focus.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] {
            switch (i) {
                case ProgramPage: text1_->setPlainText(app::ProgramText); break;
                case CompanyPage: text1_->setPlainText(companyPage()); break;
                case InternetPage: text1_->setPlainText(internetPage()); break;
                case OkButton: hide(); break;
            }
        });
        if (i == OkButton) button->setDefault(true);
    }

    // Load
    //: The about box's caption; %1 is the program's name.
    setWindowTitle(tr("About %1 for Windows 95").arg(app::ProductName));
    label1_->setText(app::ProductName + QLatin1Char(' ') + app::VersionText);
    text1_->setPlainText(app::ProgramText);
    if (label1_->text().trimmed().size() > LongLabelChars) {
        QFont small = label1_->font();
        small.setPointSizeF(SmallLabelPoints);
        label1_->setFont(small);
    }
    app::centreOnScreen(this);
}

QString About::companyPage()
{
    using namespace maker;
    const QStringList lines = {
        QString::fromLatin1(CompanyName),
        QString::fromLatin1(PostalBox),
        QString::fromLatin1(CityLine),
        QString::fromLatin1(Country),
        QString(),
        ordersHeading() + Tab + Tab + QString::fromLatin1(OrderPhone),
        internationalHeading() + Tab + QString::fromLatin1(InternationalPhone),
        faxHeading() + Tab + Tab + QString::fromLatin1(FaxNumber),
        QString(),
        //: A heading on the about box's Company page, above the electronic addresses.
        tr("EMAIL"),
        onlineHeading() + Tab + QString::fromLatin1(OnlineMember),
        internetHeading() + Tab + Tab + QString::fromLatin1(OrderEmail),
    };
    return lines.join(app::NewLine);
}

QString About::internetPage()
{
    //: The about box's Internet page; %1 is the maker's short name. The address follows.
    return tr("Visit our Internet site to get the latest versions of any of our "
              "programs.  The %1 Home Page is located at:")
               .arg(QString::fromLatin1(maker::ShortName)) +
           app::NewLine + app::NewLine + QStringLiteral("     ") +
           QString::fromLatin1(maker::HomePage);
}

void showAbout(QWidget* parent)
{
    auto* about = new About(parent);
    about->exec();
    delete about;
}

}  // namespace frame
