#pragma once

#include <QLockFile>
#include <chrono>
#include <functional>
#include <memory>

#include "files/app_paths.h"
#include "files/session.h"
#include "shell/instance_channel.h"

class F_main;

// The program's pieces and its start: settings, first-run reset, the single-instance check,
// texts, a new configuration, then the options window and the main window.
class M2080Application {
  public:
    static constexpr char AlreadyRunning[] = "Application already running";

    M2080Application(AppPaths paths, Prompter& prompter);
    ~M2080Application();

    // How long a second start waits for the running instance to take its file; it may still
    // be starting (a double-click on two files).
    static constexpr std::chrono::milliseconds HandOverTimeout{3000};

    // StartUp up to the shown main window; false when another instance runs. Without a file
    // the message has been shown then. A file given to a second start is being handed to the
    // running instance (handingOver): onHandOverEnded follows from the event loop, after the
    // message when the running instance did not take it.
    bool StartUp(const QString& fileToOpen = QString());
    bool handingOver() const { return handOver_ != nullptr; }
    bool handedOver() const { return handedOver_; }
    std::function<void(bool taken)> onHandOverEnded;
    // The hand-over's timers (tests give their own clock).
    LinkClock* clock = &SystemLinkClock::instance();
    // The rest, run by itself once the main window has painted: the help texts, the window
    // icon, the options window. Once only.
    void completeStart();

    Session& session() { return *session_; }
    F_main* mainWindow() const { return main_.get(); }
    const AppPaths& paths() const { return paths_; }

  private:
    bool takeOverEmptyLock();
    void handOverEnded(bool taken);
    AppPaths paths_;
    SettingsStore store_;
    AppSettings settings_;
    std::unique_ptr<ConfigImage> image_;
    std::unique_ptr<LanguageTable> texts_;
    std::unique_ptr<Session> session_;
    QLockFile lock_;
    InstanceChannel channel_;
    std::unique_ptr<PathHandOver> handOver_;
    std::unique_ptr<F_main> main_;
    int helpLanguage_ = 0;
    bool started_ = false;
    bool handedOver_ = false;
};
