/*
 * Builds the main window and the helper widgets it uses: a menu bar and a column of wrapping
 * MainButton buttons that open windows by registry name, a five-panel status bar of eliding
 * StatusPanel labels, and a background placed by Form_Resize. Showing the window queues
 * Form_Activate on the event loop; Form_Activate reloads the payer state through RefreshMainState,
 * which may disable functions, show messages or open windows, and then applyAccess restricts the
 * supervisor items. Windows opened during an activation only set m_reactivate, so one more
 * activation follows the current one instead of nesting inside it. SetMainPayerLine and
 * MainPayerLine reach status panel 2 of an existing frmMain; frmAbout is a small dialog opened
 * from the help menu.
 */
#include "frmMain.h"

#include "CoreTexts.h"
#include "FormBuilder.h"
#include "FormHelpers.h"
#include "FormKeys.h"
#include "MainState.h"
#include "Messages.h"
#include "Startup.h"
#include "State.h"
#include "Ui.h"
#include "Windows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <QVBoxLayout>

using namespace core;

using platform::MsgBox;

namespace {

// A button of the main column: its caption wraps onto a second line.
class MainButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

    // The least room for the caption as it is drawn: on two lines at most.
    QSize minimumSizeHint() const override
    {
        const QFontMetrics m = fontMetrics();
        const QString caption = text();
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        const int oneLine = m.boundingRect(caption).height();
        // From the widest half of the best split on, until the caption takes two lines.
        int width = m.horizontalAdvance(caption);
        for (qsizetype i = caption.indexOf(u' '); i >= 0; i = caption.indexOf(u' ', i + 1))
            width = std::min(width, std::max(m.horizontalAdvance(caption.left(i).trimmed()),
                                             m.horizontalAdvance(caption.mid(i + 1).trimmed())));
        QRect need = m.boundingRect(QRect(0, 0, width, 10000), flags, caption);
        // Word wrap may still give three lines at that width, because it breaks where it can, so
        // the width grows by one pixel until the caption fits in two line heights.
        while (need.height() > 2 * oneLine) {
            ++width;
            need = m.boundingRect(QRect(0, 0, width, 10000), flags, caption);
        }
        // These margins are the same ones paintEvent takes off, so the caption gets exactly the
        // room measured here.
        return QSize(width, need.height()) + QSize(2 * kTextMargin.x(), 2 * kTextMargin.y());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        // The style draws the bevel without text, and the caption is drawn separately so that it
        // can wrap, which QPushButton's own text drawing does not do.
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt);
        // A disabled button draws its caption in the disabled ButtonText colour.
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
        p.drawText(
            rect().adjusted(kTextMargin.x(), kTextMargin.y(), -kTextMargin.x(), -kTextMargin.y()),
            Qt::AlignCenter | Qt::TextWordWrap, text());
    }

private:
    static constexpr QPoint kTextMargin{6, 2};
};

// A status bar panel. Its text is kept whole (the salary print reads the payer
// line back); a line wider than the panel is shown elided, whole in the tooltip,
// so a long payer name never pushes the window past the screen.
class StatusPanel : public QLabel
{
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override
    {
        const QSize s = QLabel::minimumSizeHint();
        // The layout may shrink the panel to about eight average characters, so long text is
        // elided instead of widening the status bar.
        return {std::min(s.width(), fontMetrics().averageCharWidth() * 8), s.height()};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        drawFrame(&p);
        const QRect r = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
        // The tooltip is set only while the text is cut, and it is refreshed at every repaint.
        setToolTip(shown == text() ? QString() : text());
        p.setPen(palette().color(QPalette::WindowText));
        // visualAlignment mirrors left and right in a right-to-left layout unless AlignAbsolute is
        // set, as it is for panel 2.
        p.drawText(r, int(QStyle::visualAlignment(layoutDirection(), alignment())), shown);
    }
};

