// The development package of the chart library, as scripts/package.sh makes
// it of a release build: what it holds and depends on, and the chart guide's
// program built against it and the application's package unpacked together
// into a scratch root, once with its CMake package and once with its
// pkg-config file.

#include "tests/install/InstallTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm::install {
namespace {

// Each test gets a fixture of its own: SetUp finds both package files first, and scratch is a
// temporary folder that goes with the fixture, so the root and builds of one test never meet
// another's.
class DevPackage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // builtPackage gives "" unless exactly one file matches, and "quillmarrow_*.deb" cannot
        // match the development package, whose name goes on with "-dev" before the underscore.
        deb = builtPackage(QStringLiteral("quillmarrow-dev"));
        runtime = builtPackage(QStringLiteral("quillmarrow"));
        // A failed assertion in SetUp skips the test's body, so no test goes on with an empty
        // path; the message names the pattern that found nothing.
        ASSERT_FALSE(deb.isEmpty()) << "no quillmarrow-dev_*.deb in " QM_PACKAGE_BUILD_DIR;
        ASSERT_FALSE(runtime.isEmpty()) << "no quillmarrow_*.deb in " QM_PACKAGE_BUILD_DIR;
    }

    // Both packages unpacked into one scratch root, as installing them puts their files.
    QString installBoth()
    {
        const QString root = scratch.filePath(QStringLiteral("root"));
        // dpkg-deb -x only copies the files out, running no maintainer script and writing no dpkg
        // database, so the root is a plain tree; the application's package goes in first and the
        // development package second, into the same folder.
        for (const QString& package : {runtime, deb}) {
            const CommandResult unpacking = runCommand(QStringLiteral("dpkg-deb"),
                                                       {QStringLiteral("-x"), package, root});
            // EXPECT rather than ASSERT, which gtest allows only in functions returning void; the
            // root comes back even after a failed unpacking, and the configure or pkg-config step
            // that follows then fails on the missing files.
            EXPECT_TRUE(unpacking.succeeded()) << unpacking.report();
        }
        return root;
    }

    QString deb;
    QString runtime;
    QTemporaryDir scratch;
};

TEST_F(DevPackage, DependsOnTheApplicationsVersionAndOnQt)
{
    EXPECT_EQ(controlField(deb, QStringLiteral("Package")), QStringLiteral("quillmarrow-dev"));
    EXPECT_EQ(controlField(deb, QStringLiteral("Version")), QStringLiteral(QM_VERSION));
    EXPECT_EQ(controlField(deb, QStringLiteral("Section")), QStringLiteral("libdevel"));
    // Depends entries are joined by ", "; SkipEmptyParts turns a missing field into an empty list,
    // so each check below fails and prints it.
    const QStringList depends =
        controlField(deb, QStringLiteral("Depends")).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    // The exact pin "(= version)" keeps the headers and archives together with the application of
    // the same build.
    EXPECT_TRUE(depends.contains(QStringLiteral("quillmarrow (= " QM_VERSION ")")))
        << depends.join(" | ").toStdString();
    EXPECT_TRUE(depends.contains(QStringLiteral("qt6-base-dev"))) << depends.join(" | ").toStdString();
    EXPECT_TRUE(depends.contains(QStringLiteral("nlohmann-json3-dev"))) << depends.join(" | ").toStdString();

    // apt installs the two together.
    const CommandResult apt =
        runCommand(QStringLiteral("apt-get"),
                   {QStringLiteral("install"), QStringLiteral("--simulate"), QStringLiteral("--no-install-recommends"),
                    QFileInfo(runtime).absoluteFilePath(), QFileInfo(deb).absoluteFilePath()},
                   QProcessEnvironment::systemEnvironment(), 120);
    // --simulate resolves dependencies and prints an "Inst" line for each package it would
    // install, installing nothing; the absolute paths make apt-get read the arguments as local
    // .deb files rather than names in its archives.
    EXPECT_TRUE(apt.succeeded()) << apt.report();
    EXPECT_TRUE(apt.output.contains("Inst quillmarrow-dev")) << apt.report();
}

