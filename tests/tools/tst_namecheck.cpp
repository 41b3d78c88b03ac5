/*
 * Tests the velmar_namecheck tool by running it as a separate process. runCheck starts it on a
 * root folder and returns its exit code and error output. fixtures runs it on two prepared folders
 * and looks for given lines in the report. rules writes one pair of headers per data row into a
 * fresh temporary folder and checks whether exactly the named clash is reported. missingHeader
 * checks that a header path that does not exist ends the tool with code 2. In these tests, exit
 * code 0 goes with no clash, 1 with reported clashes and 2 with a missing header.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// exitCode stays -1 unless the tool exited normally.
struct Run
{
    int exitCode = -1;
    QString errors;
};

// The root is passed both after --root and as the folder to scan; the rules test expects reported
// paths to be relative to it.
Run runCheck(const QString &root)
{
    QProcess p;
    p.start(QStringLiteral(VELMAR_NAMECHECK), {QStringLiteral("--root"), root, root});
    // A tool that hangs past 30 seconds stops the whole test run, not just the current row.
    if (!p.waitForFinished(30000))
        qFatal("velmar_namecheck did not finish");
    // A crash gives -1, which can never match the expected 0 or 1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError())};
}

void writeHeader(const QString &path, const QString &body)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#pragma once\n\n#include <QString>\n\n" + body.toUtf8() + "\n");
}

} // namespace

class tst_namecheck : public QObject
{
    Q_OBJECT

private slots:
    // Two library folders shaped like the old core and payer texts.
    void fixtures_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("expected");
        // Each expected string only has to appear somewhere in the error output. For kCaptionExit
        // only the first line of its entry is checked, and the summary counts all 3 names.
        QTest::addRow("same texts at global scope")
            << "clash" << 1
            << QStringList{"'kCaptionDelete' is defined in 2 headers, in the global namespace:\n"
                           "  core/CoreTexts.h:8: inline variable kCaptionDelete\n"
                           "  payer/PayerTexts.h:7: inline variable kCaptionDelete\n",
                           "'kLblFamily' is defined in 2 headers, in the global namespace:\n"
                           "  core/CoreTexts.h:7: inline variable kLblFamily\n"
                           "  payer/PayerTexts.h:6: inline variable kLblFamily\n",
                           "'kCaptionExit' is defined in 2 headers",
                           "3 name(s) defined in more than one header"};
        // A clean folder must give exit 0 and no error output at all.
        QTest::addRow("each library's texts in its namespace")
            << "namespaced" << 0 << QStringList{};
    }
    void fixtures()
    {
        QFETCH(QString, folder);
        QFETCH(int, exitCode);
        QFETCH(QStringList, expected);
        const Run r = runCheck(QStringLiteral(VELMAR_NAMECHECK_FIXTURES "/") + folder);
        QCOMPARE(r.exitCode, exitCode);
        // On a miss, the failure message prints the whole error output.
        for (const QString &e : expected)
            QVERIFY2(r.errors.contains(e), qPrintable(r.errors));
        if (expected.isEmpty())
            QCOMPARE(r.errors, QString());
    }

    // Two headers in two folders; "clash" is the name reported, empty for none.
    void rules_data()
    {
        // The rows above the "Reported" group must produce no report; each row below it must
        // report the name in the clash column.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("clash");

        // Not definitions at one namespace scope
        QTest::addRow("comments") << "// inline const int kX = 1;\n/* inline int kY = 2; } */"
                                  << "inline const int kX = 2;\ninline int kY = 3;"
                                  << "";
        // The brace and the escaped quote inside the string must not change the scope, so the kB
        // written inside the literal is not a definition.
        QTest::addRow("string literal")
            << "inline const char *kA = \"namespace x { inline int kB = 1; } \\\" }\";"
            << "inline int kB = 2;"
            << "";
        // In a raw string with the x delimiter, the braces and semicolon are text and must be
        // ignored.
        QTest::addRow("raw string") << "inline const char *kA = R\"x(}; inline int kB = 1; {)x\";"
                                    << "inline int kB = 2;"
                                    << "";
        // Members and enumerators inside a class body are at class scope, not namespace scope, so
        // they never clash.
        QTest::addRow("class members")
            << "struct A\n{\n    int kX = 1;\n    void f() {}\n    enum { kE };\n};"
            << "struct B\n{\n    int kX = 2;\n    void f() {}\n    enum { kE };\n};"
            << "";
        QTest::addRow("function bodies") << "inline int f()\n{\n    int kX = 1;\n    return kX;\n}"
                                         << "inline int g() { const int kX = 2; return kX; }"
                                         << "";
        // Declarations without bodies, even in both headers, are not definitions.
        QTest::addRow("prototypes") << "void f(int x = 0);\nQString g();\nvoid h(const QString &);"
                                    << "void f(int x = 0);\nQString g();\nvoid h(const QString &);"
                                    << "";
        QTest::addRow("function parameter") << "void setHook(std::function<int(QDialog *)> hook);"
                                            << "void setHook(std::function<int(QDialog *)> hook);"
                                            << "";
        QTest::addRow("extern declarations") << "extern QString gTFN;"
                                             << "extern QString gTFN;"
                                             << "";
        QTest::addRow("forward declarations") << "class A;\nstruct B;\nenum class E : int;"
                                              << "class A;\nstruct B;\nenum class E : int;"
                                              << "";
        // The same name in two different namespaces is not a clash.
        QTest::addRow("two namespaces") << "namespace core {\ninline int kX = 1;\n}"
                                        << "namespace payer {\ninline int kX = 2;\n}"
                                        << "";
        // An unnamed namespace belongs to its own header, so equal names inside two of them do not
        // clash.
        QTest::addRow("unnamed namespaces") << "namespace {\nconst int kX = 1;\n}"
                                            << "namespace {\nconst int kX = 2;\n}"
                                            << "";
        // Two overloads of f in one header are not a clash across headers.
        QTest::addRow("overloads in one header")
            << "inline int f(int) { return 1; }\ninline int f(double) { return 2; }"
            << "inline int g() { return 3; }"
            << "";
        QTest::addRow("scoped enumerators") << "enum class A { None };"
                                            << "enum class B { None };"
                                            << "";

        // Reported
        QTest::addRow("inline texts")
            << "inline const QString kCaptionDelete = QStringLiteral(\"a\");"
            << "inline const QString kCaptionDelete = QStringLiteral(\"b\");"
            << "kCaptionDelete";
        QTest::addRow("constexpr") << "constexpr int kWidth = 4;"
                                   << "inline constexpr int kWidth = 5;"
                                   << "kWidth";
        // Nested namespaces and the core::dates form must be treated as the same scope.
        QTest::addRow("namespace spelled two ways")
            << "namespace core {\nnamespace dates {\ninline int kX = 1;\n}\n}"
            << "namespace core::dates {\ninline int kX = 2;\n}"
            << "kX";
        QTest::addRow("inline functions") << "inline int f()\n{\n    return 1;\n}"
                                          << "inline int f() { return 2; }"
                                          << "f";
        // Using class or typename, and different line breaks, does not change the name being
        // defined.
        QTest::addRow("function templates")
            << "template <class T> T f(T t) { return t; }"
            << "template <typename T>\nT f(T t)\n{\n    return t;\n}"
            << "f";
        QTest::addRow("classes") << "class Panel : public QObject\n{\n    int a;\n};"
                                 << "struct Panel\n{\n};"
                                 << "Panel";
        QTest::addRow("enums") << "enum class Mode { A };"
                               << "enum Mode { B };"
                               << "Mode";
        // Unscoped enumerators land in the enclosing scope, so vbOK clashes. vbNo appears in only
        // one header and is not reported.
        QTest::addRow("unscoped enumerators") << "enum A { vbOK = 1 };"
                                              << "enum B { vbNo, vbOK };"
                                              << "vbOK";
        QTest::addRow("type aliases") << "using Rows = QList<int>;"
                                      << "typedef QList<QString> Rows;"
                                      << "Rows";
        QTest::addRow("direct initialisation") << "const QColor kKey(0xFF, 0xFF, 0xC0);"
                                               << "const QColor kKey = QColor(1, 2, 3);"
                                               << "kKey";
        QTest::addRow("brace initialisation") << "inline const QStringList kList{\"a\", \"b\"};"
                                              << "inline const QStringList kList = {\"c\"};"
                                              << "kList";
        // Each declarator counts as a definition. Only kB is in both headers; kA is in one.
        QTest::addRow("several declarators") << "inline constexpr int kA = 1, kB = 2;"
                                             << "inline constexpr int kB = 3;"
                                             << "kB";
        // Neither the brace in the #define nor the one in the comment may change the depth; if
        // either were counted, kX would appear nested.
        QTest::addRow("after a preprocessor line and braces in a comment")
            << "#define OPEN {\n// }\ninline int kX = 1;"
            << "inline int kX = 2;"
            << "kX";
        // The lambda's braces must not hide kF, which clashes with a plain int of the same name.
        QTest::addRow("lambda") << "inline const auto kF = [](int x) { return x; };"
                                << "inline int kF = 1;"
                                << "kF";
        // The class's closing brace returns to namespace scope, so the kX after it is a
        // definition.
        QTest::addRow("after a class with a body")
            << "struct A\n{\n    void f() {}\n};\ninline int kX = 1;"
            << "inline int kX = 2;"
            << "kX";
    }
    void rules()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, clash);
        // A fresh folder for each row, so headers from earlier rows cannot add clashes.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeHeader(dir.filePath("one/First.h"), first);
        writeHeader(dir.filePath("two/Second.h"), second);
        const Run r = runCheck(dir.path());
        if (clash.isEmpty()) {
            QCOMPARE(r.errors, QString());
            QCOMPARE(r.exitCode, 0);
            return;
        }
        // A clash must name both headers relative to the root, and the summary must count exactly
        // one name.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.errors.contains("'" + clash + "' is defined in 2 headers"),
                 qPrintable(r.errors));
        QVERIFY2(r.errors.contains("  one/First.h:"), qPrintable(r.errors));
        QVERIFY2(r.errors.contains("  two/Second.h:"), qPrintable(r.errors));
        QVERIFY2(r.errors.contains("1 name(s) defined in more than one header"),
                 qPrintable(r.errors));
    }

    // A header named on the command line that does not exist stops the check.
    void missingHeader()
    {
        // No --root is given here; only the missing header's path is passed, and the error output
        // must name it.
        QProcess p;
        p.start(QStringLiteral(VELMAR_NAMECHECK), {QStringLiteral("/nonexistent/Texts.h")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(p.readAllStandardError().contains("/nonexistent/Texts.h"));
    }
};

// The tool's tests need no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(tst_namecheck)
#include "tst_namecheck.moc"
