// Qt's own dialogs speak Persian once the program has started: the file and
// folder choosers, the print dialog and the preview's tools.
#include "EmployeeWindows.h"
#include "MaintenanceWindows.h"
#include "PayerWindows.h"
#include "ReportPreview.h"
#include "SalaryWindows.h"
#include "Startup.h"
#include "SubmissionWindows.h"
#include "SummaryWindows.h"
#include "TestSupport.h"
#include "Windows.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// Returns true as soon as any character falls in the Unicode Arabic block U+0600 to U+06FF, which
// Persian letters share; empty text or text in Latin letters gives false, so an untranslated Qt
// string fails every check below.
bool isPersian(const QString &text)
{
    static const QRegularExpression arabicLetter(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    return text.contains(arabicLetter);
}

// Looks for qtbase_fa.qm in the directory Qt reports as its translations path; initTestCase skips
// the whole test case when the file is absent.
bool translationInstalled()
{
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                             QStringLiteral("/qtbase_fa.qm"));
}

// A desktop theme that puts icons on dialog buttons.
class ButtonIconsStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    // Answers 1 for SH_DialogButtonBox_ButtonsHaveIcons whatever the base style says, so every
    // dialog button box built under this style carries icons beside its captions; every other hint
    // goes to the wrapped style.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// Each slot runs after the program's own start-up has put its translators in place, so the Persian
// texts checked here come through the program's start-up path.
class tst_qttranslations : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;

