#include "shell/startup.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <functional>

#include "editors/f_options.h"
#include "files/file_commands.h"
#include "model/product.h"
#include "shell/f_main.h"

namespace {
// An empty lock file older than this was left by a start that crashed.
constexpr qint64 EmptyLockGraceMs = 2000;
// Runs the rest of the start once the main window has painted for the first time.
class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget* window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            QTimer::singleShot(0, window_, then_);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* window_;
    std::function<void()> then_;
};
}  // namespace

M2080Application::M2080Application(AppPaths paths, Prompter& prompter)
    : paths_(std::move(paths)),
      store_(paths_.settingsFile),
      image_(std::make_unique<ConfigImage>()),
      texts_(std::make_unique<LanguageTable>()),
      session_(std::make_unique<Session>(
          Session{*image_, *texts_, settings_, store_, prompter, paths_.programDir})),
      lock_(paths_.lockFile) {
    // A running instance holds the lock however long it runs; only a dead one's lock is stale.
    lock_.setStaleLockTime(0);
}

M2080Application::~M2080Application() {
    main_.reset();
    if (lock_.isLocked()) lock_.unlock();
}

bool M2080Application::takeOverEmptyLock() {
    // A crash between creating the lock file and writing the owner into it leaves a file that
    // names no owner, so it would never count as stale and no start would ever succeed. A
    // starting instance fills its file within moments; one that stays empty is left over.
    qint64 pid = 0;
    QString host, app;
    if (lock_.getLockInfo(&pid, &host, &app)) return false;
    const QFileInfo file(paths_.lockFile);
    if (!file.exists() || file.size() > 0) return false;
    if (file.lastModified().msecsTo(QDateTime::currentDateTime()) < EmptyLockGraceMs) return false;
    return lock_.removeStaleLockFile();
}

void M2080Application::handOverEnded(bool taken) {
    handedOver_ = taken;
    if (!taken)
        session_->prompter.message(QLatin1String(AlreadyRunning), QLatin1String(Product::Name),
                                   Prompter::Icon::Warning);
    if (handOver_ && onHandOverEnded) onHandOverEnded(taken);
}

bool M2080Application::StartUp(const QString& fileToOpen) {
    const QString& programDir = paths_.programDir;
    settings_ = AppSettings::read(store_, programDir);
    settings_.DataDir = paths_.dataDir;
    if (settings_.needsFirstRunReset()) settings_.resetFirstRun(store_, programDir);

    if (!lock_.tryLock(0) && !(takeOverEmptyLock() && lock_.tryLock(0))) {
        if (fileToOpen.isEmpty()) {
            handOverEnded(false);
            return false;
        }
        handOver_ =
            std::make_unique<PathHandOver>(paths_.socketName, fileToOpen, HandOverTimeout, *clock);
        QObject::connect(handOver_.get(), &PathHandOver::finished, handOver_.get(),
                         [this](bool taken) { handOverEnded(taken); });
        handOver_->start();
        return false;
    }

    image_->FileTitle = QStringLiteral("New");
    // The language texts now; the help texts, the window icon and the options window's
    // pages once the main window is on the screen (completeStart), so the grid shows at once.
    helpLanguage_ = LoadStartLanguage(*texts_, settings_, session_->prompter, &store_);
    NewConfig(*image_);
    image_->FilePath = settings_.DataFileLoc;

    main_ = std::make_unique<F_main>(*session_);
    main_->show();
    // Without the socket a second start just shows its message; this one runs on regardless.
    if (channel_.listen(paths_.socketName))
        QObject::connect(&channel_, &InstanceChannel::pathReceived, main_.get(),
                         &F_main::openHandedPath);
    main_->installEventFilter(new AfterFirstPaint(main_.get(), [this] { completeStart(); }));
    return true;
}

void M2080Application::completeStart() {
    if (started_ || !main_) return;
    started_ = true;
    LoadLanguage(*texts_, settings_, helpLanguage_, 1, LanguageTable::MaxHelp, session_->prompter,
                 &store_);
    // Both windows carry the picture of \oem\user.oem; without it they keep the default. It
    // is PNG under another name: saying so spares probing every image plugin.
    const QString iconFile = paths_.programDir + QStringLiteral("/oem/user.oem");
    QPixmap icon;
    if (icon.load(iconFile, "PNG") || icon.load(iconFile)) QApplication::setWindowIcon(QIcon(icon));
    main_->options()->Update_Option_Form_elements();
    main_->options()->show();
}
