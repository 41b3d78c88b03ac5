// A text a window shows in right-to-left lines: each left-to-right stretch in it
// is isolated, so it reads as written; Persian, digits among Persian words and
// what is isolated already stay as they are.
#include "BidiText.h"

#include <QTest>

namespace {

// LRI, FSI and PDI, the Unicode isolate controls from which the expected outputs are built.
const QChar kLri(0x2066);
const QChar kFsi(0x2068);
const QChar kPdi(0x2069);

// The expected form of a stretch isolated as left-to-right by isolateLtrRuns, isolateLtr or
// isolatePath.
QString ltr(const QString &value)
{
    return kLri + value + kPdi;
}

// The expected form from isolateValue and for values inside «»: FSI takes its direction from the
// value's first strong character.
QString own(const QString &value)
{
    return kFsi + value + kPdi;
}

// Whether every isolate in the text closes on its own line, in order, and no
// embedding, override or mark is left.
QString unbalanced(const QString &text)
{
    // Returns an empty string when the text balances, otherwise a description of the first fault.
    // depth counts open isolates: 0x2066 to 0x2068 (LRI, RLI, FSI) open one and PDI closes one.
    int depth = 0;
    // The loop runs one step past the end and treats that position as a line break. So in "a"
    // followed by LRI, the step at i = 2 sees depth 1 and reports an open isolate, just as at a
    // real line end.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const char16_t u = i < text.size() ? text.at(i).unicode() : u'\n';
        // CR, LF and the paragraph separator all end a line. In CR LF the check runs twice, and
        // depth is 0 both times when the line balanced.
        if (u == u'\n' || u == u'\r' || u == 0x2029) {
            if (depth != 0)
                return QStringLiteral("an isolate open at the line's end");
        } else if (u >= 0x2066 && u <= 0x2068) {
            ++depth;
        } else if (u == 0x2069 && --depth < 0) {
            return QStringLiteral("a close without its opener");
        } else if ((u >= 0x202A && u <= 0x202E) || u == 0x200E || u == 0x200F || u == 0x061C) {
            return QStringLiteral("a control left: U+%1").arg(int(u), 4, 16, QChar(u'0'));
        }
    }
    return QString();
}

} // namespace

