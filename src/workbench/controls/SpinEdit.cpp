#include "workbench/controls/SpinEdit.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <cmath>

namespace {

// True when shorter is longer with one run of characters taken out: the user deleted
// something, which is always allowed, even from a text that code set beyond the rules.
bool isDeletion(const QString& longer, const QString& shorter)
{
    if (shorter.size() >= longer.size())
        return false;
    qsizetype prefix = 0;
    while (prefix < shorter.size() && shorter.at(prefix) == longer.at(prefix))
        ++prefix;
    return longer.endsWith(QStringView(shorter).mid(prefix));
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setLocale(QLocale::c());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::onTextChanged);
}

void TSpinEdit::setValueType(ValueType type)
{
    valueType_ = type;
}

void TSpinEdit::setDecimals(int decimals)
{
    decimals_ = qBound(0, decimals, 3);
}

void TSpinEdit::setMinValue(double minimum)
{
    minValue_ = minimum;
    update();
}

void TSpinEdit::setMaxValue(double maximum)
{
    maxValue_ = maximum;
    update();
}

void TSpinEdit::setIncrement(double increment)
{
    increment_ = increment;
}

void TSpinEdit::setMaxTypedLength(int length)
{
    maxTypedLength_ = qMax(1, length);
    updateGeometry();
}

// The field's settings and a text as the document reads them: a number reads the same in the
// control as in the calculation.
TNumberField TSpinEdit::field(const QString& text) const
{
    TNumberField field;
    field.Text = text.toStdString();
    field.Type = valueType_ == Integer ? TNumberField::Integer : TNumberField::Float;
    field.Decimals = decimals_;
    field.Min = minValue_;
    field.Max = maxValue_;
    field.Step = increment_;
    field.MaxTypedLength = maxTypedLength_;
    return field;
}

double TSpinEdit::value() const
{
    return field(text()).Value();
}

void TSpinEdit::setValue(double value)
{
    if (const std::optional<std::string> shown = field(QString()).TextOf(value))
        showText(QString::fromStdString(*shown));
}

QString TSpinEdit::text() const
{
    return lineEdit()->text();
}

void TSpinEdit::setText(const QString& text)
{
    showText(text.trimmed());
}

bool TSpinEdit::isEmpty() const
{
    return text().isEmpty();
}

void TSpinEdit::showText(const QString& text, bool byUser)
{
    const bool wasSetting = settingText_;
    const bool wasByUser = settingByUser_;
    settingText_ = true;
    settingByUser_ = byUser;
    lineEdit()->setText(text);
    settingText_ = wasSetting;
    settingByUser_ = wasByUser;
}

void TSpinEdit::onTextChanged()
{
    // Read the editor rather than the signal's argument: a handler of an earlier change may
    // already have replaced the text, and a stale notification must not report it again.
    const QString current = lineEdit()->text();
    if (current == shownText_)
        return;
    shownText_ = current;
    update();
    const bool byUser = !settingText_ || settingByUser_;
    emit changed();
    if (byUser)
        emit edited();
}

void TSpinEdit::stepBy(int steps)
{
    if (const std::optional<std::string> shown = field(QString()).TextOf(value() + steps * increment_))
        showText(QString::fromStdString(*shown), true);
    selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    if (minValue_ == maxValue_)
        return StepUpEnabled | StepDownEnabled;
    const double current = value();
    StepEnabled enabled = StepNone;
    if (current < maxValue_)
        enabled |= StepUpEnabled;
    if (current > minValue_)
        enabled |= StepDownEnabled;
    return enabled;
}

QValidator::State TSpinEdit::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    if (settingText_ || input == shownText_ || isDeletion(shownText_, input))
        return QValidator::Acceptable;
    // Typed as the document's field reads typing: a comma is a decimal point, so the magnitude
    // of a typed number never changes.
    const std::string typed = input.toStdString();
    if (!field(QString()).AcceptsTyped(typed))
        return QValidator::Invalid;
    input = QString::fromStdString(TNumberField::FromTyped(typed));
    return QValidator::Acceptable;
}

void TSpinEdit::Settle()
{
    if (const std::optional<std::string> settled = field(text()).SettledText())
        showText(QString::fromStdString(*settled), true);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event)
{
    // Switching to another window or a popup is not leaving the field.
    const bool leaving = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (leaving)
        Settle();
    QAbstractSpinBox::focusOutEvent(event);
    if (leaving)
        emit left();
}

void TSpinEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter)
        Settle();
    QAbstractSpinBox::keyPressEvent(event);
    if (enter)
        emit left();
}

QSize TSpinEdit::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(QString(maxTypedLength_ + 1, QLatin1Char('0'))) + 2;
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(width, lineEdit()->sizeHint().height()), this);
}

QSize TSpinEdit::minimumSizeHint() const
{
    return sizeHint();
}
