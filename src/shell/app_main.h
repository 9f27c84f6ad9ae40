#pragma once

#include <functional>

class F_main;

// The program m2080config: start-up, an optional configuration file named on the command
// line, the event loop. onStarted sees the main window once it is shown (the start-up
// benchmark measures through it).
int RunM2080Config(int argc, char* argv[], const std::function<void(F_main&)>& onStarted = {});
