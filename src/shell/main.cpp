// m2080config: the configuration tool of the Halvitron M2080 master module.
#include "shell/app_main.h"

int main(int argc, char* argv[]) {
    return RunM2080Config(argc, argv);
}
