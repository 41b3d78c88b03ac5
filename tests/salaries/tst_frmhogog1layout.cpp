// What the user sees of the salary window at 1024 x 768 in the program's font:
// the window fits, every caption shows whole, and the grid's header holds each
// column title whole inside its column.
#include "CodingHelpers.h"
#include "CoreWindows.h"
#include "Db.h"
#include "EmployeeWindows.h"
#include "FormHelpers.h"
#include "PayerWindows.h"
#include "SalaryWindows.h"
#include "State.h"
#include "TestSupport.h"
#include "Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <memory>

using namespace core;

namespace {

// The payer set as gTFN is also the payer of both inserted rows, so the window finds them; the
// year is the one typed into the key stage later.
const QString kTfn = QStringLiteral("111111111111");
const QString kYear = QStringLiteral("1403");

// Texts that do not fit where they stand, described for the failure message.
QStringList clippedTexts(QWidget *w)
{
    // Collects one described entry per label, button or group box whose visible text needs more
    // room than it has, so an empty list means nothing is cut. Labels are measured inside their
    // content width with a 10000-pixel height, so wrapped text reports its full height.
    QStringList clipped;
    for (QLabel *l : w->findChildren<QLabel *>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        const QRect room = l->contentsRect();
        // Only word-wrapping labels are measured wrapped; any other label is measured as one line,
        // so a long line shows as excess width.
        const int flags = Qt::AlignRight | (l->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect need =
            l->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000), flags, l->text());
        if (need.width() > room.width() || need.height() > room.height())
            clipped << l->objectName() + " \"" + l->text() + "\" " + QString::number(room.width()) +
                           'x' + QString::number(room.height()) + " < " +
                           QString::number(need.width()) + 'x' + QString::number(need.height());
    }
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || b->text().isEmpty())
            continue;
        QString text = b->text();
        // '&' marks a mnemonic and is not drawn, so it is removed before measuring; buttons are
        // checked for width only.
        text.remove(QLatin1Char('&'));
        if (b->fontMetrics().horizontalAdvance(text) > b->width())
            clipped << b->objectName() + " \"" + text + '"';
    }
    // A group box title is compared with the whole box width.
    for (QGroupBox *g : w->findChildren<QGroupBox *>())
        if (g->isVisible() && g->fontMetrics().horizontalAdvance(g->title()) > g->width())
            clipped << g->objectName() + " \"" + g->title() + '"';
    return clipped;
}

} // namespace