TEST_F(DevPackage, HoldsEveryHeaderTheArchivesAndThePackageFiles)
{
    const QMap<QString, QString> modes = packageModes(deb);
    // packageModes turns a failed dpkg-deb into an empty map, so this stops the test before every
    // lookup below fails one by one.
    ASSERT_FALSE(modes.isEmpty());
    // Every header of the chart library and of the kit it draws with that a
    // program includes, as in the tree (InstalledHeaders checks the rest).
    QStringList headers;
    for (const char* folder : {"kit/base", "kit/ui", "charts/core", "charts/pie", "charts/axes", "charts/line",
                               "charts/bar", "charts/overlays"}) {
        const QDir source(QStringLiteral(QM_SOURCE_DIR "/") + QString::fromLatin1(folder));
        // Only the *.h files standing directly in each folder, not in its subfolders, each
        // expected at the same relative path under usr/include/quillmarrow.
        for (const QString& name : source.entryList({QStringLiteral("*.h")}, QDir::Files))
            headers << QStringLiteral("./usr/include/quillmarrow/%1/%2").arg(QString::fromLatin1(folder), name);
    }
    EXPECT_GT(headers.size(), 100); // the walk found the tree, not an empty folder
    // value() gives an empty string for an absent path, so a missing header fails here with its
    // name.
    for (const QString& header : headers)
        EXPECT_EQ(modes.value(header), QStringLiteral("-rw-r--r-- root/root")) << header.toStdString();
    // QM_PACKAGE_LIBDIR is a string literal joined to its neighbours at compile time, so the
    // library folder follows the build's setting.
    const QString lib = QStringLiteral("./usr/" QM_PACKAGE_LIBDIR "/");
    QStringList files{lib + QStringLiteral("cmake/Quillmarrow/QuillmarrowConfig.cmake"),
                      lib + QStringLiteral("cmake/Quillmarrow/QuillmarrowConfigVersion.cmake"),
                      lib + QStringLiteral("cmake/Quillmarrow/QuillmarrowTargets.cmake"),
                      lib + QStringLiteral("pkgconfig/quillmarrow.pc"),
                      QStringLiteral("./usr/share/doc/quillmarrow-dev/copyright"),
                      QStringLiteral("./usr/share/doc/quillmarrow-dev/changelog.gz")};
    // One static archive per part, named from its folder with '/' turned to '_': "charts/pie"
    // gives libquillmarrow_charts_pie.a.
    for (const char* part : {"kit_base", "kit_ui", "charts_core", "charts_pie", "charts_axes", "charts_line",
                             "charts_bar", "charts_overlays"})
        files << lib + QStringLiteral("libquillmarrow_%1.a").arg(QString::fromLatin1(part));
    for (const QString& file : files)
        EXPECT_EQ(modes.value(file), QStringLiteral("-rw-r--r-- root/root")) << file.toStdString();
    // Nothing of the application's.
    for (auto it = modes.cbegin(); it != modes.cend(); ++it) {
        // Each path of the package is checked, so a stray file fails with its own name.
        EXPECT_FALSE(it.key().startsWith(QStringLiteral("./usr/bin/"))) << it.key().toStdString();
        EXPECT_FALSE(it.key().startsWith(QStringLiteral("./usr/libexec/"))) << it.key().toStdString();
        EXPECT_FALSE(it.key().contains(QStringLiteral("/include/quillmarrow/core/"))) << it.key().toStdString();
        EXPECT_FALSE(it.key().contains(QStringLiteral("/include/quillmarrow/app/"))) << it.key().toStdString();
        // Nor the view layer's painting into images, which is no part of what programs use.
        EXPECT_FALSE(it.key().contains(QStringLiteral("/include/quillmarrow/kit/ui/raster"))) << it.key().toStdString();
    }
}

