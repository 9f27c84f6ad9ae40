#pragma once

#include <QLockFile>
#include <memory>

#include "files/app_paths.h"
#include "files/session.h"

class F_main;

// The program's pieces and its start: settings, first-run reset, the single-instance check,
// texts, a new configuration, then the options window and the main window.
class M2080Application {
  public:
    static constexpr char AlreadyRunning[] = "Application already running";

    M2080Application(AppPaths paths, Prompter& prompter);
    ~M2080Application();

    // StartUp up to the shown main window; false when another instance runs (the message
    // has been shown then).
    bool StartUp();
    // The rest, run by itself once the main window has painted: the help texts, the window
    // icon, the options window. Once only.
    void completeStart();

    Session& session() { return *session_; }
    F_main* mainWindow() const { return main_.get(); }
    const AppPaths& paths() const { return paths_; }

  private:
    bool takeOverEmptyLock();
    AppPaths paths_;
    SettingsStore store_;
    AppSettings settings_;
    std::unique_ptr<ConfigImage> image_;
    std::unique_ptr<LanguageTable> texts_;
    std::unique_ptr<Session> session_;
    QLockFile lock_;
    std::unique_ptr<F_main> main_;
    int helpLanguage_ = 0;
    bool started_ = false;
};
