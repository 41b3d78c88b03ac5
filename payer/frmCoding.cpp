/*
 * Edits one coding list in two stages: a code is entered and confirmed in framKey, then its
 * description is entered and saved in framData, and the window returns to the code stage. The
 * hidden txtMCode holds the list number, and every database call in coding:: is keyed by
 * listNumber(). A GridSearchPanel shows the list's rows and calls back into LoadCodingGrid,
 * OpenGridRow, DeleteGridRow and SearchCodingList. Callers pass the list through gCodingMCode and
 * gCodingTitle and learn the result from gCodingLastCode. Prepare() or showEvent runs Form_Load
 * once per showing, guarded by m_prepared, and done() undoes what callers changed.
 */
#include "frmCoding.h"

#include "CodingRecord.h"
#include "CodingTexts.h"
#include "FormBuilder.h"
#include "FormHelpers.h"
#include "FormKeys.h"
#include "GridSearchPanel.h"
#include "Messages.h"
#include "State.h"
#include "Ui.h"
#include "Windows.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using namespace core;
using namespace payer;

using platform::MsgBox;

namespace {

// The description box takes Persian letters, '-', blank and digits ("/" of the
// +FA set is left out).
const QString kDescKeys = QStringLiteral("+FA+DigitOnly");
// The code box keeps digits only; the tag is applied by FilterKeyByTag in filterText and in
// eventFilter.
const QString kCodeKeys = QStringLiteral("+DigitOnly");
// Default description limit, set again by done() after a caller shortened it.
const int kDescLength = 50;

// Returns 0 for '/', otherwise whatever FilterKeyByTag gives for the description tags; a result of
// 31 or less means the key is dropped.
int filterDescKey(int ch)
{
    if (ch == '/')
        return 0;
    return FilterKeyByTag(kDescKeys, ch);
}

// Builds the result from the filtered values, not the input characters, so a key the filter maps
// to another character is stored as the mapped one. Used both for pasted text and for typed keys
// in eventFilter.
QString filterText(const QString &text, bool description)
{
    QString out;
    for (const QChar c : text) {
        const int k =
            description ? filterDescKey(c.unicode()) : FilterKeyByTag(kCodeKeys, c.unicode());
        // Control codes and the 0 returned for rejected keys stay out of the result.
        if (k > 31)
            out += QChar(k);
    }
    return out;
}

// "#,##0" for an amount held as digits; other text is shown as it is.
QString amountText(const QVariant &v)
{
    // Example: " 1500000" parses as 1500000 and goes to FormatThousands; "abc" fails to parse and
    // is shown as it came, untrimmed.
    const QString t = v.toString().trimmed();
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok)
        return v.toString();
    return FormatThousands(n);
}

} // namespace

// The controls must exist before Form_Load, which fills them from the globals and loads the grid.
frmCoding::frmCoding(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCoding"));
    setLayoutDirection(Qt::RightToLeft);
    buildControls();
    Form_Load();
}

frmCoding::~frmCoding() = default;

// windowInstance fetches the registry's instance; qobject_cast gives nullptr when it is missing or
// not a frmCoding, and callers then show nothing.
frmCoding *frmCoding::Prepare()
{
    auto *w = qobject_cast<frmCoding *>(windowInstance(QStringLiteral("frmCoding")));
    if (!w)
        return nullptr;
    // Each showing starts from the values handed over for it, also when the
    // employee window's service use left the window loaded with another list.
    w->Form_Load();
    // With m_prepared set, showEvent skips its own Form_Load, so captions or limits a caller sets
    // between Prepare() and showing are not overwritten.
    w->m_prepared = true;
    gCodingLastCode.clear();
    return w;
}

int frmCoding::ShowPicker()
{
    frmCoding *w = Prepare();
    // Without an instance the result is Rejected, the same as a cancelled dialog.
    return w ? platform::ShowModal(w) : int(QDialog::Rejected);
}

