#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// The base-information menu: opens the coding list editor for the positions,
// the countries and the annual exemption. The other lists' buttons stay disabled.
class frmCodingCalls : public QDialog
{
    Q_OBJECT
public:
    explicit frmCodingCalls(QWidget *parent = nullptr);
    ~frmCodingCalls() override;

    void Form_Load();
    void cmdSemat_Click();
    void cmdKeshvar_Click();
    void cmdMoafiat_Click();
    void cmdExit_Click();

private:
    void buildControls();

    QLabel *lblForm, *Label1, *Label15;
    QPushButton *cmdSemat, *cmdKeshvar, *cmdMoafiat;
    QPushButton *cmdMadrak, *cmdEstekhdam, *cmdRasteh, *cmdBank, *Command1;
    QPushButton *cmdOk, *cmdExit;
    QComboBox *dcbMCode;
};
