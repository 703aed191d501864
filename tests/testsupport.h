// Helpers shared by the tests.
#pragma once

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QtGlobal>
#include <functional>

#include "cardlib.h"

namespace testing {

// What the system adds to a program's name to make its file's.
#ifdef Q_OS_WIN
inline const QString ProgramSuffix = QStringLiteral(".exe");
#else
inline const QString ProgramSuffix;
#endif

// Each test program gets its own runtime folder, so the card library's lock of one test never
// meets another's or a running program's.
inline void isolateRuntimeFolder()
{
    static QTemporaryDir folder;
    qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
#ifdef Q_OS_WIN
    // Windows keeps the lock in the user's temporary folder, which these name.
    qputenv("TMP", folder.path().toLocal8Bit());
    qputenv("TEMP", folder.path().toLocal8Bit());
#endif
}

// The card of a value and suit, asked of the card library.
inline int cardOf(int value, int suit)
{
    for (int card = 1; card <= cardlib::CardCount; ++card) {
        if (cardlib::GetCardValue(card) == value && cardlib::GetCardSuit(card) == suit) return card;
    }
    return 0;
}

// Two pictures of the same size whose pixels differ by at most `tolerance` in every channel
// (blending onto different surfaces rounds the antialiased edges a little differently).
inline bool looksAlike(const QImage& a, const QImage& b, int tolerance = 24)
{
    if (a.size() != b.size()) return false;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            if (qAbs(qRed(p) - qRed(q)) > tolerance || qAbs(qGreen(p) - qGreen(q)) > tolerance ||
                qAbs(qBlue(p) - qBlue(q)) > tolerance)
                return false;
        }
    }
    return true;
}

// Runs test code inside a modal dialog's event loop, and wakes that loop once it is done.
// QtTest's key clicks on a window run the pending events once more themselves; when a key closes
// the dialog, that inner run takes the wake-up its closing meant for the dialog's loop. The
// Windows event loop, which had handed the code over as a posted event (a zero or a short
// timer's), then waits for a message that never comes; the Linux one returns anyway.
inline void insideModalLoop(const std::function<void()>& act)
{
    act();
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->interrupt();
}

// Runs `answer` on the first modal dialog of type D that opens.
template <class D>
void answerWhenShown(std::function<void(D*)> answer)
{
    constexpr int PollMs = 10;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            insideModalLoop([&] { answer(dialog); });
        }
    });
    poll->start(PollMs);
}

enum Suit { Clubs = 1, Diamonds = 2, Hearts = 3, Spades = 4 };

}  // namespace testing