void frmCoding::buildControls()
{
    auto *outer = new QVBoxLayout(this);

    // makeTitle places the label inside a container, and the container is what goes into the
    // layout.
    lblForm = makeTitle(this, QStringLiteral("lblForm"), QString());
    outer->addWidget(lblForm->parentWidget());

    // The list number and title, never shown.
    txtMCode = makeBox(this, QStringLiteral("txtMCode"), 5);
    txtMDesc = makeBox(this, QStringLiteral("txtMDesc"), 50);
    txtMCode->hide();
    txtMDesc->hide();

    framAll = makeFrame(this, QStringLiteral("framAll"));
    auto *all = new QGridLayout(framAll);
    outer->addWidget(framAll, 1);

    framKey = makeFrame(framAll, QStringLiteral("framKey"));
    auto *kl = new QGridLayout(framKey);
    lblCode = makeLabel(framKey, QStringLiteral("lblCode"), kCodingLblCode);
    txtSCode = makeBox(framKey, QStringLiteral("txtSCode"), 4);
    // The window is right to left; the numeric code box alone runs left to right.
    txtSCode->setLayoutDirection(Qt::LeftToRight);
    cmdKeyOk = makeButton(framKey, QStringLiteral("cmdKeyOk"), kCodingKeyOk);
    cmdKeyReturn = makeButton(framKey, QStringLiteral("cmdKeyReturn"), kCodingKeyReturn);
    kl->addWidget(lblCode, 0, 0);
    kl->addWidget(txtSCode, 0, 1);
    kl->addWidget(cmdKeyOk, 0, 2);
    kl->addWidget(cmdKeyReturn, 0, 3);
    // Room for four digits; the buttons stay beside the box.
    txtSCode->setFixedWidth(90);
    kl->setColumnStretch(4, 1);
    all->addWidget(framKey, 0, 0);

    framData = makeFrame(framAll, QStringLiteral("framData"));
    auto *dl = new QGridLayout(framData);
    lblDesc = makeLabel(framData, QStringLiteral("lblDesc"), kCodingLblDesc);
    txtSDesc = makeBox(framData, QStringLiteral("txtSDesc"), kDescLength, QStringLiteral("+N"));
    cmdDataOk = makeButton(framData, QStringLiteral("cmdDataOk"), kCodingDataOk);
    cmdDataReturn = makeButton(framData, QStringLiteral("cmdDataReturn"), kCodingDataReturn);
    dl->addWidget(lblDesc, 0, 0);
    dl->addWidget(txtSDesc, 0, 1);
    dl->addWidget(cmdDataOk, 0, 2);
    dl->addWidget(cmdDataReturn, 0, 3);
    dl->setColumnStretch(1, 1);
    all->addWidget(framData, 1, 0);

    picButtons = makeFrame(framAll, QStringLiteral("picButtons"));
    auto *bl = new QHBoxLayout(picButtons);
    cmdDelete = makeButton(picButtons, QStringLiteral("cmdDelete"), kCodingDelete);
    cmdContinue = makeButton(picButtons, QStringLiteral("cmdContinue"), kCodingContinue);
    cmdExit = makeButton(picButtons, QStringLiteral("cmdExit"), kCodingExit);
    bl->addWidget(cmdDelete);
    bl->addWidget(cmdContinue);
    bl->addStretch(1);
    bl->addWidget(cmdExit);
    all->addWidget(picButtons, 2, 0);

    framBrows = makeFrame(framAll, QStringLiteral("framBrows"));
    auto *gl = new QVBoxLayout(framBrows);
    // The GridSearchPanel created further down is given the same name "dbgCoding", so the two
    // names must stay equal.
    GridSearchPanel::createControls(framBrows, QStringLiteral("dbgCoding"));
    chkAnd = new QCheckBox(kCodingChkAnd, framBrows);
    chkAnd->setObjectName(QStringLiteral("chkAnd"));
    gl->addWidget(chkAnd);
    all->addWidget(framBrows, 3, 0);
    all->setRowStretch(3, 1);
    // The editor shows no row count.
    if (QWidget *count = findChild<QWidget *>(QStringLiteral("LabelGridCount")))
        count->hide();

    for (QLineEdit *e : {txtSCode, txtMCode, txtMDesc})
        e->setToolTip(kCodingTooltip);

    // Tab order follows this list, indexes 0 to 8.
    int tab = 0;
    for (QWidget *w : QList<QWidget *>{txtSCode, cmdKeyOk, cmdKeyReturn, txtSDesc, cmdDataOk,
                                       cmdDataReturn, cmdDelete, cmdContinue, cmdExit})
        setControlTabIndex(w, tab++);

    m_panel = new GridSearchPanel(this, QStringLiteral("dbgCoding"));
    m_panel->setLoader([this] { LoadCodingGrid(); });
    m_panel->setOpenRow([this] { OpenGridRow(); });
    m_panel->setDeleteRow([this] { DeleteGridRow(); });
    // The panel gets the number of rows found, 0 after an error.
    m_panel->setQuerySearch(
        [this](const QStringList &words, int column) { return SearchCodingList(words, column); });

    // Enter in txtSCode goes to cmdKeyOk; cmdKeyOk_Click clears this default when the data stage
    // starts, so keyPressEvent then uses its own rules.
    FormKeys::bindDefaultButton({txtSCode}, cmdKeyOk);
    // The filter limits typed keys, turns a double click on the code box into a proposed code,
    // selects a box's text on focus, and locks the browser when cmdContinue takes the focus.
    txtSCode->installEventFilter(this);
    txtSDesc->installEventFilter(this);
    cmdContinue->installEventFilter(this);
    // Pasted or dropped text passes the same filters as typed keys.
    connect(txtSCode, &QLineEdit::textEdited, this, [this](const QString &t) {
        // textEdited comes only from user edits, not from setText, so the replacement below does
        // not trigger this handler again.
        const QString f = filterText(t, false);
        if (f != t)
            txtSCode->setText(f);
    });
    connect(txtSDesc, &QLineEdit::textEdited, this, [this](const QString &t) {
        QString f = filterText(t, true);
        if (f.size() > m_descLimit)
            f.truncate(std::max<qsizetype>(m_descLimit, m_lastDesc.size()));
        if (f != t)
            txtSDesc->setText(f);
    });
    connect(txtSDesc, &QLineEdit::textChanged, this, [this](const QString &t) {
        // The grid follows every change of the description, also from setText, by showing similar
        // entries of the same list.
        m_lastDesc = t;
        ShowSimilarDescriptions();
    });
    connect(cmdKeyOk, &QPushButton::clicked, this, &frmCoding::cmdKeyOk_Click);
    connect(cmdKeyReturn, &QPushButton::clicked, this, &frmCoding::cmdKeyReturn_Click);
    connect(cmdDataOk, &QPushButton::clicked, this, &frmCoding::cmdDataOk_Click);
    connect(cmdDataReturn, &QPushButton::clicked, this, &frmCoding::cmdDataReturn_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmCoding::cmdDelete_Click);
    connect(cmdContinue, &QPushButton::clicked, this, &frmCoding::cmdContinue_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmCoding::cmdExit_Click);

    resize(640, 600);
}