// The keys of a window of buttons: Enter presses the focused button, Esc runs
// the action; no Tag filter and no Enter-as-Tab.
void installButtonKeys(QDialog *window, std::function<void()> escAction)
{
    auto *keys = new FormKeys(window);
    keys->setTagFilter(false);
    keys->setEnterAsTab(false);
    keys->setEscAction(std::move(escAction));
}

const QString kUpgradeWindow = QStringLiteral("frmUpgradeDatabaseStructureAndUpdateUserRecords");

} // namespace

frmMain::frmMain(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    buildControls();
    // Enter presses the focused button and nothing else; Esc asks to leave.
    installButtonKeys(this, [this] { cmdExit_Click(); });
    Form_Load();
}

frmMain::~frmMain() = default;

QPushButton *frmMain::addButton(const QString &name, const QString &caption, const QString &window)
{
    auto *b = new MainButton(caption, framButtons);
    b->setObjectName(name);
    // With autoDefault off, a focused button does not become the dialog's default, which leaves
    // Enter to FormKeys.
    b->setAutoDefault(false);
    b->setFixedHeight(615 / kTwipsPerPixel);
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, bgrColor(0xB3DAE3));
    b->setPalette(pal);
    b->setFont(boldFont(b->font()));
    framButtons->layout()->addWidget(b);
    // An empty window name connects nothing; the caller wires its own handler, as for cmdSrcMoadi
    // and cmdExit.
    if (!window.isEmpty())
        connect(b, &QPushButton::clicked, this, [this, window] { openWindow(window); });
    return b;
}

QAction *frmMain::addItem(QMenu *menu, const QString &name, const QString &caption,
                          const QString &window)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    if (!window.isEmpty())
        connect(a, &QAction::triggered, this, [this, window] { openWindow(window); });
    return a;
}