TEST_F(DevPackage, TheChartGuidesProgramBuildsAgainstItWithFindPackage)
{
    const QString source = scratch.filePath(QStringLiteral("myapp"));
    ASSERT_TRUE(writeGuideProgram(source));
    const QString root = installBoth();
    const QString build = scratch.filePath(QStringLiteral("myapp-build"));
    // CMAKE_PREFIX_PATH at root/usr lets find_package look in root/usr/<libdir>/cmake/Quillmarrow;
    // 600 seconds is twice runCommand's default.
    const CommandResult configured = runCommand(QStringLiteral(QM_CMAKE_COMMAND),
                                                {QStringLiteral("-S"), source, QStringLiteral("-B"), build,
                                                 QStringLiteral("-G"), QStringLiteral(QM_CMAKE_GENERATOR),
                                                 QStringLiteral("-DCMAKE_PREFIX_PATH=") + root + QStringLiteral("/usr"),
                                                 QStringLiteral("-DCMAKE_CXX_COMPILER=" QM_CXX_COMPILER),
                                                 QStringLiteral("-DCMAKE_BUILD_TYPE=Release")},
                                                QProcessEnvironment::systemEnvironment(), 600);
    ASSERT_TRUE(configured.succeeded()) << configured.report();
    // Found in the scratch root, not elsewhere on the machine.
    QFile cache(build + QStringLiteral("/CMakeCache.txt"));
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
    // find_package records the folder it found the config in as Quillmarrow_DIR in the cache; a
    // copy installed elsewhere on the machine would show another path here.
    EXPECT_TRUE(cache.readAll().contains(
        ("Quillmarrow_DIR:PATH=" + root + QStringLiteral("/usr/" QM_PACKAGE_LIBDIR "/cmake/Quillmarrow")).toUtf8()));
    const CommandResult built = runCommand(QStringLiteral(QM_CMAKE_COMMAND), {QStringLiteral("--build"), build},
                                           QProcessEnvironment::systemEnvironment(), 600);
    ASSERT_TRUE(built.succeeded()) << built.report();
    EXPECT_TRUE(QFileInfo(build + QStringLiteral("/myapp")).isExecutable());
}

TEST_F(DevPackage, TheChartGuidesProgramBuildsAgainstItWithPkgConfig)
{
    const QString source = scratch.filePath(QStringLiteral("myapp"));
    ASSERT_TRUE(writeGuideProgram(source));
    const QString root = installBoth();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // PKG_CONFIG_PATH is searched before pkg-config's own folders, so the scratch .pc is found
    // even where another quillmarrow.pc is installed.
    environment.insert(QStringLiteral("PKG_CONFIG_PATH"),
                       root + QStringLiteral("/usr/" QM_PACKAGE_LIBDIR "/pkgconfig"));
    const CommandResult flags =
        runCommand(QStringLiteral("pkg-config"),
                   {QStringLiteral("--cflags"), QStringLiteral("--libs"), QStringLiteral("quillmarrow")}, environment);
    ASSERT_TRUE(flags.succeeded()) << flags.report();
    // The file finds the library beside itself, wherever the root is.
    EXPECT_TRUE(flags.output.contains(("-I" + root + QLatin1Char('/')).toUtf8())) << flags.report();
    // Both prefixes must start with the root: a .pc naming a fixed /usr could still build on a
    // machine with the package installed, but fails here.
    EXPECT_TRUE(flags.output.contains(("-L" + root + QLatin1Char('/')).toUtf8())) << flags.report();

    const QString program = scratch.filePath(QStringLiteral("myapp-pc"));
    QStringList arguments{QStringLiteral("-std=c++20"), source + QStringLiteral("/main.cpp"), QStringLiteral("-o"),
                          program};
    // pkg-config prints every flag on one line; splitting on runs of whitespace makes each its own
    // argument, and putting them after the source keeps the libraries after the code that uses
    // them, as the linker's order needs.
    arguments << QString::fromUtf8(flags.output).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const CommandResult built = runCommand(QStringLiteral(QM_CXX_COMPILER), arguments,
                                           QProcessEnvironment::systemEnvironment(), 600);
    ASSERT_TRUE(built.succeeded()) << built.report();
    EXPECT_TRUE(QFileInfo(program).isExecutable());
}

} // namespace
} // namespace qm::install