QString frmCoding::listNumber() const
{
    // Empty when no list was handed over; ShowSimilarDescriptions and AddRoutine check for that.
    return txtMCode->text().trimmed();
}

void frmCoding::Form_Load()
{
    // Resets to the code stage: key frame cleared and enabled, data frame cleared and disabled,
    // continue off, browser on, chkAnd checked, then a full grid reload.
    txtMCode->setText(gCodingMCode);
    txtMDesc->setText(gCodingTitle);
    lblForm->setText(kCodingFormPrefix + gCodingTitle);
    setWindowTitle(lblForm->text());

    mRecordExists = false;
    txtSCode->setReadOnly(false);
    ClearFrameControls(QStringLiteral("framKey"), this);
    ClearFrameControls(QStringLiteral("framData"), this);
    EnableFrameControls(QStringLiteral("framKey"), this);
    DisableFrameControls(QStringLiteral("framData"), this);
    AdjustFrameButtons(QStringLiteral("StartProgram"), this);
    cmdContinue->setEnabled(false);
    framBrows->setEnabled(true);
    chkAnd->setChecked(true);

    // Hides the search bar and sets gSearchSimilar and gSortAscending to True.
    m_panel->start(GridSearchPanel::Search);
    LoadCodingGrid();
}

// Restores the captions and description limit that callers such as frmCodingCalls change after
// Prepare(), and clears m_prepared so a later showing without Prepare() runs Form_Load again.
void frmCoding::done(int result)
{
    // Closing unloads the window: what a caller changed lasts until then.
    lblCode->setText(kCodingLblCode);
    lblDesc->setText(kCodingLblDesc);
    m_descLimit = kDescLength;
    m_prepared = false;
    QDialog::done(result);
}