void frmMain::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("mnuMain"));
    outer->setMenuBar(m_menuBar);
    QAction *space = m_menuBar->addAction(QString());
    space->setObjectName(QStringLiteral("mnuSpace"));

    mnuAmaliat = m_menuBar->addMenu(kMnuAmaliat);
    mnuAmaliat->setObjectName(QStringLiteral("mnuAmaliat"));
    addItem(mnuAmaliat, QStringLiteral("mnusubfrmKarfarma"), kMnusubfrmKarfarma,
            QStringLiteral("frmKarfarma"));
    addItem(mnuAmaliat, QStringLiteral("mnusubfrmKarkonan"), kMnusubfrmKarkonan,
            QStringLiteral("frmKarkonan"));
    addItem(mnuAmaliat, QStringLiteral("mnusubfrmHogog"), kMnusubfrmHogog,
            QStringLiteral("frmHogog1"));
    addItem(mnuAmaliat, QStringLiteral("mnusubfrmKholList"), kMnusubfrmKholList,
            QStringLiteral("frmKholList"));
    addItem(mnuAmaliat, QStringLiteral("mnusubfrmTransferData"), kMnusubfrmTransferData,
            QStringLiteral("frmTransferData"));
    mnuAmaliat->addSeparator()->setObjectName(QStringLiteral("mnuSeperator"));
    // mnuExit gets no window name, so cmdExit_Click is its only handler.
    QAction *exitItem = addItem(mnuAmaliat, QStringLiteral("mnuExit"), kMnuExit, QString());
    connect(exitItem, &QAction::triggered, this, &frmMain::cmdExit_Click);

    mnuBaseInformation = m_menuBar->addMenu(kMnuBaseInformation);
    mnuBaseInformation->setObjectName(QStringLiteral("mnuBaseInformation"));
    addItem(mnuBaseInformation, QStringLiteral("mnusubfrmCoding_Semat"), kMnusubfrmCoding_Semat,
            QStringLiteral("frmCodingCalls"));

    mnuAdmin = m_menuBar->addMenu(kMnuAdmin);
    mnuAdmin->setObjectName(QStringLiteral("mnuAdmin"));
    mnusubUpgrades = addItem(mnuAdmin, QStringLiteral("mnusubUpgrades"), kMnusubUpgrades,
                             QStringLiteral("frmUpgrades"));
    mnusubMakeShobe = addItem(mnuAdmin, QStringLiteral("mnusubMakeShobe"), kMnusubMakeShobe,
                              QStringLiteral("frmMakeShobe"));
    mnusubUpgradeDatabaseStructure =
        addItem(mnuAdmin, QStringLiteral("mnusubUpgradeDatabaseStructure"),
                kMnusubUpgradeDatabaseStructure, QString());
    // The structure-upgrade item starts hidden and disabled; its caption is rewritten at every
    // activation through UpgradeItemCaption.
    mnusubUpgradeDatabaseStructure->setVisible(false);
    mnusubUpgradeDatabaseStructure->setEnabled(false);
    connect(mnusubUpgradeDatabaseStructure, &QAction::triggered, this,
            &frmMain::mnusubUpgradeDatabaseStructure_Click);

    mnuHelp = m_menuBar->addMenu(kMnuHelp);
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    addItem(mnuHelp, QStringLiteral("mnuAbout"), kMnuAbout, QStringLiteral("frmAbout"));
    addItem(mnuHelp, QStringLiteral("mnusubVersionsFacilities"), kMnusubVersionsFacilities,
            QStringLiteral("frmVersionsFacilities"));

    // The client area: the background picture and the button column, placed by
    // Form_Resize.
    m_client = new QWidget(this);
    outer->addWidget(m_client, 1);

    imgBackground = new QLabel(m_client);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    imgBackground->setAutoFillBackground(true);
    imgBackground->setStyleSheet(
        QStringLiteral("QLabel#imgBackground { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                       "stop:0 #dfe9f2, stop:1 #b9cde0); }"));
    imgBackground->hide();

    framButtons = makeFrame(m_client, QStringLiteral("framButtons"));
    framButtons->setAutoFillBackground(true);
    QPalette fp = framButtons->palette();
    fp.setColor(QPalette::Window, bgrColor(0xC5E6EB));
    framButtons->setPalette(fp);
    auto *column = new QVBoxLayout(framButtons);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);
    imgLogo = new QLabel(framButtons);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedHeight(40);
    column->addWidget(imgLogo);

    cmdKarfarma =
        addButton(QStringLiteral("cmdKarfarma"), kCmdKarfarma, QStringLiteral("frmKarfarma"));
    cmdKarkonan =
        addButton(QStringLiteral("cmdKarkonan"), kCmdKarkonan, QStringLiteral("frmKarkonan"));
    cmdHogog = addButton(QStringLiteral("cmdHogog"), kCmdHogog, QStringLiteral("frmHogog1"));
    cmdKholList =
        addButton(QStringLiteral("cmdKholList"), kCmdKholList, QStringLiteral("frmKholList"));
    cmdCreatTextFiles = addButton(QStringLiteral("cmdCreatTextFiles"), kCmdCreatTextFiles,
                                  QStringLiteral("frmCreatTextFiles"));
    cmdReadTextFiles = addButton(QStringLiteral("cmdReadTextFiles"), kCmdReadTextFiles,
                                 QStringLiteral("frmReadTextFiles"));
    cmdSrcMoadi = addButton(QStringLiteral("cmdSrcMoadi"), kCmdSrcMoadi, QString());
    connect(cmdSrcMoadi, &QPushButton::clicked, this, [this] {
        gSearchCaller.clear(); // opened for looking only
        openWindow(QStringLiteral("frmSrcKarkonan"));
    });
    cmdReports =
        addButton(QStringLiteral("cmdReports"), kCmdReports, QStringLiteral("frmTransferData"));
    // cmdReports starts disabled, and setPayerFunctions leaves it out, so activation does not
    // enable it.
    cmdReports->setEnabled(false);
    cmdUsres =
        addButton(QStringLiteral("cmdUsres"), kCmdUsres, QStringLiteral("frmUser_Defination"));
    cmdCodin_Semat = addButton(QStringLiteral("cmdCodin_Semat"), kCmdCodin_Semat,
                               QStringLiteral("frmCodingCalls"));
    cmdExit = addButton(QStringLiteral("cmdExit"), kCmdExit, QString());
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
    column->addStretch(1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setContentsMargins(3, 0, 3, 0);
    // The panels are numbered 1 to 5 to match panelText and setPanelText; only panel 2, the payer
    // line, stretches and keeps an absolute right alignment.
    for (int i = 1; i <= 5; ++i) {
        auto *panel = new StatusPanel(StatusBar1);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        if (i == 2)
            panel->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
        StatusBar1->addWidget(panel, i == 2 ? 1 : 0);
        m_panels << panel;
    }
    outer->addWidget(StatusBar1);

    // The main window fills the screen rather than opening centred.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size());
    setWindowState(Qt::WindowMaximized);
}

void frmMain::Form_Load()
{
    setWindowTitle(MainCaption(gVersion));
    SetPersianKeyboard();
}

QString frmMain::panelText(int panel) const
{
    // Numbers out of range, such as 0 or 6, read as an empty string here and are ignored by
    // setPanelText.
    return panel >= 1 && panel <= m_panels.size() ? m_panels.at(panel - 1)->text() : QString();
}

void frmMain::setPanelText(int panel, const QString &text)
{
    if (panel >= 1 && panel <= m_panels.size())
        m_panels.at(panel - 1)->setText(text);
}

void frmMain::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as coming back from the minimized state, and shows while an
    // activation is already queued do not queue another one.
    if (event->spontaneous() || m_activationQueued)
        return;
    // Activation runs once the window is up, not from inside its showing.
    m_activationQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_activationQueued = false;
        // The visibility check skips the activation when the window was hidden before the timer
        // fired.
        if (isVisible())
            Form_Activate();
    });
}

