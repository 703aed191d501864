// The card back chooser: the six designs in a row; a press picks one and closes it. From the
// keyboard, the arrows (or Tab) move a ring from design to design and Space or Enter picks the
// one it surrounds; Escape closes it with the back unchanged. Assistive technology is told the
// designs as radio buttons, the one in use checked and the ring's one focused.
#pragma once

#include <QDialog>

#include "tablewidget.h"

namespace frame {

class CursorFrame;

class ChangeBack : public QDialog {
    Q_OBJECT
public:
    explicit ChangeBack(QWidget* parent = nullptr);
    cardlib::TableWidget* tableWidget() const { return table_; }

    // The design at a point of the client area, or 0 between and around them.
    static int designAt(int x, int y);
    // Where design 1 to 6 lies on the client area.
    static QRect designRect(int design);
    // The design the keyboard's ring surrounds; 0 until the first key.
    int ringDesign() const { return keyDesign_; }
    // Picks a design and closes: what a press on it does.
    void choose(int design);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint();
    void MouseDown(int x, int y);
    cardlib::TableWidget* table_;
    CursorFrame* ring_;
    int keyDesign_ = 0;  // the design the ring surrounds; 0 until the first key
};

}  // namespace frame
