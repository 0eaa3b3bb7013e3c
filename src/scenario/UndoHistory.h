#pragma once
// TUndoHistory: the steps a user can undo and redo, each a state before and after it, named
// after what the user did. The step at which the document was saved is its clean state. Steps
// are shared between copies of a document: a copy undoes on its own.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

template <typename State> class TUndoHistory {
public:
    // Beyond this the oldest step is forgotten.
    static constexpr std::size_t Limit = 100;

    // A step from `before` to `after`. A step with the same merge key as the one before it (and
    // nothing done between them) becomes part of it: typing a number is one step, however many
    // keys it takes. A merged step that ends where it began is no step at all.
    void Record(std::string name, State before, State after, std::string mergeKey = {})
    {
        steps_.resize(done_);
        if (!mergeKey.empty() && open_ && done_ > 0 && steps_.back()->MergeKey == mergeKey) {
            auto merged = std::make_shared<TStep>(*steps_.back());
            merged->After = std::make_shared<const State>(std::move(after));
            steps_.back() = merged;
            if (*merged->Before == *merged->After) {
                steps_.pop_back();
                --done_;
                open_ = false;
            }
            return;
        }
        if (clean_ && *clean_ > done_)
            clean_.reset();  // the saved state was on the branch dropped
        steps_.push_back(std::make_shared<const TStep>(
            TStep {std::move(name), std::make_shared<const State>(std::move(before)),
                   std::make_shared<const State>(std::move(after)), std::move(mergeKey)}));
        ++done_;
        open_ = true;
        if (steps_.size() > Limit) {
            steps_.erase(steps_.begin());
            --done_;
            if (clean_)
                clean_ = *clean_ == 0 ? std::nullopt : std::optional<std::size_t>(*clean_ - 1);
        }
    }

    // The step being typed is finished: the next edit of the same field is a step of its own.
    void Seal() { open_ = false; }

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The names of the steps that Undo and Redo would take; empty when there is none.
    std::string UndoName() const { return CanUndo() ? steps_[done_ - 1]->Name : std::string(); }
    std::string RedoName() const { return CanRedo() ? steps_[done_]->Name : std::string(); }

    // The state to return to. Only when CanUndo() / CanRedo().
    const State& Undo()
    {
        open_ = false;
        return *steps_[--done_]->Before;
    }
    const State& Redo()
    {
        open_ = false;
        return *steps_[done_++]->After;
    }

    // New, Open: nothing to undo, and what is there is what was saved.
    void Clear()
    {
        steps_.clear();
        done_ = 0;
        clean_ = 0;
        open_ = false;
    }
    // Saved: this is the clean state.
    void MarkClean()
    {
        clean_ = done_;
        open_ = false;
    }
    bool IsClean() const { return clean_ && *clean_ == done_; }

private:
    struct TStep {
        std::string Name;
        std::shared_ptr<const State> Before;
        std::shared_ptr<const State> After;
        std::string MergeKey;
    };

    std::vector<std::shared_ptr<const TStep>> steps_;
    std::size_t done_ = 0;
    std::optional<std::size_t> clean_ = 0;
    bool open_ = false;
};
