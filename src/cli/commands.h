#pragma once

#include <QStringList>
#include <vector>

// One command of m2080ctl: its name, usage line, help text and what it runs.
struct Command {
    const char* name;
    const char* usage;
    const char* help;
    int (*run)(const QStringList& args);
};

const std::vector<Command>& FileCommandsTable();
const std::vector<Command>& LinkCommandsTable();
const std::vector<Command>& PrintCommandsTable();
const std::vector<Command>& CompareCommandsTable();