void frmCoding::showEvent(QShowEvent *event)
{
    // A showing that did not go through Prepare() gets the same preparation here.
    if (!m_prepared) {
        Form_Load();
        m_prepared = true;
        gCodingLastCode.clear();
    }
    QDialog::showEvent(event);
    txtSCode->setFocus();
}

QList<GridColumn> frmCoding::FormatCodingGrid() const
{
    // Codes of four digits; the exemption list keeps an amount as its description,
    // as many digits as a whole number of rials takes.
    const QString code(4, u'9');
    // Only list "17" gets the amount headings and the amountText formatter on its description
    // column; every other list shows code and description as stored.
    if (listNumber() == QLatin1String("17"))
        return {{QStringLiteral("SCode"), kCodingColYear, 70, {}, code},
                {QStringLiteral("SDesc"), kCodingColAmount, 435, amountText, QString(18, u'9')}};
    return {{QStringLiteral("SCode"), kCodingColCode, 70, {}, code},
            {QStringLiteral("SDesc"), kCodingColDesc, 435, {}}};
}

void frmCoding::LoadCodingGrid()
{
    try {
        // On a database error the message is shown and the grid keeps its previous rows.
        m_panel->setRows(FormatCodingGrid(), coding::LoadList(listNumber()));
    } catch (const platform::Exception &e) {
        UnknownErrorMessage(e.error());
    }
}

void frmCoding::ShowSimilarDescriptions()
{
    // No list number, no query; the grid is left as it is.
    if (listNumber().isEmpty())
        return;
    try {
        // The words are split from the description box; gSearchSimilar and chkAnd decide how they
        // are matched and combined.
        m_panel->setRows(FormatCodingGrid(), coding::SimilarDescriptions(
                                                 listNumber(), SplitSearchWords(txtSDesc->text()),
                                                 gSearchSimilar, chkAnd->isChecked()));
    } catch (const platform::Exception &e) {
        UnknownErrorMessage(e.error());
    }
}

int frmCoding::SearchCodingList(const QStringList &words, int column)
{
    // An out-of-range column falls back to the last one: column 0 searches "SCode", column 1 or 5
    // searches "SDesc".
    const QList<GridColumn> columns = FormatCodingGrid();
    const QString field = columns.value(column, columns.last()).field;
    try {
        const platform::Rows rows =
            coding::SearchList(listNumber(), field, words, gSearchSimilar, chkAnd->isChecked());
        m_panel->setRows(columns, rows);
        return int(rows.size());
    } catch (const platform::Exception &e) {
        UnknownErrorMessage(e.error());
        return 0;
    }
}

void frmCoding::txtSCode_DblClick()
{
    try {
        const coding::NextCode next = coding::NextFreeCode(listNumber());
        // For an empty list the proposed first code is locked against editing; otherwise it is
        // selected so typing replaces it.
        txtSCode->setReadOnly(next.listEmpty);
        txtSCode->setText(next.code);
        if (!next.listEmpty)
            txtSCode->selectAll();
    } catch (const platform::Exception &e) {
        // No code is proposed, so a following AddRoutine cannot use a stale one.
        txtSCode->clear();
        ShowErrorMessage(e);
    }
}

void frmCoding::cmdKeyOk_Click()
{
    const QString code = txtSCode->text().trimmed();
    // An empty code stays in the code stage with a warning.
    if (code.isEmpty()) {
        MsgBox(kCodingEmptyCode, kStyleWarning, kTitleWarning);
        txtSCode->setFocus();
        return;
    }
    try {
        // The stage switch happens before the lookup; mRecordExists then decides in
        // cmdDataOk_Click between update and insert, and only an existing entry can be deleted.
        FormKeys::clearDefault(cmdKeyOk);
        DisableFrameControls(QStringLiteral("framKey"), this);
        EnableFrameControls(QStringLiteral("framData"), this);
        txtSDesc->setFocus();
        const std::optional<QString> description = coding::FindEntry(listNumber(), code);
        mRecordExists = description.has_value();
        if (description)
            txtSDesc->setText(*description);
        cmdDelete->setEnabled(mRecordExists);
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    }
}

