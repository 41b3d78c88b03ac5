#include "frmReadTextFiles.h"

#include "AppFolder.h"
#include "BidiText.h"
#include "CheckLog.h"
#include "CheckReport.h"
#include "FileDialog.h"
#include "FormBuilder.h"
#include "FormHelpers.h"
#include "FormKeys.h"
#include "GridSearchPanel.h"
#include "HogogCheck.h"
#include "HogogFileReader.h"
#include "KholFileReader.h"
#include "KholListCheck.h"
#include "Messages.h"
#include "ReadTextFilesTexts.h"
#include "ReaderPrint.h"
#include "ReportLines.h"
#include "ReportPreview.h"
#include "ReportView.h"
#include "State.h"
#include "Ui.h"
#include "WaitingPanel.h"
#include "Windows.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

using namespace core;

using platform::MsgBox;

namespace submission {

namespace {

const int kStyleRefused = 0x190010; // stop icon, right-aligned, right-to-left, to the front
const int kStyleWarning = 0x90010;  // stop icon, right-aligned, to the front
const int kStyleNote = 64;          // information icon, OK button

// The end of a structure check: information icon, right-aligned, right-to-left.
const int kStyleCheckEnd = 0x180040;

const QChar kCr(u'\r');
const QString kCrLf = QStringLiteral("\r\n");

// Tabs of SSTab1.
enum Tab { TabKhol = 0, TabHogog = 1, TabKarfarma = 2, TabCheckHogog = 3, TabCheckKhol = 4 };

// Twips as pixels at 96 dots an inch.
int twipsToPixels(int twips)
{
    return twips / 15;
}

QTableView *makeGrid(QWidget *parent, const QString &name, ReaderTableModel *model)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSortingEnabled(false);
    return grid;
}

// Header captions may be long: they wrap within the column's width, and the
// header is as tall as the tallest of them.
void setColumnWidths(QTableView *grid, const QList<ReaderColumn> &columns)
{
    QHeaderView *header = grid->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    QFont bold = header->font();
    bold.setBold(true); // some styles draw the current column's title in bold
    const QFontMetrics metrics(bold);
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int height = 0;
    for (int i = 0; i < columns.size(); ++i) {
        const int width = twipsToPixels(columns.at(i).width);
        grid->setColumnWidth(i, width);
        if (!columns.at(i).widest.isEmpty())
            keepRoomForColumn(grid, i, formatCell(columns.at(i).widest, columns.at(i).format));
        const QRect need = metrics.boundingRect(QRect(0, 0, width - margin, 10000),
                                                Qt::TextWordWrap, columns.at(i).caption);
        height = std::max(height, need.height());
    }
    header->setMinimumHeight(height + margin + 4);
}

QLabel *makeCaptionLine(QWidget *parent, const char *name)
{
    QLabel *label = makeLabel(parent, QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel *makePathLabel(QWidget *parent, const char *name)
{
    QLabel *label = makeLabel(parent, QLatin1String(name));
    // A path reads left to right; it stands beside its button, on the right.
    label->setLayoutDirection(Qt::LeftToRight);
    label->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

QCheckBox *makeCheck(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// The box is named by its tab's caption, for assistive technology.
ReportView *makeReport(QWidget *parent, const char *name, validation::ReportLines *model,
                       const QString &caption)
{
    auto *box = new ReportView(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(caption);
    box->setModel(model);
    return box;
}

// A run's report goes to the box's model and to the log at once.
class BothSinks : public validation::ReportSink
{
public:
    BothSinks(validation::ReportSink *first, validation::ReportSink *second)
        : m_first(first), m_second(second)
    {
    }
    void setSource(const QString &text) override
    {
        m_first->setSource(text);
        if (m_second)
            m_second->setSource(text);
    }
    void writeText(const validation::ReportText &part, const validation::PartLines &lines) override
    {
        m_first->writeText(part, lines);
        if (m_second)
            m_second->writeText(part, lines);
    }
    void writeLine(const validation::CheckedLine &line, const validation::ReportText &part,
                   const validation::PartLines &lines) override
    {
        m_first->writeLine(line, part, lines);
        if (m_second)
            m_second->writeLine(line, part, lines);
    }

private:
    validation::ReportSink *m_first, *m_second;
};

// The checks a reading starts with: an empty path label means no file is
// chosen; a path whose name is not of the reader's kind clears the label (the
// path value stays). True when the file may be read.
bool fileChosen(QLabel *label, const QString &path, bool (*rightName)(const QString &),
                const QString &noFile, const QString &wrongName)
{
    if (label->text().isEmpty()) {
        MsgBox(noFile, kStyleWarning, kReadTitleWarning);
        return false;
    }
    if (!rightName(path)) {
        MsgBox(wrongName, kStyleWarning, kReadTitleWarning);
        label->clear();
        return false;
    }
    return true;
}

// The label and the path value of one kind of file.
QString &pathValue(bool hogog)
{
    return hogog ? gHogogTextFilePath : gKholTextFilePath;
}

} // namespace

frmReadTextFiles::frmReadTextFiles(QWidget *parent) : core::FormWindow(parent)
{
    setObjectName(QStringLiteral("frmReadTextFiles"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QString());
    m_hogogModel = new ReaderTableModel(hogogColumns(), this);
    m_karfarmaModel = new ReaderTableModel(karfarmaColumns(), this);
    m_kholModel = new ReaderTableModel(kholColumns(), this);
    m_hogogReport = new validation::ReportLines(this);
    m_kholReport = new validation::ReportLines(this);
    buildControls();

    // The grid search: the rows are in memory, the filter matches in code,
    // sorting is refused, the tab's caption carries the count.
    GridSearchPanel::Options options;
    options.searchKeyFilter = false;
    options.lostFocusHandlers = false;
    options.gridKeys = false;
    options.deleteKey = false;
    options.sortAllowed = false;
    options.noRow = GridSearchPanel::NoRowAction::RemoveFilter;
    options.normalReloads = false;
    m_panel = new GridSearchPanel(this, QStringLiteral("dbgHogog"), options);
    m_panel->setSortRefused([] { MsgBox(kReadMsgNoSort, kStyleNote, kReadTitleNote); });
    m_panel->setCountChanged([this](int count) { setTabCount(count); });
    m_panel->setAfterCancel([this] { m_panel->grid()->viewport()->update(); });
    m_panel->setSourceModel(m_hogogModel);
    setColumnWidths(m_panel->grid(), m_hogogModel->columns());

    // Keys: no filter, Enter does nothing of itself, Esc closes the search bar.
    m_keys = new FormKeys(this);
    m_keys->setTagFilter(false);
    m_keys->setEnterAsTab(false);
    m_keys->setEscLadder([this] { m_panel->cmdCancel_Search_Click(); }, {}, {});

    connect(cmdShowHogogTextFilePath, &QPushButton::clicked, this,
            &frmReadTextFiles::cmdShowHogogTextFilePath_Click);
    connect(cmdShowKholTextFilePath, &QPushButton::clicked, this,
            &frmReadTextFiles::cmdShowKholTextFilePath_Click);
    connect(cmdHogogShow, &QPushButton::clicked, this, &frmReadTextFiles::cmdHogogShow_Click);
    connect(cmdKholShow, &QPushButton::clicked, this, &frmReadTextFiles::cmdKholShow_Click);
    connect(cmdCheckKholStructure, &QPushButton::clicked, this,
            &frmReadTextFiles::cmdCheckKholStructure_Click);
    connect(cmdCheckHogogStructure, &QPushButton::clicked, this,
            &frmReadTextFiles::cmdCheckHogogStructure_Click);
    connect(chkCreatHogogErrorLogFile, &QCheckBox::clicked, this,
            &frmReadTextFiles::chkCreatHogogErrorLogFile_Click);
    connect(cmdShowErrorLogFile, &QPushButton::clicked, this,
            &frmReadTextFiles::cmdShowErrorLogFile_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmReadTextFiles::cmdExit_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmReadTextFiles::cmdPrint_Click);
}

frmReadTextFiles::~frmReadTextFiles() = default;

void frmReadTextFiles::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    lblForm = makeTitle(this, QStringLiteral("lblForm"), kReadTitle, core::TitleSize::Larger);
    lblForm->setWordWrap(true);
    outer->addWidget(lblForm->parentWidget());

    QFrame *framAll = makeFrame(this, QStringLiteral("framAll"));
    auto *al = new QVBoxLayout(framAll);

    // The two paths, each with its caption and its "..." button.
    QFrame *framKey = makeFrame(framAll, QStringLiteral("framKey"));
    auto *kl = new QGridLayout(framKey);
    cmdShowHogogTextFilePath =
        makeButton(framKey, QStringLiteral("cmdShowHogogTextFilePath"), kReadChooseButton);
    cmdShowKholTextFilePath =
        makeButton(framKey, QStringLiteral("cmdShowKholTextFilePath"), kReadChooseButton);
    LabelHogogPath = makePathLabel(framKey, "LabelHogogPath");
    LabelKholPath = makePathLabel(framKey, "LabelKholPath");
    QLabel *Label2 = makeLabel(framKey, QStringLiteral("Label2"), kReadLabel2);
    QLabel *Label3 = makeLabel(framKey, QStringLiteral("Label3"), kReadLabel3);
    // The "..." buttons are named by their row's caption.
    cmdShowHogogTextFilePath->setAccessibleName(kReadLabel2);
    cmdShowKholTextFilePath->setAccessibleName(kReadLabel3);
    kl->addWidget(Label2, 0, 0);
    kl->addWidget(cmdShowHogogTextFilePath, 0, 1);
    kl->addWidget(LabelHogogPath, 0, 2);
    kl->addWidget(Label3, 1, 0);
    kl->addWidget(cmdShowKholTextFilePath, 1, 1);
    kl->addWidget(LabelKholPath, 1, 2);
    kl->setColumnStretch(2, 1);
    al->addWidget(framKey);

    // The tabs.
    QFrame *framData = makeFrame(framAll, QStringLiteral("framData"));
    auto *dl = new QVBoxLayout(framData);
    SSTab1 = new QTabWidget(framData);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto *tabKhol = new QWidget(SSTab1);
    tabKhol->setObjectName(QStringLiteral("tabKhol"));
    auto *tkl = new QVBoxLayout(tabKhol);
    lblKhol = makeCaptionLine(tabKhol, "lblKhol");
    dbgKhol = makeGrid(tabKhol, QStringLiteral("dbgKhol"), m_kholModel);
    setColumnWidths(dbgKhol, m_kholModel->columns());
    tkl->addWidget(lblKhol);
    tkl->addWidget(dbgKhol, 1);

    auto *tabKarfarma = new QWidget(SSTab1);
    tabKarfarma->setObjectName(QStringLiteral("tabKarfarma"));
    auto *tfl = new QVBoxLayout(tabKarfarma);
    lblKarfarma = makeCaptionLine(tabKarfarma, "lblKarfarma");
    dbgKarfarma = makeGrid(tabKarfarma, QStringLiteral("dbgKarfarma"), m_karfarmaModel);
    setColumnWidths(dbgKarfarma, m_karfarmaModel->columns());
    tfl->addWidget(lblKarfarma);
    tfl->addWidget(dbgKarfarma, 1);

    QWidget *tabCheckKhol = nullptr;
    QWidget *tabCheckHogog = buildCheckTabs(&tabCheckKhol);

    SSTab1->addTab(tabKhol, kReadTab0);
    SSTab1->addTab(buildHogogTab(), kReadTab1);
    SSTab1->addTab(tabKarfarma, kReadTab2);
    SSTab1->addTab(tabCheckHogog, kReadTab3);
    SSTab1->addTab(tabCheckKhol, kReadTab4);
    dl->addWidget(SSTab1);
    al->addWidget(framData, 1);

    // The button bar, from right to left.
    QFrame *picButtons = makeFrame(framAll, QStringLiteral("picButtons"));
    auto *bl = new QGridLayout(picButtons);
    cmdCheckKholStructure =
        makeButton(picButtons, QStringLiteral("cmdCheckKholStructure"), kReadCmdCheckKhol);
    cmdCheckHogogStructure =
        makeButton(picButtons, QStringLiteral("cmdCheckHogogStructure"), kReadCmdCheckHogog);
    cmdHogogShow = makeButton(picButtons, QStringLiteral("cmdHogogShow"), kReadCmdHogogShow);
    cmdKholShow = makeButton(picButtons, QStringLiteral("cmdKholShow"), kReadCmdKholShow);
    cmdPrint = makeButton(picButtons, QStringLiteral("cmdPrint"), kReadCmdPrint);
    cmdExit = makeButton(picButtons, QStringLiteral("cmdExit"), kReadCmdExit);
    // Two rows of three: the captions are long for one row at 1024 pixels.
    const QList<QPushButton *> bar = {cmdCheckKholStructure,
                                      cmdCheckHogogStructure,
                                      cmdHogogShow,
                                      cmdKholShow,
                                      cmdPrint,
                                      cmdExit};
    for (int i = 0; i < bar.size(); ++i)
        bl->addWidget(bar.at(i), i / 3, i % 3);
    al->addWidget(picButtons);
    outer->addWidget(framAll, 1);

    PPICWaitingMessage = new WaitingPanel(this, kReaderWaitingText);
    PPICWaitingMessage->label()->setObjectName(QStringLiteral("LabelWaitingMessage"));

    int tab = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{
             cmdShowHogogTextFilePath, cmdShowKholTextFilePath, cmdCheckKholStructure,
             cmdCheckHogogStructure, cmdHogogShow, cmdKholShow, cmdPrint, cmdExit})
        setControlTabIndex(w, tab++);

    resize(twipsToPixels(14505), twipsToPixels(9135));
}

QWidget *frmReadTextFiles::buildHogogTab()
{
    auto *tab = new QWidget(SSTab1);
    tab->setObjectName(QStringLiteral("tabHogog"));
    auto *layout = new QVBoxLayout(tab);
    lblHogog = makeCaptionLine(tab, "lblHogog");
    layout->addWidget(lblHogog);
    auto *framBrows = new QWidget(tab);
    framBrows->setObjectName(QStringLiteral("framBrows"));
    layout->addWidget(framBrows, 1);
    GridSearchPanel::createControls(framBrows, QStringLiteral("dbgHogog"));
    // The tab's caption carries the count; the panel's own count label stays unused.
    if (auto *count = framBrows->findChild<QLabel *>(QStringLiteral("LabelGridCount")))
        count->hide();
    if (auto *words = framBrows->findChild<QWidget *>(QStringLiteral("lstWord_Seperator")))
        words->hide();
    return tab;
}

QWidget *frmReadTextFiles::buildCheckTabs(QWidget **khol)
{
    auto *hogog = new QWidget(SSTab1);
    hogog->setObjectName(QStringLiteral("tabCheckHogog"));
    auto *hl = new QGridLayout(hogog);
    chkDisplayOnlyHogogErrors = makeCheck(hogog, "chkDisplayOnlyHogogErrors", kReadChkOnlyErrors);
    chkTowFirstLineAreChecked =
        makeCheck(hogog, "chkTowFirstLineAreChecked", kReadChkTwoFirstLines);
    chkCreatHogogErrorLogFile = makeCheck(hogog, "chkCreatHogogErrorLogFile", kReadChkLogFile);
    chkCreatHogogErrorLogFile->setToolTip(kReadTipLogFileBefore + QLatin1Char('"') +
                                          kReadCmdShowLog + QLatin1Char('"') +
                                          kReadTipLogFileAfter);
    LabelHogogTextErrorLogPath = makeLabel(hogog, QStringLiteral("LabelHogogTextErrorLogPath"));
    LabelHogogTextErrorLogPath->setLayoutDirection(Qt::LeftToRight);
    LabelHogogTextErrorLogPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdShowErrorLogFile = makeButton(hogog, QStringLiteral("cmdShowErrorLogFile"), kReadCmdShowLog);
    for (QWidget *red :
         std::initializer_list<QWidget *>{chkCreatHogogErrorLogFile, LabelHogogTextErrorLogPath}) {
        QPalette p = red->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        p.setColor(QPalette::Text, Qt::red);
        red->setPalette(p);
    }
    txtHogogStructure = makeReport(hogog, "txtHogogStructure", m_hogogReport, kReadTab3);
    // The two long options take a row each: side by side they are wider than
    // the window at 1024 pixels.
    hl->addWidget(chkDisplayOnlyHogogErrors, 0, 0, 1, 3);
    hl->addWidget(chkTowFirstLineAreChecked, 1, 0, 1, 3);
    hl->addWidget(chkCreatHogogErrorLogFile, 2, 0);
    hl->addWidget(LabelHogogTextErrorLogPath, 2, 1);
    hl->addWidget(cmdShowErrorLogFile, 2, 2);
    hl->addWidget(txtHogogStructure, 3, 0, 1, 3);
    hl->setRowStretch(3, 1);
    hl->setColumnStretch(1, 1);

    *khol = new QWidget(SSTab1);
    (*khol)->setObjectName(QStringLiteral("tabCheckKhol"));
    auto *kl = new QVBoxLayout(*khol);
    chkDisplayOnlyKholErrors = makeCheck(*khol, "chkDisplayOnlyKholErrors", kReadChkOnlyErrors);
    txtKholStructure = makeReport(*khol, "txtKholStructure", m_kholReport, kReadTab4);
    kl->addWidget(chkDisplayOnlyKholErrors);
    kl->addWidget(txtKholStructure, 1);
    return hogog;
}

void frmReadTextFiles::Form_Load()
{
    // Each opening is a fresh window; only the path labels keep what the caller set.
    m_panel->start(GridSearchPanel::Search);
    m_hogogModel->setRows({});
    m_karfarmaModel->setRows({});
    m_kholModel->setRows({});
    m_panel->setSourceModel(m_hogogModel);
    for (QLabel *caption : {lblKhol, lblHogog, lblKarfarma})
        caption->clear();
    lblForm->setText(kReadTitle);
    SSTab1->setTabText(TabHogog, kReadTab1);
    m_hogogReport->reset();
    m_kholReport->reset();
    txtHogogStructure->setModel(m_hogogReport);
    for (QCheckBox *box : {chkTowFirstLineAreChecked, chkDisplayOnlyHogogErrors,
                           chkDisplayOnlyKholErrors, chkCreatHogogErrorLogFile})
        box->setChecked(true);
    cmdCheckKholStructure->setEnabled(true);
    chkDisplayOnlyKholErrors->setEnabled(true);
    // A successful reading of either file enables the print.
    cmdPrint->setEnabled(false);
    m_kholKeys.clear();
    m_hogogShown = {};
    m_hogogMonthName.clear();
    setPathLabel(LabelHogogTextErrorLogPath, errorLogPath());
    cmdHogogShow->setEnabled(true);
    cmdKholShow->setEnabled(true);
    PPICWaitingMessage->setText(kReaderWaitingText);
    PPICWaitingMessage->hide();
    SSTab1->setCurrentIndex(TabCheckKhol);
    cmdShowHogogTextFilePath->setFocus(Qt::OtherFocusReason);
}

void frmReadTextFiles::done(int result)
{
    // A run lets events through between its lines; closing then would pull the
    // window from under it.
    if (m_checking)
        return;
    // The next opening starts with no file chosen unless its caller sets one.
    LabelHogogPath->clear();
    LabelKholPath->clear();
    QDialog::done(result);
}

QString frmReadTextFiles::errorLogPath()
{
    return platform::applicationFolder() + QLatin1Char('/') + kReadLogFolder + QLatin1Char('/') +
           kReadLogName;
}

void frmReadTextFiles::setTabCount(int count)
{
    SSTab1->setTabText(TabHogog,
                       kReadTabCountCaption + kReadTabCountSearchSep + QString::number(count));
}

// ---------------------------------------------------------------- file choice

void frmReadTextFiles::cmdShowHogogTextFilePath_Click()
{
    chooseFile(FileKind::Hogog);
}

void frmReadTextFiles::cmdShowKholTextFilePath_Click()
{
    chooseFile(FileKind::Khol);
}

void frmReadTextFiles::chooseFile(FileKind kind)
{
    const bool hogog = kind == FileKind::Hogog;
    // Letters of this kind's name and of the other kind's, at the second
    // character of a 12-character name at the end of the path.
    const QChar own = hogog ? u'H' : u'K';
    const QChar other = hogog ? u'K' : u'H';
    QLabel *label = hogog ? LabelHogogPath : LabelKholPath;
    QLabel *otherLabel = hogog ? LabelKholPath : LabelHogogPath;

    const QString start = platform::applicationFolder() + QLatin1Char('/') + kReadFolder;
    const QString choice = platform::ChooseOpenFile(this, start);
    if (choice.isEmpty())
        return; // Cancel: nothing changes
    const qsizetype n = choice.size();
    if (n >= 11 && choice.at(n - 11).toUpper() == other) {
        MsgBox(kReadMsgWrongKindBefore + platform::isolateLtr(choice.right(12)) +
                   (hogog ? kReadMsgWrongKindHogog : kReadMsgWrongKindKhol),
               kStyleRefused, kReadTitleWarning);
        return;
    }
    if (n >= 12 && choice.at(n - 12).toUpper() == u'D') {
        MsgBox(kReadMsgDosLine1 + kCrLf + kReadMsgDosLine2, kStyleRefused, kReadTitleWarning);
        return;
    }
    pathValue(hogog) = choice;
    setPathLabel(label, choice);
    if (n < 12)
        return;
    // The month's other file: the same folder and name with the other letter.
    const QChar letter = choice.at(n - 11);
    if (letter == own || letter == own.toLower())
        setPathLabel(otherLabel, choice.left(n - 12) + choice.right(12).replace(letter, other));
    pathValue(!hogog) = labelPath(otherLabel);
}

// ---------------------------------------------------------------- readings

void frmReadTextFiles::cmdHogogShow_Click()
{
    if (m_reading || !fileChosen(LabelHogogPath, gHogogTextFilePath, isHogogFileName,
                                 kHogogWrongFileText, kHogogWrongFileText))
        return;
    m_reading = true;
    cmdKholShow->setEnabled(false);
    SSTab1->setCurrentIndex(TabHogog);
    SSTab1->setTabText(TabHogog, kHogogTabCaption);
    PPICWaitingMessage->setText(kReaderWaitingText);
    bool ok = false;
    HogogFileReader reader(gConnStr);
    {
        WaitingScope waiting(PPICWaitingMessage);
        // The count is drawn at the first line, then now and then, not at
        // every line: repainting is what would cost the time on a long file.
        QElapsedTimer sinceDrawn;
        reader.setProgress([&](int lines) {
            if (sinceDrawn.isValid() && sinceDrawn.elapsed() < 50)
                return;
            PPICWaitingMessage->setText(kReaderWaitingText + kReadWaitingCountBefore +
                                        QString::number(lines - 1) + kReadWaitingCountAfter);
            waiting.step();
            sinceDrawn.start();
        });
        // A long file is read in pieces; the window answers between them.
        reader.setWhileReading([&] {
            if (sinceDrawn.isValid() && sinceDrawn.elapsed() < 50)
                return;
            waiting.step();
            sinceDrawn.start();
        });
        ok = reader.readFile(gHogogTextFilePath, m_shown);
    }
    if (!ok) {
        MsgBox(reader.errorText());
    } else {
        const HogogFileContents &file = reader.contents();
        m_shown = file.shown;
        m_hogogShown = file.shown;
        m_hogogMonthName = file.monthName;
        m_hogogModel->setRows(file.hogog);
        m_karfarmaModel->setRows(
            file.karfarma.isEmpty() ? ReaderRows() : ReaderRows(QList<QStringList>{file.karfarma}));
        m_panel->setSourceModel(m_hogogModel);
        SSTab1->setTabText(TabHogog, file.tabCaption());
        lblForm->setText(file.title(lblForm->text()));
        lblKarfarma->setText(file.karfarmaCaption());
        lblHogog->setText(file.hogogCaption());
        cmdPrint->setEnabled(true);
    }
    cmdKholShow->setEnabled(true);
    m_reading = false;
}

void frmReadTextFiles::cmdKholShow_Click()
{
    if (m_reading || !fileChosen(LabelKholPath, gKholTextFilePath, isKholFileName, kKholNoFileText,
                                 kKholWrongFileText))
        return;
    m_reading = true;
    cmdHogogShow->setEnabled(false);
    SSTab1->setCurrentIndex(TabKhol);
    PPICWaitingMessage->setText(kReaderWaitingText);
    // The caption names the branch of the salary list file shown last, else
    // the current payer's.
    ShownFileValues previous = m_shown;
    if (previous.codeShobe.isEmpty())
        previous.codeShobe = gCodeShobe;
    bool ok = false;
    KholFileReader reader(gConnStr);
    {
        WaitingScope waiting(PPICWaitingMessage);
        ok = reader.readFile(gKholTextFilePath, previous);
    }
    if (!ok) {
        MsgBox(reader.errorText());
    } else {
        const KholFileContents &file = reader.contents();
        m_shown.tfn = file.shown.tfn;
        m_shown.taxYear = file.shown.taxYear;
        m_shown.taxMonth = file.shown.taxMonth;
        m_kholModel->setRows(file.khol);
        m_kholKeys = file.keys;
        if (!file.khol.isEmpty())
            dbgKhol->setCurrentIndex(m_kholModel->index(0, 0));
        lblKhol->setText(file.caption());
        cmdPrint->setEnabled(true);
    }
    cmdHogogShow->setEnabled(true);
    m_reading = false;
}

// ---------------------------------------------------------------- structure checks

void frmReadTextFiles::runStructureCheck(validation::CheckKind kind, bool namePassed,
                                         const CheckRunner &check, validation::CheckLogFile *log)
{
    // One run at a time: a click that arrives while a run handles its events is dropped.
    if (m_checking)
        return;
    m_checking = true;
    const auto running = qScopeGuard([this] { m_checking = false; });
    const bool hogog = kind == validation::CheckKind::Hogog;
    ReportView *box = hogog ? txtHogogStructure : txtKholStructure;
    validation::ReportLines *report = hogog ? m_hogogReport : m_kholReport;
    SSTab1->setCurrentIndex(hogog ? TabCheckHogog : TabCheckKhol);
    // The box's lines are made again from the file's text when they are shown.
    report->reset(hogog ? validation::hogogLineRenderer(gVersion) : validation::kholLineRenderer());
    // The salary list check's box stays empty while the run works; the summary list
    // check's box shows the report as it comes.
    box->setModel(hogog ? nullptr : report);
    QCoreApplication::processEvents();

    std::optional<WaitingScope> waiting;
    if (namePassed)
        waiting.emplace(PPICWaitingMessage);
    // The count follows every line; the window repaints and handles its events now and
    // then, not at every line, and also while a long file is read. The count is put on
    // the panel when it is drawn: making the text at every line would cost more than the
    // line.
    QElapsedTimer sinceDrawn;
    int linesChecked = 0;
    const auto showCount = [&] {
        if (linesChecked > 0)
            PPICWaitingMessage->setText(validation::progressLabel(linesChecked));
    };
    const auto step = [&] {
        if (sinceDrawn.isValid() && sinceDrawn.elapsed() < 50)
            return;
        report->commit();
        showCount();
        if (waiting)
            waiting->step();
        sinceDrawn.start();
    };
    const CheckProgress progress = [&](int lines) {
        linesChecked = lines;
        step();
    };
    BothSinks sink(report, log);
    const validation::CheckResult result = check(progress, step, &sink);
    showCount();
    report->commit();
    if (log)
        log->finish(result.outcome);
    waiting.reset();

    // The salary list check shows a finished report once its final box is closed.
    const bool finished = result.outcome == validation::CheckOutcome::Finished;
    if (!hogog || !finished)
        box->setModel(report);
    if (!result.message.isEmpty()) {
        MsgBox(result.message);
    } else if (finished) {
        const validation::FinalBox end = validation::finalBox(kind, result.errorCount);
        MsgBox(end.text, kStyleCheckEnd, end.title);
        if (hogog)
            box->setModel(report);
    }
    if (const QString failure = log ? log->failure() : QString(); !failure.isEmpty())
        MsgBox(failure, kStyleRefused, kReadTitleWarning);
}

void frmReadTextFiles::cmdCheckKholStructure_Click()
{
    // An empty path label means no file is chosen, whatever the path value holds.
    const QString path = LabelKholPath->text().isEmpty() ? QString() : gKholTextFilePath;
    runStructureCheck(validation::CheckKind::Khol, !path.isEmpty() && isKholFileName(path),
                      [&](const CheckProgress &progress, const std::function<void()> &reading,
                          validation::ReportSink *sink) {
                          validation::CheckOptions options;
                          options.errorsOnlyNow = [this] {
                              return chkDisplayOnlyKholErrors->isChecked();
                          };
                          options.progress = progress;
                          options.whileReading = reading;
                          return validation::checkKholListFile(path, options, sink);
                      });
}

void frmReadTextFiles::cmdCheckHogogStructure_Click()
{
    if (m_checking)
        return;
    const QString path = LabelHogogPath->text().isEmpty() ? QString() : gHogogTextFilePath;
    // The log option counts as it stands when the run starts: the log is made anew now and
    // takes the report as the run writes it.
    std::optional<validation::CheckLogFile> log;
    if (chkCreatHogogErrorLogFile->isChecked()) {
        log.emplace(errorLogPath());
        // The window answers while the run waits for a slow disk.
        log->setWhileWaiting([] { QCoreApplication::processEvents(); });
    }
    runStructureCheck(
        validation::CheckKind::Hogog, !path.isEmpty() && isHogogFileName(path),
        [&](const CheckProgress &progress, const std::function<void()> &reading,
            validation::ReportSink *sink) {
            validation::HogogCheckOptions options;
            options.whileReading = reading;
            // The user may change these while the run lets events through.
            options.errorsOnlyNow = [this] { return chkDisplayOnlyHogogErrors->isChecked(); };
            options.firstTwoLinesOnlyNow = [this] {
                return chkTowFirstLineAreChecked->isChecked();
            };
            options.version = gVersion;
            options.progress = progress;
            return validation::checkHogogFile(path, options, sink);
        },
        log ? &*log : nullptr);
}

// ---------------------------------------------------------------- print

void frmReadTextFiles::cmdPrint_Click()
{
    switch (SSTab1->currentIndex()) {
    case TabKhol:
        printKhol();
        break;
    case TabHogog:
        printHogog();
        break;
    default:
        MsgBox(kPrintNotOnThisTab, kStyleWarning, kReadTitleWarning);
    }
}

void frmReadTextFiles::printKhol()
{
    if (lblKhol->text().isEmpty()) {
        MsgBox(kPrintKholShowFirst, kStylePrintRefused, kPrintTitleNote);
        return;
    }
    if (lblHogog->text().isEmpty()) {
        MsgBox(kPrintHogogShowFirst, kStylePrintRefused, kPrintTitleNote);
        return;
    }
    const int row = std::max(0, dbgKhol->currentIndex().row());
    if (row >= m_kholKeys.size() || row >= m_kholModel->rows().size() ||
        m_karfarmaModel->rows().isEmpty()) {
        MsgBox(salaries::kMsgNoRecordToPrint, salaries::kStyleNoRecordToPrint,
               salaries::kTitleNoRecordToPrint);
        return;
    }
    // The form names the payer of the salary list file: it must be the
    // summary list's own file number, or one form would mix two payers.
    const KholLineKey &key = m_kholKeys.at(row);
    if (trimBlanks(key.tfn) != trimBlanks(m_hogogShown.tfn)) {
        MsgBox(PrintOtherPayerText(key.tfn, m_hogogShown.tfn), kStylePrintRefused, kPrintTitleNote);
        return;
    }
    summary::ShowKholReport(
        {ReaderKholReportRow(m_kholModel->rows().at(row), key, m_karfarmaModel->rows().first())});
}

void frmReadTextFiles::printHogog()
{
    // The employees the grid shows, under its search, in its order.
    QList<QStringList> rows;
    QSortFilterProxyModel *shown = m_panel->proxy();
    if (shown->sourceModel() == m_hogogModel)
        for (int r = 0; r < shown->rowCount(); ++r)
            rows << m_hogogModel->rows().at(shown->mapToSource(shown->index(r, 0)).row());
    if (rows.isEmpty() || m_karfarmaModel->rows().isEmpty()) {
        MsgBox(salaries::kMsgNoRecordToPrint, salaries::kStyleNoRecordToPrint,
               salaries::kTitleNoRecordToPrint);
        return;
    }
    try {
        // The header takes the salary list file's own year and month.
        const salaries::HogogReportHeader header =
            ReaderHogogReportHeader(m_karfarmaModel->rows().first(), m_hogogShown.taxYear,
                                    m_hogogMonthName, int(rows.size()));
        platform::ShowReport(platform::ReportDocument(salaries::rptHogogTextFile(header),
                                                      ReaderHogogReportData(rows)));
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    } catch (const std::exception &) {
        ShowErrorMessage(platform::Error{0, kPrintHogogFailed, {}});
    }
}

// ---------------------------------------------------------------- check log

void frmReadTextFiles::chkCreatHogogErrorLogFile_Click()
{
    setPathLabel(LabelHogogTextErrorLogPath,
                 chkCreatHogogErrorLogFile->isChecked() ? errorLogPath() : QString());
}

QString frmReadTextFiles::logNotFoundText(const QString &path)
{
    return kReadMsgNoLogLine1 + kCr + kReadMsgNoLogLine2 + kCr + platform::isolatePath(path);
}

QString frmReadTextFiles::logNotOpenedText(const QString &path)
{
    return kReadMsgLogNotOpenedLine1 + kCr + kReadMsgLogNotOpenedLine2 + kCr +
           platform::isolatePath(path);
}

void frmReadTextFiles::cmdShowErrorLogFile_Click()
{
    const QString path = errorLogPath();
    // The desktop's viewer for text files. A log not written yet and a log that nothing
    // here could open are told apart, each with its path.
    if (!QFileInfo(path).isFile())
        MsgBox(logNotFoundText(path), kStyleWarning, kReadTitleWarning);
    else if (!platform::OpenWithDesktop(path))
        MsgBox(logNotOpenedText(path), kStyleWarning, kReadTitleWarning);
}

void frmReadTextFiles::cmdExit_Click()
{
    done(QDialog::Rejected);
}

} // namespace submission
