/*
 * Turns a LabelStyle into a QLabel's alignment, wrapping, text colour and font.
 */
#include "tablelabel.h"

#include <QLabel>

#include "window.h"

namespace games {

QLabel* addLabel(QWidget* table, const char* name, const QString& text, QRect geometry,
                 const LabelStyle& style)
{
    // The table, as parent, deletes the label; one added while the table is already visible stays
    // hidden until shown.
    auto* label = new QLabel(text, table);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(style.alignment);
    label->setWordWrap(style.wrap);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.colour);
    label->setPalette(palette);
    // At zero or below, the label keeps the font it inherits.
    if (style.points > 0) label->setFont(app::programFont(style.points));
    return label;
}

}  // namespace games
