#pragma once

namespace tessarine::ui {

// The program as a whole: its end, its main window minimised or given the focus.
class ProgramControl {
public:
    virtual ~ProgramControl() = default;

    // Ends the program after a short pause (the Quit command has been decided on).
    virtual void quitSoon() = 0;
    virtual void minimise() = 0;
    virtual void focusMainWindow() = 0;
};

}  // namespace tessarine::ui
