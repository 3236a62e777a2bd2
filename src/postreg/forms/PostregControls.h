#pragma once

#include <QString>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The small builders the post-registration screens make their controls
// with: each control gets its name, and an input control its rule (tag) and
// length, in the order the screen lists them.
namespace PostregControls {

QLineEdit *textBox(QWidget *parent, const char *name, int maxLength = 0, const QString &tag = {});
// A multi-line text box with a vertical scroll bar, taking at most maxLength
// characters from the user (see ui::setMaxLength).
QPlainTextEdit *textArea(QWidget *parent, const char *name, int maxLength, const QString &tag = {});
QComboBox *listBox(QWidget *parent, const char *name, const QString &tag = {});
QPushButton *button(QWidget *parent, const char *name, const QString &caption);
// A captioned frame laid out as label/field rows.
QGroupBox *frame(QWidget *parent, const char *name, const QString &caption);
QFormLayout *rowsOf(QGroupBox *frame);
// Adds a labelled row to a frame; the label is named when a name is given.
QLabel *addRow(QGroupBox *frame, const QString &label, QWidget *field, const char *labelName = nullptr);

} // namespace PostregControls