// initTestCase builds one window for the whole run, and Qt Test runs the slots in declaration
// order. The stages reached in captionsWhole are therefore still in place when gridTitlesWhole
// measures the grid.
class tst_frmhogog1layout : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;
    // Held for the whole run; cleanupTestCase releases it before the seams and the environment.
    std::unique_ptr<ProgramFont> m_font;
    QDialog *m_w = nullptr;

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        m_font = std::make_unique<ProgramFont>();
        // gTFN is set before the rows are inserted and the window opens, so both use this payer.
        gTFN = kTfn;
        {
            // The connection is scoped so it closes before any window is registered or opened.
            platform::Connection c(gConnStr);
            // The longest exemption kind caption and a ten-digit tax in words.
            c.exec("INSERT INTO ZELtbKarkonan (TFN,MelliCode,Name,Family,ShakhsMoafCode) "
                   "VALUES (?,?,?,?,'1')",
                   {kTfn, QStringLiteral("0012345678"), QStringLiteral("محمدحسين"),
                    QStringLiteral("حسيني فراهاني")});
            // This salary row matches the year and month the key stage selects, with ten-digit
            // amounts as the widest values to display.
            c.exec("INSERT INTO ZELtbHogog (TFN,MelliCode,TaxYear,TaxMonth,NJariHogog,"
                   "NTotalDaramad,JariTax,FinalTax,MaskanStatus,OtomobilStatus) "
                   "VALUES (?,?,?,'01','9999999999','9999999999','9999999999','9999999999',"
                   "'2','3')",
                   {kTfn, QStringLiteral("0012345678"), kYear});
        }
        // The windows must be registered before windowInstance can build "frmHogog1".
        registerCoreWindows();
        payer::registerPayerWindows();
        employees::registerEmployeeWindows();
        salaries::registerSalaryWindows();
        m_w = windowInstance("frmHogog1");
        m_w->show();
        // Waiting for exposure lets the layout settle before any size is read.
        QVERIFY(QTest::qWaitForWindowExposed(m_w));
    }
    void cleanupTestCase()
    {
        resetWindows();
        m_font.reset();
        m_seams.reset();
        m_env.reset();
    }

    void fitsTheScreen()
    {
        // Both the least size the layout allows and the size actually shown must fit within 1024 x
        // 768.
        const QSize least = m_w->minimumSizeHint();
        QVERIFY2(least.width() <= 1024 && least.height() <= 768,
                 qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
        QVERIFY(m_w->width() <= 1024 && m_w->height() <= 768);
    }

    // Each stage as the user reaches it: nothing cut.
    void captionsWhole()
    {
        // The second call only builds the failure message.
        QVERIFY2(clippedTexts(m_w).isEmpty(), qPrintable(clippedTexts(m_w).join('\n')));

        child<QLineEdit>(m_w, "txtTaxYear")->setText(kYear);
        SetBoundValue(child<QComboBox>(m_w, "dcbTaxMonth"), QStringLiteral("01"));
        // The key stage: year, month, then OK, which fills the employee combo.
        child<QPushButton>(m_w, "cmdKeyOk")->click();
        auto *employee = child<QComboBox>(m_w, "dcbMelliCode");
        QVERIFY(!BoundValue(employee).isEmpty());
        QVERIFY2(employee->fontMetrics().horizontalAdvance(employee->currentText()) <
                     employee->width(),
                 qPrintable(employee->currentText()));

        child<QPushButton>(m_w, "cmdKeyOk1")->click();
        QVERIFY(waitUntilIdle()); // the amount stage laid out
        QVERIFY(child<QLineEdit>(m_w, "txtNJariHogog")->isEnabled());
        // These labels must hold text, because clippedTexts skips empty ones and would otherwise
        // pass without measuring them.
        QVERIFY(!child<QLabel>(m_w, "lbDVaziateMoafiat")->text().isEmpty());
        QVERIFY(!child<QLabel>(m_w, "lblFinalTax")->text().isEmpty());
        QVERIFY2(clippedTexts(m_w).isEmpty(), qPrintable(clippedTexts(m_w).join('\n')));
        // Every item is measured, not just the current one, since any item can be chosen.
        for (const char *status : {"dcbMaskanStatus", "dcbOtomobilStatus"}) {
            auto *c = child<QComboBox>(m_w, status);
            for (int i = 0; i < c->count(); ++i)
                QVERIFY2(c->fontMetrics().horizontalAdvance(c->itemText(i)) < c->width(),
                         qPrintable(c->itemText(i)));
        }
    }

    // Long amount titles wrap inside their columns; the header is tall enough
    // for the tallest, even in the bold type of the current column.
    void gridTitlesWhole()
    {
        auto *grid = child<QTableView>(m_w, "dbgLetter_Topic");
        QHeaderView *header = grid->horizontalHeader();
        // Measuring in bold covers the widest case, the current column's title.
        QFont bold = header->font();
        bold.setBold(true);
        const QFontMetrics fm(bold);
        // The header margin is taken off both sides of the width and both ends of the height.
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // With elision off and wrapping on, the wrapped bounding box below is what the header
        // actually draws.
        QCOMPARE(header->textElideMode(), Qt::ElideNone);
        QVERIFY(header->defaultAlignment() & Qt::TextWordWrap);
        QAbstractItemModel *model = grid->model();
        QCOMPARE(model->columnCount(), 37);
        for (int i = 0; i < model->columnCount(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const QString title = model->headerData(i, Qt::Horizontal).toString();
            // The 10000-pixel height lets boundingRect report the full wrapped height, which is
            // then compared with the header's own height.
            const QRect room(0, 0, header->sectionSize(i) - 2 * margin, 10000);
            const QRect need = fm.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, title);
            QVERIFY2(need.width() <= room.width() && need.height() <= header->height() - 2 * margin,
                     qPrintable(QString::number(i) + ' ' + title));
        }
    }
};

QTEST_MAIN(tst_frmhogog1layout)
#include "tst_frmhogog1layout.moc"