void frmMain::Form_Activate()
{
    // A call that arrives while one is running, for example from a queued timer firing inside a
    // modal window the reload opened, only sets m_reactivate.
    if (m_inActivate) {
        m_reactivate = true;
        return;
    }
    m_inActivate = true;
    // The flag is cleared at the start so that only openings during this run count.
    m_reactivate = false;
    mnusubUpgradeDatabaseStructure->setText(UpgradeItemCaption(gVersion));
    try {
        RefreshMainState();
    } catch (const platform::Exception &e) {
        // The version offer and the windows the reload opens report here, as
        // the reload's own errors do; nothing escapes into the event loop.
        ShowErrorMessage(e);
    }
    // applyAccess also runs when the reload failed or returned early, so the supervisor limits
    // hold after every activation.
    applyAccess();
    m_inActivate = false;
    // A window the reload opened has closed: that is one more activation, run
    // after this one so the same messages do not pile up inside each other.
    if (m_reactivate && !m_activationQueued) {
        m_reactivate = false;
        m_activationQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_activationQueued = false;
            if (isVisible())
                Form_Activate();
        });
    }
}

void frmMain::setPayerFunctions(bool enabled)
{
    // cmdKarfarma and cmdReadTextFiles are not in this list, so enabling here leaves them as they
    // are; the Mismatch case is the one that disables them.
    for (QPushButton *b : {cmdCodin_Semat, cmdCreatTextFiles, cmdHogog, cmdKholList, cmdKarkonan,
                           cmdSrcMoadi, cmdUsres})
        b->setEnabled(enabled);
    for (QMenu *m : {mnuAmaliat, mnuBaseInformation}) {
        m->setEnabled(enabled);
        // Both the menu and its menu-bar action are set, so the title greys out as well as the
        // items.
        m->menuAction()->setEnabled(enabled);
    }
}

void frmMain::applyAccess()
{
    // The users window and the supervisor's items are for supervisors only.
    const bool supervisor = gUserAccessLevel == QLatin1String("1");
    // cmdUsres is only disabled here, never enabled; setPayerFunctions enables it, and in the
    // Present case that runs before this.
    if (!supervisor)
        cmdUsres->setEnabled(false);
    mnusubUpgrades->setEnabled(supervisor);
    mnusubMakeShobe->setEnabled(supervisor);
}

