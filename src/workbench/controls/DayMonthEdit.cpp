/*
 * Shows day x 100 + month in the display format while the field is idle, and as plain digits while
 * it is being edited. Taking the focus starts editing. Leaving the field, pressing Return or
 * calling Commit runs CheckDayMonth on the typed text, and only text that passes is parsed into
 * the value and followed by exited. A refused text keeps editing_ true and the focus in the field.
 */
#include "workbench/controls/DayMonthEdit.h"

#include "model/Errors.h"
#include "ui/DialogSeam.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>

namespace {

// The program fixes its short date format at start-up.
const QString ProgramShortDateFormat = QStringLiteral("dd/MM/yyyy");
const QChar ProgramDateSeparator = QLatin1Char('/');

// Formats the whole part of a number with a format made of '0' digit places and quoted
// literals, as the display formats of DayMonthDisplayFormat are: the leftmost digit place
// takes all the digits that the others leave.
QString FormatWithDigitPlaces(double value, const QString& format)
{
    QString digits = QString::number(std::trunc(std::fabs(value)), 'f', 0);
    const qsizetype places = format.count(QLatin1Char('0'));
    // Short numbers are padded with leading zeros so every digit place gets one: 5 under 0'/'00
    // becomes "005", shown as 0/05.
    if (digits.size() < places)
        digits = QString(places - digits.size(), QLatin1Char('0')) + digits;

    QString result;
    if (value <= -1.0)
        result += QLatin1Char('-');
    qsizetype next = 0;
    qsizetype placesSeen = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('0')) {
            // The first digit place takes the surplus digits. 1509 has 4 digits for 3 places, so
            // the first place takes "15", then '/', "0" and "9" give 15/09; 109 gives 1/09.
            const qsizetype take = placesSeen == 0 ? digits.size() - places + 1 : 1;
            result += digits.mid(next, take);
            next += take;
            ++placesSeen;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = format.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            result += format.mid(i + 1, stop - i - 1);
            i = stop;
        } else {
            result += c;
        }
    }
    if (places == 0)
        result += digits;
    return result;
}

bool parseDigits(const QString& text, double* value)
{
    bool ok = false;
    const qlonglong number = QLocale::c().toLongLong(text.trimmed(), &ok);
    *value = ok ? static_cast<double>(number) : 0.0;
    return ok;
}

}  // namespace

QString DayMonthDisplayFormat(const QString& shortDateFormat, QChar dateSeparator)
{
    // Keep the part before the year and the separator in front of it.
    const qsizetype yearPosition = shortDateFormat.toUpper().indexOf(QLatin1Char('Y')) + 1;
    // yearPosition is one past the first Y, or 0 when there is none. From position 3 on, the year
    // and the one character before it are cut, so "dd/MM/yyyy" keeps "dd/MM". A year at the start,
    // or no year, keeps the whole format.
    const QString kept = yearPosition > 2 ? shortDateFormat.left(yearPosition - 2) : shortDateFormat;

    QString format;
    bool fieldWritten = false;
    // Only the first letter of each field counts: d gives "0", m gives "00", and any other letter
    // gives nothing but still uses up the field until the next separator.
    for (const QChar c : kept) {
        if (c == dateSeparator) {
            format += QLatin1Char('\'') + dateSeparator + QLatin1Char('\'');
            fieldWritten = false;
        } else if (!fieldWritten) {
            if (c == QLatin1Char('D') || c == QLatin1Char('d'))
                format += QLatin1Char('0');
            else if (c == QLatin1Char('M') || c == QLatin1Char('m'))
                format += QStringLiteral("00");
            fieldWritten = true;
        }
    }
    return format;
}

TnxDayEdit::TnxDayEdit(QWidget* parent)
    : QLineEdit(parent), displayFormat_(DayMonthDisplayFormat(ProgramShortDateFormat, ProgramDateSeparator))
{
    setLocale(QLocale::c());
    // Only digits can be typed; an empty field is also accepted, and parseDigits reads it as 0,
    // which means no date.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

void TnxDayEdit::setValue(double value)
{
    if (!std::isfinite(value))
        return;
    value_ = value;
    showValue();
}

QString TnxDayEdit::text() const
{
    return editing_ ? QLineEdit::text() : valueDigits();
}

void TnxDayEdit::setText(const QString& text)
{
    parseDigits(text, &value_);
    showValue();
}

void TnxDayEdit::setDisplayFormat(const QString& format)
{
    displayFormat_ = format;
    showValue();
}

QString TnxDayEdit::valueDigits() const
{
    if (value_ == 0.0)
        return QString();
    return QString::number(std::trunc(value_), 'f', 0);
}

void TnxDayEdit::showValue()
{
    if (editing_)
        QLineEdit::setText(valueDigits());
    else
        QLineEdit::setText(value_ == 0.0 ? QString() : FormatWithDigitPlaces(value_, displayFormat_));
}

void TnxDayEdit::focusInEvent(QFocusEvent* event)
{
    // After a refused check editing_ is still true, so coming back into the field does not
    // overwrite the text the user has to correct.
    if (!editing_) {
        editing_ = true;
        QLineEdit::setText(valueDigits());
    }
    QLineEdit::focusInEvent(event);
}

bool TnxDayEdit::checkTyped()
{
    try {
        CheckDayMonth(QLineEdit::text().toStdString());
        return true;
    } catch (const Exception& e) {
        // The text is selected both before and after the focus is taken back, so it is selected
        // when the box appears.
        selectAll();
        setFocus(Qt::OtherFocusReason);
        selectAll();
        // The box takes the focus with an active-window or popup reason, and focusOutEvent ignores
        // both, so the check does not run again.
        Dialogs::showError(QString::fromUtf8(e.what()), this);
        return false;
    }
}

bool TnxDayEdit::Commit()
{
    // Nothing was typed since the last accepted text, so exited is not emitted.
    if (!editing_)
        return true;
    if (!checkTyped())
        return false;
    parseDigits(QLineEdit::text(), &value_);
    emit exited();
    return true;
}

void TnxDayEdit::focusOutEvent(QFocusEvent* event)
{
    // Another window or a popup taking the focus (the error box among them) is not leaving.
    const Qt::FocusReason reason = event->reason();
    QLineEdit::focusOutEvent(event);
    if (!editing_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // A refusal leaves editing_ true and has already pulled the focus back into the field.
    if (!checkTyped())
        return;
    parseDigits(QLineEdit::text(), &value_);
    editing_ = false;
    showValue();
    emit exited();
}

void TnxDayEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        // Return moves the focus on as Tab does, and the focus-out that follows runs the check.
        // Accepting the key stops it from going any further.
        focusNextPrevChild(true);
        return;
    }
    QLineEdit::keyPressEvent(event);
}
