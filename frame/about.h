// The about box: Program, Company and Internet pages and OK.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QLabel;

namespace frame {

class About : public QDialog {
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr);

    static QString companyPage();
    static QString internetPage();

private:
    QPlainTextEdit* text1_;
    QLabel* label1_;
};

// Opens the about box modally over a window and destroys it when it closes.
void showAbout(QWidget* parent);

}  // namespace frame
