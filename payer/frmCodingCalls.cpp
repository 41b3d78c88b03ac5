/*
 * Opens frmCoding for fixed list numbers: each connected button sets gCodingMCode and
 * gCodingTitle, then either calls frmCoding::ShowPicker() or calls Prepare(), adjusts the editor
 * and shows it modally. The globals must be set before Prepare(), whose Form_Load reads them, and
 * adjustments after it last until frmCoding::done restores them. Only three list buttons are
 * connected; five others are disabled. A hidden combo box is filled with the list of coding tables
 * when the window loads.
 */
#include "frmCodingCalls.h"

#include "CodingHelpers.h"
#include "CodingTexts.h"
#include "FormBuilder.h"
#include "FormKeys.h"
#include "Messages.h"
#include "State.h"
#include "Ui.h"
#include "frmCoding.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace core;
using namespace payer;

namespace {

// A frame drawn with a coloured border (the red and the blue box of the note).
QFrame *makeShape(QWidget *parent, const QString &name, const char *colour)
{
    // The selector names the frame itself, so the border is not drawn around child widgets such as
    // labels, which are QFrame subclasses too.
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setStyleSheet(
        QStringLiteral("QFrame#%1 { border: 2px solid %2; }").arg(name, QLatin1String(colour)));
    return f;
}

} // namespace

frmCodingCalls::frmCodingCalls(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCodingCalls"));
    setLayoutDirection(Qt::RightToLeft);
    buildControls();
    // No key preview; Enter presses the focused button, Esc does nothing (the
    // window does not close by itself).
    auto *keys = new FormKeys(this);
    keys->setKeyPreview(false);
    keys->setTagFilter(false);
    keys->setEnterAsTab(false);
    Form_Load();
}

frmCodingCalls::~frmCodingCalls() = default;

void frmCodingCalls::buildControls()
{
    setWindowTitle(kCallsForm);
    auto *outer = new QVBoxLayout(this);

    lblForm = makeTitle(this, QStringLiteral("lblForm"), kCallsForm);
    outer->addWidget(lblForm->parentWidget());

    auto *framAll = makeFrame(this, QStringLiteral("framAll"));
    auto *al = new QVBoxLayout(framAll);
    outer->addWidget(framAll, 1);

    // The user's own lists.
    auto *shape2 = makeShape(framAll, QStringLiteral("Shape2"), "blue");
    auto *bl = new QHBoxLayout(shape2);
    cmdSemat = makeButton(shape2, QStringLiteral("cmdSemat"), kCallsSemat);
    cmdKeshvar = makeButton(shape2, QStringLiteral("cmdKeshvar"), kCallsKeshvar);
    bl->addWidget(cmdSemat);
    bl->addWidget(cmdKeshvar);
    al->addWidget(shape2);

    // The tax authority's lists: only the annual exemption opens here.
    auto *shape1 = makeShape(framAll, QStringLiteral("Shape1"), "red");
    auto *rl = new QGridLayout(shape1);
    cmdMoafiat = makeButton(shape1, QStringLiteral("cmdMoafiat"), kCallsMoafiat);
    cmdMadrak = makeButton(shape1, QStringLiteral("cmdMadrak"), kCallsMadrak);
    cmdEstekhdam = makeButton(shape1, QStringLiteral("cmdEstekhdam"), kCallsEstekhdam);
    cmdRasteh = makeButton(shape1, QStringLiteral("cmdRasteh"), kCallsRasteh);
    cmdBank = makeButton(shape1, QStringLiteral("cmdBank"), kCallsBank);
    Command1 = makeButton(shape1, QStringLiteral("Command1"), kCallsMoaf);
    rl->addWidget(cmdMadrak, 0, 0);
    rl->addWidget(cmdEstekhdam, 0, 1);
    rl->addWidget(cmdRasteh, 1, 0);
    rl->addWidget(cmdBank, 1, 1);
    rl->addWidget(Command1, 2, 0);
    rl->addWidget(cmdMoafiat, 2, 1);
    // These five buttons are disabled and connected to nothing.
    for (QPushButton *b : {cmdMadrak, cmdEstekhdam, cmdRasteh, cmdBank, Command1})
        b->setEnabled(false);
    al->addWidget(shape1);

    Label1 = makeLabel(framAll, QStringLiteral("Label1"), kCallsNote);
    Label1->setWordWrap(true);
    al->addWidget(Label1);

    // The list of lists and its button are never shown.
    Label15 = makeLabel(framAll, QStringLiteral("Label15"), kCallsLabel15);
    // Filled by Form_Load though it stays hidden.
    dcbMCode = new QComboBox(framAll);
    dcbMCode->setObjectName(QStringLiteral("dcbMCode"));
    cmdOk = makeButton(framAll, QStringLiteral("cmdOk"), kCallsOk);
    cmdOk->setEnabled(false);
    for (QWidget *w : QList<QWidget *>{Label15, dcbMCode, cmdOk})
        w->hide();

    cmdExit = makeButton(this, QStringLiteral("cmdExit"), kCallsExit);
    auto *xl = new QHBoxLayout;
    xl->addStretch(1);
    xl->addWidget(cmdExit);
    outer->addLayout(xl);

    connect(cmdSemat, &QPushButton::clicked, this, &frmCodingCalls::cmdSemat_Click);
    connect(cmdKeshvar, &QPushButton::clicked, this, &frmCodingCalls::cmdKeshvar_Click);
    connect(cmdMoafiat, &QPushButton::clicked, this, &frmCodingCalls::cmdMoafiat_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmCodingCalls::cmdExit_Click);
    resize(620, 420);
}

void frmCodingCalls::Form_Load()
{
    try {
        // A failure is only reported; the window still opens with the buttons usable.
        FillCodingTableList(dcbMCode);
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    }
}

void frmCodingCalls::cmdSemat_Click()
{
    // Set before Prepare(), since its Form_Load reads the list number and title.
    gCodingMCode = QStringLiteral("2");
    gCodingTitle = kTitleSemat;
    if (frmCoding *w = frmCoding::Prepare()) {
        // Only this list limits typed descriptions to 20 characters; frmCoding::done sets 50
        // again.
        w->setDescriptionLimit(20);
        platform::ShowModal(w);
    }
}

void frmCodingCalls::cmdKeshvar_Click()
{
    gCodingMCode = QStringLiteral("12");
    gCodingTitle = kTitleKeshvar;
    // Shown with the editor's default captions and limit.
    frmCoding::ShowPicker();
}

void frmCodingCalls::cmdMoafiat_Click()
{
    gCodingMCode = QStringLiteral("17");
    gCodingTitle = kTitleMoafiat;
    if (frmCoding *w = frmCoding::Prepare()) {
        // The captions change after Prepare(), as Form_Load does not touch these labels;
        // frmCoding::done sets the defaults back.
        w->lblCode->setText(kCallsMoafiatCode);
        w->lblDesc->setText(kCallsMoafiatDesc);
        platform::ShowModal(w);
    }
}

void frmCodingCalls::cmdExit_Click()
{
    // Closes with Rejected; no result is read from this window.
    done(QDialog::Rejected);
}
