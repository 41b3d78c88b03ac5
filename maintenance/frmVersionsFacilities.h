/*
 * Declares the version history dialog; mVersionText holds the change lines last shown, each ending
 * in CR LF, and versionText() returns them.
 */
#pragma once

#include "FormWindow.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace core {
class FormKeys;
}

// The version history: the change lines of the version chosen in the list.
class frmVersionsFacilities : public core::FormWindow
{
    Q_OBJECT
public:
    explicit frmVersionsFacilities(QWidget *parent = nullptr);
    ~frmVersionsFacilities() override;

    // Called by the constructor; calling it again refills the list and reselects the last version.
    void Form_Load() override;
    void cmbVersionsList_Click();
    void cmdExit_Click();

    QString versionText() const { return mVersionText; }

private:
    void buildControls();

    QString mVersionText;

    core::FormKeys *m_keys = nullptr;
    QLabel *lblForm = nullptr, *lablLTCode = nullptr;
    QComboBox *cmbVersionsList = nullptr;
    QPlainTextEdit *txtLog = nullptr;
    QPushButton *cmdExit = nullptr;
};
