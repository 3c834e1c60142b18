// The headers the chart library installs: those a program includes, every
// one standing in a part's folder, and of the layers' insides only what they
// include themselves (no raster painting, no other engine header). Each
// compiles alone, in a translation unit of its own that includes nothing
// else, without a single warning under -Wall -Wextra -Wpedantic, its folder
// given as a plain -I as pkg-config gives it (not as a system folder, whose
// warnings the compiler would keep quiet).

#include "tests/install/InstallTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm::install {
namespace {

// The folders of the library's parts.
const QStringList partFolders{QStringLiteral("kit/base"),    QStringLiteral("kit/ui"),
                              QStringLiteral("charts/core"), QStringLiteral("charts/pie"),
                              QStringLiteral("charts/axes"), QStringLiteral("charts/line"),
                              QStringLiteral("charts/bar"),  QStringLiteral("charts/overlays")};

// The project's headers a header includes ("kit/ui/engine/reconcile/Node.h").
QStringList includedBy(const QString& file)
{
    QFile header(file);
    if (!header.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression include(QStringLiteral("^#include \"((?:kit|charts)/[^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QStringList included;
    for (auto it = include.globalMatch(QString::fromUtf8(header.readAll())); it.hasNext();)
        included << it.next().captured(1);
    return included;
}

class InstalledHeaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        const CommandResult installed =
            runCommand(QStringLiteral(QM_CMAKE_COMMAND),
                       {QStringLiteral("--install"), QStringLiteral(QM_BUNDLE_DIR), QStringLiteral("--prefix"),
                        prefix(), QStringLiteral("--component"), QStringLiteral("Development")});
        ASSERT_TRUE(installed.succeeded()) << installed.report();
        const QDir include(prefix() + QStringLiteral("/include/quillmarrow"));
        for (QDirIterator it(include.path(), {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            headers << include.relativeFilePath(it.next());
        headers.sort();
    }

    QString prefix() const { return scratch.filePath(QStringLiteral("prefix")); }
    QString installed(const QString& header) const
    {
        return prefix() + QStringLiteral("/include/quillmarrow/") + header;
    }

    QTemporaryDir scratch;
    QStringList headers; // "kit/ui/View.h"
};

TEST_F(InstalledHeaders, AreThePartsHeadersAndWhatTheyIncludeAlone)
{
    // Every header standing in a part's folder of the tree.
    QSet<QString> expected;
    for (const QString& folder : partFolders)
        for (const QString& name :
             QDir(QStringLiteral(QM_SOURCE_DIR "/") + folder).entryList({QStringLiteral("*.h")}, QDir::Files))
            expected.insert(folder + QLatin1Char('/') + name);
    ASSERT_GT(expected.size(), 100); // the walk found the tree, not an empty folder
    const QSet<QString> got(headers.cbegin(), headers.cend());
    for (const QString& header : expected)
        EXPECT_TRUE(got.contains(header)) << header.toStdString() << " is not installed";

    // Anything else is an internal header that an installed one includes,
    // and every header an installed one includes is installed.
    QSet<QString> included;
    for (const QString& header : headers)
        for (const QString& name : includedBy(installed(header))) {
            included.insert(name);
            EXPECT_TRUE(got.contains(name))
                << header.toStdString() << " includes " << name.toStdString() << ", which is not installed";
        }
    int internal = 0;
    for (const QString& header : headers) {
        EXPECT_FALSE(header.startsWith(QStringLiteral("kit/ui/raster/"))) << header.toStdString();
        if (expected.contains(header))
            continue;
        ++internal;
        EXPECT_TRUE(included.contains(header)) << header.toStdString() << " is installed but no header includes it";
    }
    // Of the engine's few dozen headers, only those the views' header needs.
    EXPECT_LT(internal, 5);
    EXPECT_LT(headers.size(), expected.size() + 5);
}

TEST_F(InstalledHeaders, EachCompilesAloneWithoutAWarning)
{
    // One source file per header, "kit/ui/View.h" in kit_ui_View.cpp, all
    // compiled against the installed CMake package, side by side, only as far
    // as their meaning (no code is generated: most of the time goes to Qt's
    // headers, which every one of them reads again).
    const QString project = scratch.filePath(QStringLiteral("headers"));
    ASSERT_TRUE(QDir().mkpath(project));
    ASSERT_GT(headers.size(), 100);
    for (const QString& header : headers) {
        QString name = header;
        name.replace(QLatin1Char('/'), QLatin1Char('_')).chop(2);
        QFile source(project + QLatin1Char('/') + name + QStringLiteral(".cpp"));
        ASSERT_TRUE(source.open(QIODevice::WriteOnly));
        source.write("#include \"" + header.toUtf8() + "\"\n");
    }
    QFile lists(project + QStringLiteral("/CMakeLists.txt"));
    ASSERT_TRUE(lists.open(QIODevice::WriteOnly));
    lists.write("cmake_minimum_required(VERSION 3.25)\n"
                "project(headers LANGUAGES CXX)\n"
                "find_package(Quillmarrow REQUIRED COMPONENTS charts)\n"
                "file(GLOB sources ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)\n"
                "add_library(headers OBJECT ${sources})\n"
                "target_link_libraries(headers PRIVATE Quillmarrow::charts)\n"
                // -I, as pkg-config gives the folders, rather than -isystem.
                "set_target_properties(headers PROPERTIES NO_SYSTEM_FROM_IMPORTED ON)\n"
                "target_compile_options(headers PRIVATE -fsyntax-only -Wall -Wextra -Wpedantic -Werror)\n");
    lists.close();
    const QString build = scratch.filePath(QStringLiteral("build"));
    const CommandResult configured =
        runCommand(QStringLiteral(QM_CMAKE_COMMAND),
                   {QStringLiteral("-S"), project, QStringLiteral("-B"), build, QStringLiteral("-G"),
                    QStringLiteral(QM_CMAKE_GENERATOR), QStringLiteral("-DCMAKE_PREFIX_PATH=") + prefix(),
                    QStringLiteral("-DCMAKE_CXX_COMPILER=" QM_CXX_COMPILER)});
    ASSERT_TRUE(configured.succeeded()) << configured.report();
    // Going on past failures, so that the report names every header that fails.
    QStringList arguments{QStringLiteral("--build"), build, QStringLiteral("--"), QStringLiteral("-k")};
    if (QStringLiteral(QM_CMAKE_GENERATOR) == QStringLiteral("Ninja"))
        arguments << QStringLiteral("0");
    const CommandResult built = runCommand(QStringLiteral(QM_CMAKE_COMMAND), arguments,
                                           QProcessEnvironment::systemEnvironment(), 1200);
    EXPECT_TRUE(built.succeeded()) << built.report();
    EXPECT_FALSE(built.output.contains("warning:")) << built.report();
}

} // namespace
} // namespace qm::install
