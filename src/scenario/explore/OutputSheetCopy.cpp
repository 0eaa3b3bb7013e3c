#include "scenario/explore/OutputSheetCopy.h"

#include "model/Errors.h"

TOutputSheetCopy::TOutputSheetCopy(const TScenario& scenario) : document_(scenario)
{
    document_.OnMessage = [this](TMessageKind kind, const std::string& text) {
        if (kind == TMessageKind::Warning)
            warning_ = text;
    };
    // The Output sheet turned to: the results belong to the inputs, the alternative fields
    // show the values used.
    document_.RefreshResults(TRefreshSender::Sheet);
    Follow();
}

void TOutputSheetCopy::Follow()
{
    const std::optional<TRefreshSender> request = document_.TakeRefreshRequest();
    if (request || !document_.ResultsCurrent())
        document_.RefreshResults(request.value_or(TRefreshSender::ValueField));
    if (!document_.ResultsCurrent())
        throw Exception(warning_.value_or("The inputs cannot be read"));
}