// Leaves the code stage with no code; the focus moved to cmdContinue makes eventFilter disable the
// browser until cmdContinue_Click.
void frmCoding::cmdKeyReturn_Click()
{
    ClearFrameControls(QStringLiteral("framKey"), this);
    DisableFrameControls(QStringLiteral("framKey"), this);
    cmdContinue->setEnabled(true);
    cmdContinue->setFocus();
}

void frmCoding::cmdContinue_Click()
{
    EnableFrameControls(QStringLiteral("framKey"), this);
    framBrows->setEnabled(true);
    txtSCode->setFocus();
    cmdContinue->setEnabled(false);
}

void frmCoding::cmdExit_Click()
{
    cmdExit->setFocus();
    done(QDialog::Rejected);
}

// Clears both stages and reopens the code stage; it does not reload the grid, which its callers
// do.
void frmCoding::backToKeyStage()
{
    cmdDelete->setEnabled(false);
    ClearFrameControls(QStringLiteral("framData"), this);
    DisableFrameControls(QStringLiteral("framData"), this);
    ClearFrameControls(QStringLiteral("framKey"), this);
    EnableFrameControls(QStringLiteral("framKey"), this);
    txtSCode->setFocus();
}

bool frmCoding::RecordIsDuplicate()
{
    // Looks for the same description in the same list, whatever its code.
    return coding::RecordIsDuplicate(listNumber(), txtSDesc->text());
}

bool frmCoding::AddRoutine()
{
    // An entry without a list or a code could never be found again.
    if (listNumber().isEmpty() || txtSCode->text().trimmed().isEmpty()) {
        DataCommandErrorMessage(DataCommand::Add);
        return false;
    }
    try {
        coding::InsertEntry(txtMCode->text(), txtMDesc->text(), txtSCode->text(), txtSDesc->text());
    } catch (const platform::Exception &e) {
        DataCommandErrorMessage(DataCommand::Add, e.error());
        return false;
    }
    // The grid is reloaded only after a successful insert.
    LoadCodingGrid();
    return true;
}

bool frmCoding::UpdateCode()
{
    // Stays empty when no exception occurs, so a row count other than 1 is reported without a
    // database error.
    platform::Error failure;
    try {
        // Exactly one changed row counts as success; 0 or more than 1 is reported as a failed
        // update.
        if (coding::UpdateEntry(listNumber(), txtMDesc->text(), txtSCode->text().trimmed(),
                                txtSDesc->text()) == 1) {
            LoadCodingGrid();
            return true;
        }
    } catch (const platform::Exception &e) {
        failure = e.error();
    }
    DataCommandErrorMessage(DataCommand::Update, failure);
    return false;
}

void frmCoding::cmdDataOk_Click()
{
    // Missing required data-stage fields keep the user in the data stage.
    if (!RequireFields(QStringLiteral("framData"), this))
        return;
    const QString code = txtSCode->text().trimmed();
    bool written = false;
    try {
        // A new code is inserted only when its description is not already in the list; a duplicate
        // only shows the warning and writes nothing.
        if (!mRecordExists) {
            if (RecordIsDuplicate()) {
                // The grid still lists the similar entries while the box is up.
                MsgBox(kCodingDuplicateHead + txtSDesc->text().trimmed() + kCodingDuplicateTail +
                           QStringLiteral("\r\n") + kCodingDuplicateNote,
                       kStyleWarning, kTitleWarning);
            } else {
                written = AddRoutine();
            }
        } else {
            written = UpdateCode();
        }
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
        return;
    }
    // The caller learns a code only when it was written.
    if (written)
        gCodingLastCode = code;
    backToKeyStage();
    // Replaces the similar-description rows shown while typing with the whole list.
    LoadCodingGrid();
}

void frmCoding::cmdDataReturn_Click()
{
    backToKeyStage();
    LoadCodingGrid();
}

