#include "cli/commands.h"

// The link commands (records, write, read) join here.
const std::vector<Command>& LinkCommandsTable() {
    static const std::vector<Command> table;
    return table;
}
