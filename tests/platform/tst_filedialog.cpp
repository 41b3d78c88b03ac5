// The program's file and folder choosers in the right-to-left program: the
// dialog right to left and in Persian, its path box, "look in" list and file
// list left to right, so a path reads as written ("/tmp/…/ERSAL/139001", never
// "tmp/…/ERSAL/139001/").
#include "FileDialog.h"
#include "QtTranslations.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

bool isPersian(const QString &text)
{
    static const QRegularExpression arabicLetter(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    return text.contains(arabicLetter);
}

// The lean of the dark ink in columns [from, to) of `area`: how far it moves
// right for each row down. A slash leans left going down (below -0.2); the
// stems of "1" and "t" stand upright.
double lean(const QImage &image, const QRect &area, int from, int to)
{
    double sw = 0, sx = 0, sy = 0, sxy = 0, syy = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = from; x < to; ++x) {
            const QColor c = image.pixelColor(x, y);
            const int grey = qGray(c.rgb());
            if (grey >= 150 || c.hsvSaturation() > 60)
                continue;
            const double w = (150 - grey) / 150.0;
            sw += w;
            sx += w * x;
            sy += w * y;
            sxy += w * x * y;
            syy += w * y * y;
        }
    if (sw == 0)
        return 0;
    const double mx = sx / sw, my = sy / sw;
    return (sxy / sw - mx * my) / (syy / sw - my * my);
}

// Why a path drawn in `area` of the widget does not read as written: its
// leading slash must be its leftmost glyph, and its last glyph (a digit) the
// rightmost.
QString pathNotAsWritten(QWidget *widget, const QRect &area)
{
    const QImage image = widget->grab().toImage();
    int left = -1, right = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (qGray(c.rgb()) < 150 && c.hsvSaturation() <= 60) {
                left = left < 0 ? x : left;
                right = x;
            }
        }
    const QString name = widget->objectName();
    if (left < 0)
        return name + QStringLiteral(": no text drawn");
    const int slash = widget->fontMetrics().horizontalAdvance(u'/');
    const double first = lean(image, area, left, left + slash);
    const double last = lean(image, area, right + 1 - slash, right + 1);
    if (first < -0.2 && last > -0.1)
        return QString();
    image.save(QDir::temp().filePath(name + QStringLiteral(".png")));
    return QStringLiteral("%1 draws the path with a slash at the right (lean %2 left, %3 right)")
        .arg(name)
        .arg(first, 0, 'f', 2)
        .arg(last, 0, 'f', 2);
}

} // namespace

class tst_filedialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    bool m_persian = false;

    QString folder() const { return m_dir.path() + QStringLiteral("/ERSAL/139001"); }

private slots:
    void initTestCase()
    {
        // As the program starts.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        m_persian = platform::installQtTranslations();
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(folder()));
        QFile file(folder() + QStringLiteral("/WH139001.TXT"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    void pathsReadAsWritten_data()
    {
        QTest::addColumn<int>("chooser");
        QTest::addRow("folder chooser") << 0;
        QTest::addRow("file chooser") << 1;
        QTest::addRow("save chooser") << 2;
    }
    void pathsReadAsWritten()
    {
        QFETCH(int, chooser);
        const QString path =
            folder() + (chooser == 0 ? QString() : QStringLiteral("/WH139001.TXT"));
        QStringList faults;
        bool seen = false;
        // The real dialog, as the program opens it; looked at while it waits for the user.
        std::function<void()> look = [&] {
            QFileDialog *dialog = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible())
                    dialog = d;
            if (!dialog) { // not shown yet
                QTimer::singleShot(10, this, look);
                return;
            }
            seen = true;
            const auto fault = [&](bool ok, const QString &what) {
                if (!ok)
                    faults << what;
            };
            if (!QTest::qWaitForWindowExposed(dialog))
                faults << QStringLiteral("the chooser was not shown");
            fault(dialog->layoutDirection() == Qt::RightToLeft, QStringLiteral("dialog not RTL"));
            if (m_persian) {
                auto *lookInLabel = dialog->findChild<QLabel *>(QStringLiteral("lookInLabel"));
                fault(lookInLabel && isPersian(lookInLabel->text()),
                      QStringLiteral("\"look in\" not in Persian"));
            }
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            auto *lookIn = dialog->findChild<QComboBox *>(QStringLiteral("lookInCombo"));
            auto *list = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
            auto *tree = dialog->findChild<QAbstractItemView *>(QStringLiteral("treeView"));
            if (!edit || !lookIn || !list || !tree) {
                faults << QStringLiteral("a widget of Qt's chooser is missing");
                dialog->reject();
                return;
            }
            fault(lookIn->layoutDirection() == Qt::LeftToRight, QStringLiteral("look in RTL"));
            fault(lookIn->view()->layoutDirection() == Qt::LeftToRight,
                  QStringLiteral("look in's list RTL"));
            fault(list->layoutDirection() == Qt::LeftToRight, QStringLiteral("list RTL"));
            fault(tree->layoutDirection() == Qt::LeftToRight, QStringLiteral("details RTL"));
            fault(edit->layoutDirection() == Qt::LeftToRight, QStringLiteral("path box RTL"));
            // The paths as drawn: in the "look in" box the folder shown, in the
            // file name box a path the user types.
            QStyleOptionComboBox option;
            option.initFrom(lookIn);
            QRect field = lookIn->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, lookIn);
            // The text's part: the field without the folder's icon at its start.
            const Qt::LayoutDirection direction = lookIn->layoutDirection();
            field = QStyle::visualRect(direction, lookIn->rect(), field)
                        .adjusted(lookIn->iconSize().width() + 4, 0, 0, 0);
            field = QStyle::visualRect(direction, lookIn->rect(), field);
            faults << pathNotAsWritten(lookIn, field);
            edit->clearFocus();
            {
                // As typed, without the chooser's completion taking over the box.
                const QSignalBlocker quiet(edit);
                edit->setText(folder());
            }
            edit->setCursorPosition(0);
            faults << pathNotAsWritten(edit, edit->rect().adjusted(4, 4, -4, -4));
            faults.removeAll(QString());
            dialog->reject();
        };
        QTimer::singleShot(0, this, look);
        QString chosen;
        if (chooser == 0)
            chosen = platform::ChooseFolder(nullptr, path);
        else if (chooser == 1)
            chosen = platform::ChooseOpenFile(nullptr, folder());
        else
            chosen = platform::ChooseSaveFile(nullptr, path);
        QVERIFY(seen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QCOMPARE(chosen, QString()); // Cancel
    }

    // The test hooks still answer in place of the dialogs.
    void hooksAnswer()
    {
        platform::setFolderChoiceHook([](const QString &start) { return start + "/x"; });
        platform::setFileChoiceHook([](const QString &start) { return start + "/y"; });
        platform::setSaveChoiceHook([](const QString &suggested) { return suggested + ".z"; });
        QCOMPARE(platform::ChooseFolder(nullptr, QStringLiteral("/a")), QStringLiteral("/a/x"));
        QCOMPARE(platform::ChooseOpenFile(nullptr, QStringLiteral("/a")), QStringLiteral("/a/y"));
        QCOMPARE(platform::ChooseSaveFile(nullptr, QStringLiteral("/a")), QStringLiteral("/a.z"));
        platform::setFolderChoiceHook({});
        platform::setFileChoiceHook({});
        platform::setSaveChoiceHook({});
    }
};

QTEST_MAIN(tst_filedialog)
#include "tst_filedialog.moc"
