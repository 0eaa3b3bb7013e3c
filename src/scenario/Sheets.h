#pragma once
// TSheet: the sheets of the workbench in their order: four input sheets, then the three
// result sheets. The input fields know their sheet; the window names its pages by it.

enum class TSheet { Herd, Feeding, Grassland, Other, Output, Detail, Graphs };
constexpr int SheetCount = static_cast<int>(TSheet::Graphs) + 1;

constexpr bool IsResultSheet(TSheet sheet)
{
    return sheet == TSheet::Output || sheet == TSheet::Detail || sheet == TSheet::Graphs;
}
