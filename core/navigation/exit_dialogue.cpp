/*
 * Moves the exit dialogue from box to box: start() gives the first, and each answer() gives the
 * next or a null pointer at the end.
 */
#include "exit_dialogue.h"

namespace navigation {

using layout::BoxAnswer;

const layout::MessageBox& ExitDialogue::start()
{
    step_ = Step::Asking;
    return layout::confirmExit;
}

const layout::MessageBox* ExitDialogue::answer(BoxAnswer given)
{
    switch (step_) {
    case Step::Asking:
        if (given == BoxAnswer::Yes) {
            step_ = Step::Telling;
            return &layout::makersInformation;
        }
        step_ = Step::Staying;
        return nullptr;
    // Whatever the answer to the notice, the window closes.
    case Step::Telling: step_ = Step::Closing; return nullptr;
    // Before start() or after the end, an answer changes nothing.
    default: return nullptr;
    }
}

}  // namespace navigation
