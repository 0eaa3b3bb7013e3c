#pragma once
// TnxDayEdit: a day and a month without a year, typed as one whole number: day x 100 + month (1509 is
// 15 September). Without the focus the number shows in the notation of the short date
// format (15/09); with it, as the plain digits. Leaving the field refuses a day or month
// that does not exist.

#include "model/DateUtils.h"
#include "scenario/DayField.h"

#include <QLineEdit>
#include <QString>

// The number format for day x 100 + month in the notation of a short date format: the day
// as "0", the month as "00", the date separator as a quoted literal. Everything from the
// year on is dropped; "dd/MM/yyyy" with '/' gives 0'/'00. A format written with another
// separator than dateSeparator gives plain "0".
QString DayMonthDisplayFormat(const QString& shortDateFormat, QChar dateSeparator);

class TnxDayEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TnxDayEdit(QWidget* parent = nullptr);

    // Day x 100 + month; 0 is no date and shows as an empty field.
    double Value() const { return value_; }
    void setValue(double value);

    // The plain digits ("1509", empty for no date): the typed text while the user edits,
    // otherwise the digits of Value. Hides QLineEdit::text(), which returns the shown text.
    QString text() const;
    // Digits set Value; any other text sets 0.
    void setText(const QString& text);

    QString displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format);

    // Takes what the user typed as leaving the field would, but keeps the focus there (a
    // sheet about to change or a calculation about to read it). False when it is refused: the
    // error box was shown and the text is selected.
    bool Commit();

signals:
    // The user left the field (or it was committed) and its text was taken into Value.
    void exited();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString valueDigits() const;
    // The check on leaving; a refusal shows its box and keeps the focus in the field.
    bool checkTyped();
    void showValue();

    double value_ = 0.0;
    QString displayFormat_;
    // True from the moment the field takes the focus until its text is accepted.
    bool editing_ = false;
};
