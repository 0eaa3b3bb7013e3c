/*
 * Reads point-decimal texts through TextToNumber. IsNumberText tests a text; StrToFloat raises an
 * Exception quoting the text; StrToSingle narrows the result with Sgl; GridValue gives 0 instead
 * of raising.
 */
#include "scenario/NumberText.h"

#include "model/Arith.h"
#include "model/Helpers.h"

bool IsNumberText(const std::string& text)
{
    return TextToNumber(text).has_value();
}

double StrToFloat(const std::string& text)
{
    const std::optional<double> value = TextToNumber(text);
    if (!value)
        throw Exception("'" + text + "' is not a valid floating point value");
    return *value;
}

float StrToSingle(const std::string& text)
{
    return Sgl(StrToFloat(text));
}

double GridValue(const std::string& text)
{
    return TextToNumber(text).value_or(0.0);
}
