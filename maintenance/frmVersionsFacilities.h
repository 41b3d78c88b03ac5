#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace core {
class FormKeys;
}

// The version history: the change lines of the version chosen in the list.
class frmVersionsFacilities : public QDialog
{
    Q_OBJECT
public:
    explicit frmVersionsFacilities(QWidget *parent = nullptr);
    ~frmVersionsFacilities() override;

    void Form_Load();
    void cmbVersionsList_Click();
    void cmdExit_Click();

    QString versionText() const { return mVersionText; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();

    QString mVersionText;

    core::FormKeys *m_keys = nullptr;
    QLabel *lblForm = nullptr, *lablLTCode = nullptr;
    QComboBox *cmbVersionsList = nullptr;
    QPlainTextEdit *txtLog = nullptr;
    QPushButton *cmdExit = nullptr;
};