void frmMain::RefreshMainState()
{
    const MainPayerInfo p = LoadMainPayer();
    switch (p.state) {
    case PayerState::NoPayer:
        setPayerFunctions(false);
        MsgBox(kMsgNoPayer1 + QLatin1Char('\r') + kMsgNoPayer2, 0x90040, kTitleWarning);
        return;
    case PayerState::Mismatch:
        setPayerFunctions(false);
        cmdKarfarma->setEnabled(false);
        cmdReadTextFiles->setEnabled(false);
        MsgBox(kMsgMismatch, 0x180010, kTitleMismatch);
        // The upgrade window opens through openFromReload, which requests a further activation
        // when the window is shown.
        openFromReload(kUpgradeWindow);
        return;
    case PayerState::Failed:
        // In the Failed case the error is shown and the functions keep whatever state they had.
        ShowErrorMessage(p.error);
        return;
    case PayerState::Present:
        break;
    }
    // More than one payer row only warns; the loaded values are still used and the functions
    // enabled.
    if (p.rows > 1)
        MsgBox(kMsgTwoPayers, kStyleWarning, kTitleWarning);
    setPayerFunctions(true);
    setPanelText(1, TodayLongDate());
    if (p.shobeNameEmpty)
        MsgBox(kMsgNoShobeName, 0);
    setPanelText(2, p.payerLine);
    setPanelText(4, UserPanelText(gUserFullName));
    setPanelText(5, AuthorityPanelText());
    // gTFN and gCodeShobe are set only in the Present case.
    gTFN = p.tfn;
    gCodeShobe = p.codeShobe;
    CheckVersionNews();
}

void frmMain::CheckVersionNews()
{
    if (!VersionOfferDue(gVersion))
        return;
    const int answer = MsgBox(kMsgVersionOffer, platform::vbYesNo, QStringLiteral(""));
    // Written before the history opens, so its closing cannot bring the offer back.
    RecordVersionRun(gVersion);
    if (answer == platform::vbYes)
        openFromReload(QStringLiteral("frmVersionsFacilities"));
}

void frmMain::openWindow(const QString &name)
{
    // During an activation, openings go through openFromReload: the access check and error
    // handling below are skipped, exceptions reach Form_Activate's catch, and a follow-up
    // activation replaces the direct call.
    if (m_inActivate) {
        openFromReload(name);
        return;
    }
    // This is a second guard on top of applyAccess: a non-supervisor never opens
    // frmUser_Defination, even if cmdUsres is enabled.
    if (name == QLatin1String("frmUser_Defination") && gUserAccessLevel != QLatin1String("1"))
        return;
    bool shown = false;
    try {
        shown = showWindow(name);
    } catch (const platform::Exception &e) {
        ShowErrorMessage(e);
    }
    // The state is reloaded after each shown window so the payer data and access reflect any
    // change made there.
    if (shown)
        Form_Activate();
}

void frmMain::openFromReload(const QString &name)
{
    // A follow-up activation is requested only when a window was really shown; an unregistered
    // name does nothing.
    if (showWindow(name))
        m_reactivate = true;
}

