/*
 * Parses sheet number texts with TextToNumber: a yes/no test, a double that throws Exception on
 * invalid text, and that double narrowed by Sgl.
 */
#include "NumberText.h"

#include "Arith.h"
#include "Helpers.h"

bool IsNumberText(const QString& text)
{
    return TextToNumber(text.toStdString()).has_value();
}

double StrToFloat(const QString& text)
{
    const std::optional<double> value = TextToNumber(text.toStdString());
    if (!value)
        throw Exception("'" + text.toStdString() + "' is not a valid floating point value");
    return *value;
}

float StrToSingle(const QString& text)
{
    return Sgl(StrToFloat(text));
}
