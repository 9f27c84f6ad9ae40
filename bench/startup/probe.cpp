// m2080config as it starts for the user, reporting its first painted main window.
#include "first_paint.h"
#include "shell/app_main.h"
#include "shell/f_main.h"

int main(int argc, char* argv[]) {
    FirstPaint* watch = nullptr;
    const int code = RunM2080Config(argc, argv, [&watch](F_main& window) {
        watch = new FirstPaint(&window);
        window.installEventFilter(watch);
    });
    return code;
}
