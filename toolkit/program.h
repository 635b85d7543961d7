#pragma once

#include <memory>

namespace korvax::toolkit {

struct ProgramSpec {
    const char* name;   // the program's file name, also its icon's
    const char* title;  // what boxes without a title of their own carry
};

// The running program: one per process, made first in main, before any window.
class Program {
public:
    Program(int& argc, char** argv, const ProgramSpec& spec);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the event loop until the program ends; returns its exit status.
    int run();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Ends the game: every window closes, shown or hidden, and run() returns 0.
void endProgram();

}  // namespace korvax::toolkit