void frmMain::mnusubUpgradeDatabaseStructure_Click()
{
    // A yes opens the upgrade window through openWindow, which reloads the state once it has been
    // shown.
    if (MsgBox(UpgradeQuestion(gVersion), 0x180024, kTitleUpgrade) == platform::vbYes)
        openWindow(kUpgradeWindow);
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmMain::Form_Resize()
{
    // This guards resize events that arrive before buildControls has created the client area.
    if (!m_client)
        return;
    // The rules work in twips over the client area and the status bar.
    const int t = kTwipsPerPixel;
    // All sizes are turned into twips by multiplying by kTwipsPerPixel, and the window rectangle
    // includes the status bar height.
    const int statusH = StatusBar1->sizeHint().height() * t;
    const QRect window(0, 0, m_client->width() * t, m_client->height() * t + statusH);
    // The current placement, also in twips, is handed in as the previous layout for
    // ComputeMainLayout.
    MainLayout previous{
        QRect(imgBackground->geometry().topLeft() * t, imgBackground->geometry().size() * t),
        QRect(framButtons->geometry().topLeft() * t, framButtons->geometry().size() * t)};
    const MainLayout l = ComputeMainLayout(window, statusH, previous);
    // The conversion back to pixels uses integer division, so any remainder below one pixel is
    // dropped.
    auto px = [t](const QRect &r) {
        return QRect(r.left() / t, r.top() / t, r.width() / t, r.height() / t);
    };
    imgBackground->setGeometry(px(l.background));
    // The background, hidden since buildControls, first appears here after its first placement.
    imgBackground->show();
    framButtons->setGeometry(px(l.buttons));
}

void frmMain::cmdExit_Click()
{
    SetEnglishKeyboard();
    // close() goes through closeEvent, which asks before ending the process.
    close();
}

void frmMain::reject()
{
    // Esc and any other reject go through close(), so they get the same exit question instead of
    // just hiding the window.
    close();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The session ending closes the window without a question.
    if (qApp->isSavingSession()) {
        event->accept();
        return;
    }
    // The window stays open unless the answer is yes, and then the process ends instead of the
    // dialog closing.
    event->ignore();
    if (MsgBox(kMsgExit, platform::vbYesNo, QStringLiteral("")) == platform::vbYes)
        platform::EndProcess(0);
}

void core::SetMainPayerLine(const QString &line)
{
    // existingWindow never creates frmMain, and qobject_cast gives null when it does not exist
    // yet, so the call then does nothing.
    if (auto *m = qobject_cast<frmMain *>(existingWindow(QStringLiteral("frmMain"))))
        m->setPanelText(2, line);
}

QString core::MainPayerLine()
{
    // Without a main window the payer line reads as an empty string.
    if (auto *m = qobject_cast<frmMain *>(existingWindow(QStringLiteral("frmMain"))))
        return m->panelText(2);
    return QString();
}

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(kAboutHeader);
    auto *outer = new QVBoxLayout(this);
    // makeTitle's surrounding frame is what goes into the layout, as in the login window.
    outer->addWidget(makeTitle(this, QStringLiteral("lblForm"), kAboutHeader)->parentWidget());

    auto *framAll = makeFrame(this, QStringLiteral("framAll"));
    auto *al = new QVBoxLayout(framAll);
    al->addWidget(makeLabel(framAll, QStringLiteral("imgLogo")));
    auto *authority = makeLabel(framAll, QStringLiteral("lblAuthority"), kPanelAuthority);
    authority->setAlignment(Qt::AlignCenter);
    al->addWidget(authority);
    al->addWidget(makeLabel(framAll, QStringLiteral("lblWeb"), kAboutWebLabel));
    auto *address = makeLabel(framAll, QStringLiteral("lblWebAddress"));
    address->setLayoutDirection(Qt::LeftToRight);
    al->addWidget(address);
    auto *phone = makeLabel(framAll, QStringLiteral("lblPhone"), kAboutPhoneLabel);
    phone->hide();
    al->addWidget(phone);
    auto *versionRow = new QHBoxLayout;
    versionRow->addWidget(makeLabel(framAll, QStringLiteral("lblVersion"), kAboutVersionLabel));
    LabelVersion = makeLabel(framAll, QStringLiteral("LabelVersion"));
    versionRow->addWidget(LabelVersion, 1);
    al->addLayout(versionRow);
    outer->addWidget(framAll);

    auto *cmdExit = makeButton(this, QStringLiteral("cmdExit"), kAboutExit, false);
    connect(cmdExit, &QPushButton::clicked, this, &frmAbout::cmdExit_Click);
    outer->addWidget(cmdExit, 0, Qt::AlignCenter);

    // Enter on the exit button and Esc anywhere close the window.
    installButtonKeys(this, [this] { cmdExit_Click(); });
}

void frmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // gVersion is set by the login window's Form_Load, so reading it at each showing keeps the
    // label current.
    LabelVersion->setText(gVersion); // Form_Load runs at every showing
}

void frmAbout::cmdExit_Click()
{
    // accept() hides the dialog with an accepted result, which ends a modal run.
    accept();
}
