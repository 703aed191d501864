// The card back chooser: the six designs in a row; a press picks one and closes it.
#pragma once

#include <QDialog>

#include "tablewidget.h"

namespace frame {

class ChangeBack : public QDialog {
    Q_OBJECT
public:
    explicit ChangeBack(QWidget* parent = nullptr);
    cardlib::TableWidget* tableWidget() const { return table_; }

    // The design at a point of the client area, or 0 between and around them.
    static int designAt(int x, int y);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Paint();
    void MouseDown(int x, int y);
    cardlib::TableWidget* table_;
};

}  // namespace frame
