#pragma once
// TLeverMap, TMapCell: two levers at once. Alternative 1's kind over one range and Alternative
// 2's kind over another; a cell is what the Output sheet's Alternative 1+2 column shows after
// the user chooses the first kind for Alternative 1, then the second for Alternative 2, and
// types the two values, each read as its value field reads it. The scenario never changes.

#include "model/Records.h"
#include "scenario/InputFields.h"
#include "scenario/ResultTexts.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TBedrijf;
class TScenario;
struct TCurveCache;

constexpr int DefaultMapPoints = 21;
constexpr int MaxMapPoints = 200;

struct TMapCell {
    std::string LeverText1, LeverText2;  // the value fields' texts
    double Lever1 = 0, Lever2 = 0;       // what they count as
    // Alternative 1+2's summary column, rows 1..29; after an error what was written before it.
    std::array<std::string, SummaryRows> Column;
    std::optional<std::string> Error;

    // The row's text as a number; nothing after an error or for a text that is no number.
    std::optional<double> Outcome(int row) const;
};

class TLeverMap {
public:
    // The scenario as the Output sheet would calculate it now, with kind1 chosen for
    // Alternative 1 and then kind2 for Alternative 2 (0..6). Raises the error of inputs that
    // cannot be read, and for a kind outside 0..6.
    TLeverMap(const TScenario& scenario, int kind1, int kind2);

    int Kind1() const { return kind1_; }
    int Kind2() const { return kind2_; }
    // The value fields as the kinds set them up.
    const TNumberField& Field1() const { return field1_; }
    const TNumberField& Field2() const { return field2_; }
    // The reference values of the two inputs.
    double Reference1() const { return reference1_; }
    double Reference2() const { return reference2_; }
    // The Output sheet's alternatives, when they change these two inputs already.
    std::optional<std::pair<double, double>> Current() const { return current_; }

    // The cell of two typed texts.
    TMapCell At(const std::string& text1, const std::string& text2);
    // points1 x points2 values (1..MaxMapPoints each, evenly spaced, raises otherwise); the
    // cells lever 2 fastest: cell (i, j) at i * points2 + j.
    std::vector<TMapCell> Map(double from1, double to1, int points1, double from2, double to2, int points2);
    static std::vector<double> Values(double from, double to, int points);

private:
    struct TFirst {
        std::optional<std::string> error;  // of Alternative 1's situation, which comes first
    };
    void calculate(const std::vector<std::pair<std::string, std::string>>& texts, std::vector<TMapCell>& cells);
    TMapCell calculate(const std::string& text1, const std::string& text2, TBedrijf& model, TCurveCache& curves,
                       TMvUitvoer& results, std::unordered_map<std::string, TFirst>& firsts) const;

    int kind1_, kind2_;
    TNumberField field1_, field2_;
    TMvInvoer base_;
    double reference1_ = 0, reference2_ = 0;
    std::optional<std::string> referenceError_;
    std::optional<std::pair<double, double>> current_;
};

// Goal seeking over a map: of the cells whose outcome reaches the target (within half the last
// decimal of its text), the pair nearest the reference pair, each lever's distance taken in
// parts of its field's range; of two equally near, the lower first lever, then the lower
// second. Nothing when no cell reaches it.
std::optional<std::size_t> NearestPairReaching(const TLeverMap& map, const std::vector<TMapCell>& cells, int row,
                                               double target);

// The target's contour through a map: line segments, in lever values, where the outcome
// passes the target between neighbouring cells (linear between cell centres).
struct TMapSegment {
    double x1, y1, x2, y2;  // lever 1, lever 2 at both ends
};
std::vector<TMapSegment> TargetContour(const std::vector<TMapCell>& cells, int points1, int points2, int row,
                                       double target);
