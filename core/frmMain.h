#pragma once

#include <QDialog>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;

// The main window: the buttons and menus that open every work window, the
// status bar, and the payer reload that runs when it is first shown and each
// time a window it opened closes (never when a message box closes).
class frmMain : public QDialog
{
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Status bar panel 1 to 5.
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString &text);

    // One activation: the upgrade item's caption and the payer reload. Runs on
    // its own after the first showing and after each window opened here closes;
    // tests may call it directly.
    void Form_Activate();
    void RefreshMainState();

    void cmdExit_Click();
    void mnusubUpgradeDatabaseStructure_Click();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void buildControls();
    void Form_Load();
    void Form_Resize();
    void CheckVersionNews();
    void openWindow(const QString &name);
    void openFromReload(const QString &name);
    void setPayerFunctions(bool enabled);
    void applyAccess();
    QPushButton *addButton(const QString &name, const QString &caption, const QString &window);
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption,
                     const QString &window);

    bool m_inActivate = false;
    bool m_reactivate = false;
    bool m_activationQueued = false;

    QMenuBar *m_menuBar = nullptr;
    QWidget *m_client = nullptr;
    QFrame *framButtons = nullptr;
    QLabel *imgBackground = nullptr;
    QLabel *imgLogo = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QList<QLabel *> m_panels;
    QMenu *mnuAmaliat = nullptr, *mnuBaseInformation = nullptr, *mnuAdmin = nullptr,
          *mnuHelp = nullptr;
    QAction *mnusubUpgradeDatabaseStructure = nullptr, *mnusubUpgrades = nullptr,
            *mnusubMakeShobe = nullptr;
    QPushButton *cmdKarfarma = nullptr, *cmdKarkonan = nullptr, *cmdHogog = nullptr,
                *cmdKholList = nullptr, *cmdCreatTextFiles = nullptr, *cmdReadTextFiles = nullptr,
                *cmdSrcMoadi = nullptr, *cmdReports = nullptr, *cmdUsres = nullptr,
                *cmdCodin_Semat = nullptr, *cmdExit = nullptr;
};

namespace core {

// Status bar panel 2 (the payer line) of the main window: the payer window writes
// it after a save, the salary print reads it. Nothing happens without a main window.
void SetMainPayerLine(const QString &line);
QString MainPayerLine();

} // namespace core

// The about window, opened from the help menu.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);
    void cmdExit_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *LabelVersion = nullptr;
};
