#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "files/config_diff.h"
#include "files/session.h"
#include "print/differences_report.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// The differences between the open configuration and a file or the module: a list to filter by
// channel group, copy as text, print, and follow to a channel's page (double-click or Enter).
// Modeless; the main window owns it and shows each new comparison in it.
class CompareWindow : public QDialog {
    Q_OBJECT
  public:
    // Entries of the filter: every difference, groups A..P, the module-wide settings.
    static constexpr int FilterAll = 0;
    static constexpr int Groups = 16;
    static constexpr int FilterModuleWide = Groups + 1;
    static constexpr int ChannelsPerGroup = 8;

    // Help numbers of the window and its controls.
    struct Help {
        static constexpr int Window = 1920;
        static constexpr int List = 1921;
        static constexpr int Filter = 1922;
        static constexpr int Copy = 1923;
        static constexpr int Print = 1924;
        static constexpr int Close = 1925;
        static constexpr int Secrets = 1926;
    };

    // Works out the differences, showing SMS numbers and the password or not.
    using Compute = std::function<std::vector<Difference>(bool showSecrets)>;

    CompareWindow(Session& session, QWidget* parent);

    // What the open configuration was compared with.
    enum class Other { File, Module };
    // A new comparison: with a file (name: its name) or the module (name: its port), and how
    // its differences are worked out. The filter goes back to all, SMS numbers and the
    // password are hidden.
    void showComparison(Other other, const QString& name, Compute compute);
    // Captions in the current language, and the differences worked out again in it.
    void applyTexts();

    // The differences the filter lets through, as the list shows them.
    QStringList shownLines() const;
    // The filter entry a channel's differences fall under (-1: module-wide settings).
    static int filterOf(int channel);

    void Cmd_Copy_Click();
    void Cmd_Print_Click();

    QLabel* Label_Compared;
    QLabel* Label_LeftOut;
    QLabel* Label_Filter;
    QComboBox* Combo_Filter;
    QCheckBox* Chk_Secrets;
    QListWidget* List_Differences;
    QPushButton* Cmd_Copy;
    QPushButton* Cmd_Print;
    QPushButton* Cmd_Close;

    // The Print button opens the report's preview through this (tests record the call).
    std::function<void(const DifferenceReport&)> openPreview;

  signals:
    // A line with a channel was chosen: its page is to be shown.
    void channelChosen(int channel);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void compute();
    void fillList();
    void chooseItem();
    int helpOfFocus() const;

    Session& session_;
    QString comparedText() const;
    QString leftOutText() const;

    Other other_ = Other::File;
    QString name_;
    Compute compute_;
    std::vector<Difference> differences_;
};