void frmCoding::cmdDelete_Click()
{
    const QString code = txtSCode->text().trimmed();
    QString refusal;
    try {
        // A non-empty text means the entry may not be deleted; the text itself is shown to the
        // user.
        refusal = coding::DeleteRefusal(listNumber(), code);
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
        return;
    }
    if (!refusal.isEmpty()) {
        MsgBox(refusal, kStyleWarning, kTitleWarning);
        return;
    }
    if (DeleteConfirmation()) {
        bool deleted = false;
        platform::Error failure;
        try {
            // Success needs exactly one deleted row; gCodingLastCode then holds "-1" to tell
            // callers an entry was removed.
            deleted = coding::DeleteEntry(listNumber(), code) == 1;
        } catch (const platform::Exception &e) {
            failure = e.error();
        }
        if (deleted) {
            LoadCodingGrid();
            gCodingLastCode = QStringLiteral("-1");
        } else {
            DataCommandErrorMessage(DataCommand::Delete, failure);
        }
    }
    // Runs also when the user declines or the delete is refused by the database, so every path
    // ends in the code stage.
    backToKeyStage();
}

void frmCoding::OpenGridRow()
{
    const QSqlRecord row = m_panel->currentRecord();
    if (row.isEmpty())
        return;
    txtSCode->setText(row.value(QStringLiteral("SCode")).toString());
    // Opening a row acts as if its code had been typed and confirmed.
    cmdKeyOk_Click();
}

void frmCoding::DeleteGridRow()
{
    const QSqlRecord row = m_panel->currentRecord();
    if (row.isEmpty())
        return;
    cmdDelete->setEnabled(true);
    txtSCode->setText(row.value(QStringLiteral("SCode")).toString());
    DisableFrameControls(QStringLiteral("framKey"), this);
    DisableFrameControls(QStringLiteral("framData"), this);
    // cmdDelete_Click ends in backToKeyStage, which enables the key frame again after the frames
    // were disabled above.
    cmdDelete_Click();
    if (m_panel->grid())
        m_panel->grid()->setFocus();
}

void frmCoding::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Esc does nothing in this window (the dialog must not close by itself).
        event->accept();
        return;
    // Enter order: a focused enabled button is clicked; else the FormKeys default button; else, in
    // an empty code box it proposes the next free code, in a filled one it moves to cmdKeyOk, so a
    // second Enter confirms.
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        event->accept();
        QWidget *focus = focusWidget();
        if (auto *b = qobject_cast<QPushButton *>(focus)) {
            if (b->isEnabled())
                b->click();
            return;
        }
        if (QPushButton *d = FormKeys::defaultButton(this)) {
            d->click();
            return;
        }
        if (focus == txtSCode) {
            if (txtSCode->text().trimmed().isEmpty())
                txtSCode_DblClick();
            else
                cmdKeyOk->setFocus();
        } else if (focus == txtSDesc) {
            cmdDataOk->setFocus();
        }
        return;
    }
    default:
        QDialog::keyPressEvent(event);
    }
}

bool frmCoding::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtSCode || watched == txtSDesc) {
        if (event->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(event);
            const QString text = k->text();
            // Navigation and control keys, and keys without printable text, go through unfiltered.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                k->key() == Qt::Key_Escape || k->key() == Qt::Key_Backspace || text.isEmpty() ||
                !text.at(0).isPrint())
                return QDialog::eventFilter(watched, event);
            const bool description = watched == txtSDesc;
            const QString allowed = filterText(text, description);
            if (allowed.isEmpty())
                return true; // the key is dropped
            // Example with limit 20: 20 characters and nothing selected, one more key makes 21 and
            // is dropped; with 3 selected it makes 18 and goes in.
            if (description &&
                txtSDesc->text().size() - txtSDesc->selectedText().size() + allowed.size() >
                    m_descLimit)
                return true;
            // When the filter changed the text, the changed text is inserted and the original key
            // is swallowed; unchanged text falls through to normal handling.
            if (allowed != text) {
                static_cast<QLineEdit *>(watched)->insert(allowed);
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonDblClick && watched == txtSCode) {
            txtSCode_DblClick();
            return true;
        } else if (event->type() == QEvent::FocusIn) {
            auto *e = static_cast<QLineEdit *>(watched);
            // Deferred so that the line edit's own focus and mouse handling, which places the
            // cursor, finishes before the text is selected.
            QTimer::singleShot(0, e, [e] { e->selectAll(); });
        }
    } else if (watched == cmdContinue && event->type() == QEvent::FocusIn) {
        // Not when a message box or the window's activation gives the focus back.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            framBrows->setEnabled(false);
    }
    return QDialog::eventFilter(watched, event);
}
