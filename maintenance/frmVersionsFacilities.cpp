/*
 * Shows the version history in a right-to-left dialog. The constructor builds the controls and
 * then calls Form_Load, which fills the list from kVersions and selects its last entry. That
 * selection fires cmbVersionsList_Click, which rebuilds mVersionText from the matching entry and
 * passes it to showPersianLines. The Exit button closes the dialog as rejected.
 */
#include "frmVersionsFacilities.h"

#include "FormBuilder.h"
#include "FormHelpers.h"
#include "FormKeys.h"
#include "TextLogBox.h"
#include "VersionsTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace core;
using namespace maintenance;
using namespace maintenance::versions;

frmVersionsFacilities::frmVersionsFacilities(QWidget *parent) : core::FormWindow(parent)
{
    setObjectName(QStringLiteral("frmVersionsFacilities"));
    setLayoutDirection(Qt::RightToLeft);
    buildControls();
    // Form_Load must follow buildControls, since it fills cmbVersionsList.
    Form_Load();
}

frmVersionsFacilities::~frmVersionsFacilities() = default;

void frmVersionsFacilities::buildControls()
{
    setWindowTitle(kVersionsForm);
    auto *outer = new QVBoxLayout(this);

    lblForm = makeTitle(this, QStringLiteral("lblForm"), kVersionsForm);
    outer->addWidget(lblForm->parentWidget());

    auto *row = new QHBoxLayout;
    lablLTCode = makeLabel(this, QStringLiteral("lablLTCode"), kVersionsLabel);
    cmbVersionsList = new QComboBox(this);
    cmbVersionsList->setObjectName(QStringLiteral("cmbVersionsList"));
    row->addWidget(lablLTCode);
    row->addWidget(cmbVersionsList);
    row->addStretch(1);
    outer->addLayout(row);

    txtLog = makeTextLog(this, QStringLiteral("txtLog"));
    outer->addWidget(txtLog, 1);

    cmdExit = makeButton(this, QStringLiteral("cmdExit"), kVersionsExit);
    auto *bl = new QHBoxLayout;
    bl->addStretch(1);
    bl->addWidget(cmdExit);
    outer->addLayout(bl);

    setControlTabIndex(cmbVersionsList, 0);
    setControlTabIndex(txtLog, 1);
    setControlTabIndex(cmdExit, 2);

    // Any change of the current index, whether by the user or by code, refreshes the log.
    connect(cmbVersionsList, &QComboBox::currentIndexChanged, this,
            &frmVersionsFacilities::cmbVersionsList_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmVersionsFacilities::cmdExit_Click);

    // Enter presses the focused button; Esc does nothing here.
    m_keys = new FormKeys(this);
    m_keys->setEscAction(nullptr);

    resize(900, 560);
}

void frmVersionsFacilities::Form_Load()
{
    {
        // Blocked so that the addItem calls do not each fire cmbVersionsList_Click; the first one
        // makes index 0 current.
        const QSignalBlocker blocker(cmbVersionsList);
        cmbVersionsList->clear();
        for (const VersionChanges &v : kVersions)
            cmbVersionsList->addItem(v.version);
    }
    // The newest version's lines come first.
    cmbVersionsList->setCurrentIndex(-1);
    // Setting -1 first forces a change even when the last index is already current, as with a
    // single version left at index 0 by the blocked fill. The -1 step itself shows the previous
    // text, since an empty name matches no version.
    cmbVersionsList->setCurrentIndex(cmbVersionsList->count() - 1);
}

void frmVersionsFacilities::cmbVersionsList_Click()
{
    const QString chosen = cmbVersionsList->currentText();
    for (const VersionChanges &v : kVersions) {
        if (v.version != chosen)
            continue;
        // Cleared only on a match, so a name found in no version keeps the text shown before.
        mVersionText.clear();
        for (const QString &line : v.lines)
            mVersionText += line + QStringLiteral("\r\n");
    }
    core::showPersianLines(txtLog, mVersionText);
}

void frmVersionsFacilities::cmdExit_Click()
{
    done(QDialog::Rejected);
}
