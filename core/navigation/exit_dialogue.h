#pragma once
// "Exit" as a short dialogue the window holds with its user: first the
// question, and only on "Yes" the makers' notice; once that is answered,
// the window closes. "No" (or Escape, or the box's close button) leaves
// everything as it was. Each window shows the boxes its own way, waiting
// for the answer or hearing of it later, and asks here what comes next.

#include "layout/boxes.h"

namespace navigation {

class ExitDialogue {
public:
    // The first box to show.
    const layout::MessageBox& start();

    // The answer to the box last shown: the next box, or none when the
    // dialogue is over; then closesWindow() tells how it ended.
    const layout::MessageBox* answer(layout::BoxAnswer given);

    bool closesWindow() const { return step_ == Step::Closing; }

private:
    enum class Step { NotStarted, Asking, Telling, Closing, Staying };
    Step step_ = Step::NotStarted;
};

}  // namespace navigation
