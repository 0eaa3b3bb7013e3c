#pragma once
// A numeric field with up/down buttons. Its text is the truth: it may be empty or not a
// number while the user types, and reading such a text gives the minimum. Limits only act
// when a value is set, stepped or the field is left; leaving it shows the value it counts as.
// A typed comma is a decimal point; a whole-number field (no decimals) takes neither.

#include "scenario/InputFields.h"

#include <QAbstractSpinBox>
#include <QString>

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    enum ValueType { Integer, Float };

    explicit TSpinEdit(QWidget* parent = nullptr);

    // Changing type, decimals, limits or increment leaves the text as it is.
    void setValueType(ValueType type);
    ValueType valueType() const { return valueType_; }
    // 0..3; only used by Float.
    void setDecimals(int decimals);
    int decimals() const { return decimals_; }
    void setMinValue(double minimum);
    double minValue() const { return minValue_; }
    void setMaxValue(double maximum);
    double maxValue() const { return maxValue_; }
    void setIncrement(double increment);
    double increment() const { return increment_; }
    // Characters the user may type; texts set from code may be longer.
    void setMaxTypedLength(int length);
    int maxTypedLength() const { return maxTypedLength_; }

    // The text as a number within the limits; the minimum when it is not a number.
    double value() const;
    // Clamps, rounds (Integer, halves to even) or formats with the decimals, and shows it.
    void setValue(double value);

    QString text() const;
    // Shows the text without its outer blanks, unchecked and unformatted.
    void setText(const QString& text);
    bool isEmpty() const;

    // What leaving the field does: a text that is no number shows the minimum, a number
    // beyond the limits the limit. Changes the text (and reports it) only when needed.
    void Settle();

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The shown text changed, by the user or by code.
    void changed();
    // The user changed the text: typed, stepped, or left the field and it showed the value it
    // counts as. Texts and values set from code do not count.
    void edited();
    // The user left the field (or pressed Enter): what was typed is finished.
    void left();

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TNumberField field(const QString& text) const;
    void showText(const QString& text, bool byUser = false);
    void onTextChanged();

    ValueType valueType_ = Integer;
    int decimals_ = 0;
    double minValue_ = 0.0;
    double maxValue_ = 0.0;
    double increment_ = 1.0;
    int maxTypedLength_ = 5;
    bool settingByUser_ = false;
    // The text as last reported by changed(); the validator compares edits against it.
    QString shownText_;
    bool settingText_ = false;
};