class tst_biditext : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives an input and its exact output; the test also feeds the output back in and
    // compares the texts with the isolates removed.
    void isolateLtrRuns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString backup = QStringLiteral("/tmp/a/CopyDBVelmar-20240102-030405.mdb");
        // The asterisks and blanks around the path stay outside; only the path is wrapped.
        QTest::addRow("path alone between asterisks")
            << "********      " + backup + "     *******"
            << "********      " + ltr(backup) + "     *******";
        QTest::addRow("path inside a sentence")
            << QStringLiteral("پايگاه اطلاعاتي /tmp/a/DBVelmar.mdb باز نشد")
            << QStringLiteral("پايگاه اطلاعاتي ") + ltr("/tmp/a/DBVelmar.mdb") +
                   QStringLiteral(" باز نشد");
        QTest::addRow("path with a Persian folder")
            << QStringLiteral("فايل /tmp/داده/WH139011.TXT پيدا نشد")
            << QStringLiteral("فايل ") + ltr(QStringLiteral("/tmp/داده/WH139011.TXT")) +
                   QStringLiteral(" پيدا نشد");
        // A blank inside a path does not split the stretch: the whole path, trailing slash
        // included, is one isolate.
        QTest::addRow("path with a blank")
            << QStringLiteral("پوشه /tmp/My Files/ERSAL/ خالي است")
            << QStringLiteral("پوشه ") + ltr("/tmp/My Files/ERSAL/") + QStringLiteral(" خالي است");
        QTest::addRow("Windows path after a colon")
            << QStringLiteral("مسير : C:\\Velmar\\ERSAL")
            << QStringLiteral("مسير : ") + ltr("C:\\Velmar\\ERSAL");
        // The dots inside the file name are kept in the isolate, while the sentence's final full
        // stop stays outside.
        QTest::addRow("file name, then a full stop")
            << QStringLiteral("فايل WH139011.TXT.")
            << QStringLiteral("فايل ") + ltr("WH139011.TXT") + QStringLiteral(".");
        // Latin words joined by blanks, signs and a negative number form one stretch that runs to
        // the line's end.
        QTest::addRow("Latin words with a number and signs between")
            << QStringLiteral("نام تابع : error number = -2147217904 Error : x")
            << QStringLiteral("نام تابع : ") + ltr("error number = -2147217904 Error : x");
        QTest::addRow("Latin value with a sign")
            << QStringLiteral("کد AB-12 ثبت شد")
            << QStringLiteral("کد ") + ltr("AB-12") + QStringLiteral(" ثبت شد");
        // The brackets and the colon after them stay outside the isolate.
        QTest::addRow("value in brackets, colon after")
            << QStringLiteral("شماره (AB-12) :")
            << QStringLiteral("شماره (") + ltr("AB-12") + QStringLiteral(") :");
        // Inside «» the value is wrapped with FSI rather than LRI.
        QTest::addRow("Latin value in «»")
            << QStringLiteral("فيلد شماره : 3 = «AB-12/3» از رکورد")
            << QStringLiteral("فيلد شماره : 3 = «") + own("AB-12/3") + QStringLiteral("» از رکورد");
        // Even a value with no strong letter, such as -1500, gets an FSI isolate inside «».
        QTest::addRow("negative amount in «»")
            << QStringLiteral("= «-1500» از")
            << QStringLiteral("= «") + own("-1500") + QStringLiteral("» از");
        // Each line is handled on its own, and the CR LF pairs pass through unchanged.
        QTest::addRow("CR LF kept, each line on its own")
            << QStringLiteral("سطر اول\r\n/tmp/a.mdb\r\nسطر سوم")
            << QStringLiteral("سطر اول\r\n") + ltr("/tmp/a.mdb") + QStringLiteral("\r\nسطر سوم");

        // Nothing in these moves in a right-to-left line.
        for (const QString &same :
             {QStringLiteral("نمايش پيغام (دقت صفحه نمايش بايد بر روي  768 * 1024 باشد)"),
              QStringLiteral("(تاريخ و زمان شروع عمليات کنترل : 1403/01/02 - 20:11:12)"),
              QStringLiteral("فايلهاي مذکور را بر روي CD رايت و 2 عدد"),
              QStringLiteral("مقدار TFN جديد و WH139011 و (TFN)"),
              QStringLiteral("نام «علي» و «0000000001»"),
              QStringLiteral("پايگاه اطلاعاتي ") + ltr("/tmp/a.mdb") + QStringLiteral(" باز نشد"),
              QStringLiteral("------"), QString()})
            QTest::addRow("unchanged: %s", qPrintable(same.left(24))) << same << same;
    }
    void isolateLtrRuns()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(platform::isolateLtrRuns(text), shown);
        // Shown twice, the same: what is isolated stays as it is.
        QCOMPARE(platform::isolateLtrRuns(shown), shown);
        // Removing the isolates from the input and from the output gives the same text, so
        // isolateLtrRuns adds only isolate controls.
        QCOMPARE(platform::withoutIsolates(shown), platform::withoutIsolates(text));
    }

    // A value read from a hostile file with direction controls of its own: those
    // that close nothing, open what is never closed on their line, or embed and
    // override, are dropped before its stretches are isolated. Every line of the
    // result balances, and the path in it is isolated.
    void isolateLtrRunsOfHostileText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // The embedding, override, pop-embedding and mark controls; none of them may survive into
        // the result.
        const QChar lre(0x202A), rlo(0x202E), pdf(0x202C), rlm(0x200F), alm(0x061C);
        QTest::addRow("close without an opener before a path")
            << QStringLiteral("خطا ") + kPdi + QStringLiteral("C:/a b.mdb رخ داد")
            << QStringLiteral("خطا ") + ltr("C:/a b.mdb") + QStringLiteral(" رخ داد");
        QTest::addRow("close without an opener after a path")
            << QStringLiteral("خطا C:/a b.mdb") + kPdi + QStringLiteral(" رخ داد")
            << QStringLiteral("خطا ") + ltr("C:/a b.mdb") + QStringLiteral(" رخ داد");
        QTest::addRow("lone LRI") << QStringLiteral("فايل ") + kLri +
                                         QStringLiteral("/tmp/a.mdb باز نشد")
                                  << QStringLiteral("فايل ") + ltr("/tmp/a.mdb") +
                                         QStringLiteral(" باز نشد");
        QTest::addRow("lone FSI at the line's end")
            << QStringLiteral("فايل /tmp/a.mdb باز نشد") + kFsi
            << QStringLiteral("فايل ") + ltr("/tmp/a.mdb") + QStringLiteral(" باز نشد");
        // An LRI whose PDI sits on the next line is unmatched on both lines, so both controls are
        // dropped and the path is isolated afresh.
        QTest::addRow("opener closed on the next line only")
            << QStringLiteral("فايل ") + kLri + QStringLiteral("/tmp/a.mdb\nباز ") + kPdi +
                   QStringLiteral("نشد")
            << QStringLiteral("فايل ") + ltr("/tmp/a.mdb") + QStringLiteral("\nباز نشد");
        // Balanced nested isolates stay exactly as they are.
        QTest::addRow("nested, both closed")
            << QStringLiteral("مسير ") + ltr("/tmp/" + own("x") + "/a.mdb") + QStringLiteral(" است")
            << QStringLiteral("مسير ") + ltr("/tmp/" + own("x") + "/a.mdb") +
                   QStringLiteral(" است");
        // Only the unclosed outer LRI is dropped; the inner FSI pair stays, and the whole path is
        // wrapped again.
        QTest::addRow("nested, the outer not closed")
            << QStringLiteral("مسير ") + kLri + QStringLiteral("/tmp/") + own("x") +
                   QStringLiteral("/a.mdb است")
            << QStringLiteral("مسير ") + ltr("/tmp/" + own("x") + "/a.mdb") +
                   QStringLiteral(" است");
        QTest::addRow("nested, one close too many")
            << QStringLiteral("مسير ") + ltr("/tmp/" + own("x") + "/a.mdb") + kPdi +
                   QStringLiteral(" است")
            << QStringLiteral("مسير ") + ltr("/tmp/" + own("x") + "/a.mdb") +
                   QStringLiteral(" است");
        // Both the RLO and its PDF are dropped before AB-12 is isolated.
        QTest::addRow("RLO in a file value")
            << QStringLiteral("کد ") + rlo + QStringLiteral("AB-12") + pdf +
                   QStringLiteral(" ثبت شد")
            << QStringLiteral("کد ") + ltr("AB-12") + QStringLiteral(" ثبت شد");
        QTest::addRow("RLO never popped, over a path")
            << QStringLiteral("فايل ") + rlo + QStringLiteral("/tmp/a.mdb باز نشد")
            << QStringLiteral("فايل ") + ltr("/tmp/a.mdb") + QStringLiteral(" باز نشد");
        QTest::addRow("LRE inside an isolate")
            << QStringLiteral("فايل ") + ltr(lre + QStringLiteral("/tmp/a.mdb")) +
                   QStringLiteral(" باز نشد")
            << QStringLiteral("فايل ") + ltr("/tmp/a.mdb") + QStringLiteral(" باز نشد");
        // Once the RLM and ALM inside the value are dropped, AB-12 becomes one stretch.
        QTest::addRow("marks inside a value")
            << QStringLiteral("کد AB") + rlm + QStringLiteral("-") + alm +
                   QStringLiteral("12 ثبت شد")
            << QStringLiteral("کد ") + ltr("AB-12") + QStringLiteral(" ثبت شد");
    }
    void isolateLtrRunsOfHostileText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const QString isolated = platform::isolateLtrRuns(text);
        // Balance is checked before the exact comparison, so a failure names the fault rather than
        // just showing a different string.
        QCOMPARE(unbalanced(isolated), QString());
        QCOMPARE(isolated, shown);
    }

    // The isolating helpers take values from outside too: what they give
    // balances on every line, whatever the value holds.
    void isolatedValuesBalance_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("asLtr");
        QTest::addColumn<QString>("asOwn");
        QTest::addRow("plain") << QStringLiteral("C:/a b.mdb") << ltr("C:/a b.mdb")
                               << own("C:/a b.mdb");
        QTest::addRow("close without an opener")
            << QStringLiteral("12") + kPdi + QStringLiteral("-3") << ltr("12-3") << own("12-3");
        QTest::addRow("lone LRI") << kLri + QStringLiteral("AB") << ltr("AB") << own("AB");
        QTest::addRow("nested, both closed")
            << QStringLiteral("a") + own("b") + QStringLiteral("c")
            << ltr(QStringLiteral("a") + own("b") + QStringLiteral("c"))
            << own(QStringLiteral("a") + own("b") + QStringLiteral("c"));
        QTest::addRow("RLO in a file value")
            << QChar(0x202E) + QStringLiteral("1402") << ltr("1402") << own("1402");
        // An RLM is a strong right-to-left character, so if it were kept it would set the
        // direction an FSI takes; it is dropped first.
        QTest::addRow("RLM first, which an FSI would follow")
            << QChar(0x200F) + QStringLiteral("C:/a") << ltr("C:/a") << own("C:/a");
        // Each line gets its own isolate, so a newline never sits inside an open isolate.
        QTest::addRow("two lines")
            << QStringLiteral("/tmp/a\nb") << ltr("/tmp/a") + QStringLiteral("\n") + ltr("b")
            << own("/tmp/a") + QStringLiteral("\n") + own("b");
        // A value made only of stray controls becomes empty, and an empty value gets no isolate
        // pair at all.
        QTest::addRow("controls alone") << QString(kPdi) << QString() << QString();
        QTest::addRow("empty") << QString() << QString() << QString();
    }
    void isolatedValuesBalance()
    {
        QFETCH(QString, value);
        QFETCH(QString, asLtr);
        QFETCH(QString, asOwn);
        // For every row, isolatePath must give the same result as isolateLtr.
        QCOMPARE(platform::isolateLtr(value), asLtr);
        QCOMPARE(platform::isolateValue(value), asOwn);
        QCOMPARE(platform::isolatePath(value), asLtr);
        // withoutStrayBidiControls is checked here too: whatever the value holds, its result must
        // balance on every line.
        for (const QString &shown :
             {platform::isolateLtr(value), platform::isolateValue(value),
              platform::isolatePath(value), platform::withoutStrayBidiControls(value)})
            QCOMPARE(unbalanced(shown), QString());
    }
};

// Runs without a GUI application object.
QTEST_GUILESS_MAIN(tst_biditext)
#include "tst_biditext.moc"