private slots:
    // A QSKIP in initTestCase skips every test function of the class, so none of the later slots
    // runs without the translation file.
    void initTestCase()
    {
        if (!translationInstalled())
            QSKIP("qtbase_fa.qm is not installed (Debian package qt6-translations-l10n)");
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        // The program's start-up, as its entry runs it; the login window is
        // turned away by the modal seam.
        payer::registerPayerWindows();
        employees::registerEmployeeWindows();
        salaries::registerSalaryWindows();
        summary::registerSummaryWindows();
        submission::registerSubmissionWindows();
        maintenance::registerMaintenanceWindows();
        // The checks after this rely on start-up having installed the Persian translators; nothing
        // else in this file loads qtbase_fa.qm.
        core::runVelmar(*qApp);
        // The login window must be the one and only modal the seam turned away; any other modal
        // during start-up fails the whole case.
        QCOMPARE(m_seams->modals, QStringList{QStringLiteral("frmEnterance_Door")});
    }
    // Releases in the reverse order of creation: windows first, then the seams, then the
    // environment they were set up in.
    void cleanupTestCase()
    {
        core::resetWindows();
        m_seams.reset();
        m_env.reset();
    }

    // Each row pairs the context and source text that Qt's own classes pass to translate, matched
    // exactly, including the "%1", line breaks and "&" mnemonic; one changed character makes
    // translate return the English source and the row fails.
    void qtTextsInPersian_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addRow("folder chooser") << "QFileDialog"
                                        << "Directory:";
        QTest::addRow("file chooser") << "QFileDialog"
                                      << "Look in:";
        QTest::addRow("folder not found")
            << "QFileDialog"
            << "%1\nDirectory not found.\nPlease verify the correct directory name was given.";
        QTest::addRow("dialog buttons") << "QPlatformTheme"
                                        << "Cancel";
        QTest::addRow("print dialog") << "QPrintDialog"
                                      << "&Print";
        QTest::addRow("preview tool") << "QPrintPreviewDialog"
                                      << "Next page";
    }
    void qtTextsInPersian()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        // With no matching entry translate hands back the source unchanged, which isPersian
        // rejects; the shown text is printed on failure.
        const QString shown = QCoreApplication::translate(qPrintable(context), qPrintable(source));
        QVERIFY2(isPersian(shown), qPrintable(shown));
    }

    // The folder chooser the user sees, in Qt's own widgets.
    void folderChooserInPersian()
    {
        // DontUseNativeDialog must be set before the widgets are looked up; the label named
        // lookInLabel exists only in Qt's own chooser.
        QFileDialog dialog(nullptr, QString(), m_env->folder());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::Directory);
        auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        QVERIFY(lookIn);
        QVERIFY2(isPersian(lookIn->text()), qPrintable(lookIn->text()));
    }

    // The buttons of the choosers show their Persian captions whole, no ink of
    // the caption on or past the button's border, also where the desktop's
    // theme gives dialog buttons icons (as an X desktop without its own theme
    // does).
    void chooserButtonsWhole_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addRow("file chooser") << int(QFileDialog::ExistingFile);
        QTest::addRow("folder chooser") << int(QFileDialog::Directory);
    }
    void chooserButtonsWhole()
    {
        QFETCH(int, mode);
        const QString styleName = QStringLiteral("Fusion");
        // QApplication takes ownership of the new style; setProgramStyle is called again so the
        // program's own styling sits on top of the icon style.
        QApplication::setStyle(new ButtonIconsStyle(styleName));
        core::setProgramStyle();
        // The guard puts Fusion and the program style back even when a QVERIFY below returns
        // early, so later tests never inherit button icons.
        const auto restore = qScopeGuard([&] {
            QApplication::setStyle(styleName);
            core::setProgramStyle();
        });
        QFileDialog dialog(nullptr, QString(), m_env->folder());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::FileMode(mode));
        // The dialog must be shown and exposed before grabbing, so each button is drawn at its
        // final laid-out size.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *box = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(box);
        const QList<QAbstractButton *> buttons = box->buttons();
        QVERIFY(!buttons.isEmpty());
        for (QAbstractButton *button : buttons) {
            // Disabled buttons are skipped; their greyed caption may not reach the darkness
            // threshold used below.
            if (!button->isEnabled())
                continue;
            const QImage image = button->grab().toImage();
            // left starts past the last column and right at -1, so a button with no pixel darker
            // than gray 90 keeps right at -1 and fails the next check.
            int left = image.width(), right = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 90) {
                        left = qMin(left, x);
                        right = qMax(right, x);
                    }
            const QString what = button->text() + QStringLiteral(" ink %1..%2 of %3")
                                                      .arg(left)
                                                      .arg(right)
                                                      .arg(image.width());
            QVERIFY2(right >= 0, qPrintable(what));
            // Ink must begin at column 4 or later and end at least 5 columns before the right end;
            // for an 80 pixel button ink from 4 to 75 passes, 3 or 76 fails.
            QVERIFY2(left > 3 && right < image.width() - 4, qPrintable(what));
        }
    }

    // The report viewer still finds Qt's tools, and a zoom chosen from its box
    // takes effect.
    void previewToolsWork()
    {
        platform::ReportLayout layout;
        layout.pageSize = QSizeF(11906, 16838);
        layout.pageCount = 1;
        platform::ReportPreview preview(layout);
        platform::CustomizeReportToolbar(&preview);
        // Each id must still name a tool after the toolbar is customized; the failing id is
        // printed.
        for (int id : {2, 11, 12, 15, 16, 8, 9})
            QVERIFY2(preview.toolById(id), qPrintable(QString::number(id)));
        // The caption is compared exactly, so the spaces around the word are part of what is
        // checked.
        QCOMPARE(preview.toolById(2)->text(), QStringLiteral(" چاپ "));

        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        auto *view = preview.findChild<QPrintPreviewWidget *>();
        QComboBox *zoom = nullptr;
        // The last combo box found in the toolbar is taken as the zoom box.
        for (QComboBox *box : preview.toolBar()->findChildren<QComboBox *>())
            zoom = box;
        QVERIFY(view && zoom);
        const int item = zoom->findText(QStringLiteral("200%"));
        QVERIFY2(item >= 0, qPrintable(zoom->itemText(0)));
        zoom->setCurrentIndex(item);
        // setCurrentIndex alone does not emit textActivated, which Qt sends only for a user's
        // choice, so the test emits it by hand as a user's pick would.
        emit zoom->textActivated(zoom->itemText(item));
        // The zoom may apply after the event loop runs, so QTRY_COMPARE retries until the factor
        // reaches 2.0 or the timeout ends.
        QTRY_COMPARE(view->zoomFactor(), 2.0);
    }
};

QTEST_MAIN(tst_qttranslations)
#include "tst_qttranslations.moc"
