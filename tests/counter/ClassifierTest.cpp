/*
 * Tests the classifier, which turns a file's name, its extension and the head of its content into
 * an index into languages(), and the command-line parser of the counter. extensionOf gives the
 * extension, and candidates lists the languages a name or extension may mean. byShebang reads the
 * interpreter from a "#!" line, and choose picks one candidate by content. A result of -1 means no
 * language. The helpers turn indexes into names so that the expected values and failure messages
 * read as language names.
 */
#include "counter/Classifier.h"
#include "counter/Options.h"
#include "counter/lang/Language.h"

#include <gtest/gtest.h>

using namespace qm::counter;

namespace {

// Any negative index becomes "(none)", so tables can expect no language by name. Other indexes go
// through at(), so an index past the table throws instead of reading out of bounds.
std::string nameOf(int index)
{
    return index < 0 ? "(none)" : languages().at(static_cast<std::size_t>(index)).name;
}

// Keeps the candidates' order, so comparing against a list also checks the order in which
// candidates come.
std::vector<std::string> names(const std::vector<int>& indexes)
{
    std::vector<std::string> out;
    for (int i : indexes)
        out.push_back(nameOf(i));
    return out;
}

} // namespace

TEST(Classifier, RecognisesNamesExtensionsAndShebangs)
{
    const Classifier c;
    // Only the part after the last dot counts, lower-cased: "a.tar.GZ" gives "gz". A name that
    // starts with its only dot, has no dot or ends in a dot gives an empty extension.
    EXPECT_EQ(Classifier::extensionOf("a.tar.GZ"), "gz");
    EXPECT_EQ(Classifier::extensionOf(".bashrc"), "");
    EXPECT_EQ(Classifier::extensionOf("Makefile"), "");
    EXPECT_EQ(Classifier::extensionOf("name."), "");

    // The caller passes the extension already lower-cased, so "main.C" with "c" is C alone.
    EXPECT_EQ(names(c.candidates("main.C", "c")), std::vector<std::string>{"C"});
    EXPECT_EQ(names(c.candidates("Makefile", "")), std::vector<std::string>{"Makefile"});
    // A whole name beats its extension: CMakeLists.txt is CMake alone, while notes.txt with the
    // same extension is Plain Text.
    EXPECT_EQ(names(c.candidates("CMakeLists.txt", "txt")), std::vector<std::string>{"CMake"});
    EXPECT_EQ(names(c.candidates("notes.txt", "txt")), std::vector<std::string>{"Plain Text"});
    // An unknown name or extension gives an empty list rather than an error.
    EXPECT_TRUE(c.candidates("README", "").empty());
    EXPECT_TRUE(c.candidates("image.png", "png").empty());

    // The interpreter is found through env, past a version suffix and arguments ("python3.11 -u"),
    // after a blank following "#!", past env's "-S" option and past an assignment such as FOO=1.
    EXPECT_EQ(nameOf(c.byShebang("#!/usr/bin/env python3\nprint(1)\n")), "Python");
    EXPECT_EQ(nameOf(c.byShebang("#!/usr/bin/python3.11 -u\n")), "Python");
    EXPECT_EQ(nameOf(c.byShebang("#!/bin/bash\n")), "Shell");
    EXPECT_EQ(nameOf(c.byShebang("#! /usr/bin/env -S perl -w\n")), "Perl");
    EXPECT_EQ(nameOf(c.byShebang("#!/usr/bin/env FOO=1 node\n")), "JavaScript");
    // env with no program, an unknown program and text without "#!" all give -1.
    EXPECT_EQ(c.byShebang("#!/usr/bin/env\n"), -1);
    EXPECT_EQ(c.byShebang("#!/usr/bin/unknown-thing\n"), -1);
    EXPECT_EQ(c.byShebang("echo hi\n"), -1);
}

TEST(Classifier, PicksAmongLanguagesSharingAnExtensionByContent)
{
    const Classifier c;
    // ".h" has three candidates in this order. choose looks for signs in the head: a namespace or
    // an inheriting class means C++, while @interface or #import means Objective-C. Plain C
    // otherwise.
    const auto& h = c.candidates("x.h", "h");
    EXPECT_EQ(names(h), (std::vector<std::string>{"C Header", "C++ Header", "Objective-C"}));
    EXPECT_EQ(nameOf(c.choose(h, "h", "#ifndef X\n#define X\nstruct s { int a; };\n#endif\n")), "C Header");
    EXPECT_EQ(nameOf(c.choose(h, "h", "#pragma once\nnamespace qm {\nclass Foo : public Bar {\n};\n}\n")),
              "C++ Header");
    EXPECT_EQ(nameOf(c.choose(h, "h", "#import <Foundation/Foundation.h>\n@interface A : NSObject\n@end\n")),
              "Objective-C");
    // "@endcode" in a documentation comment is not Objective-C.
    EXPECT_EQ(nameOf(c.choose(h, "h", "/**\n@code\nx();\n@endcode\n*/\nint x(void);\n")), "C Header");

    // ".m" is shared by MATLAB and Objective-C: a "%" comment with "function" against "#import"
    // with "@implementation".
    const auto& m = c.candidates("x.m", "m");
    EXPECT_EQ(nameOf(c.choose(m, "m", "% compute\nfunction y = f(x)\n")), "MATLAB");
    EXPECT_EQ(nameOf(c.choose(m, "m", "#import \"A.h\"\n@implementation A\n@end\n")), "Objective-C");

    // ".ts" is XML when the head opens with an XML declaration, TypeScript otherwise.
    const auto& ts = c.candidates("x.ts", "ts");
    EXPECT_EQ(nameOf(c.choose(ts, "ts", "<?xml version=\"1.0\"?>\n<TS version=\"2.1\">\n")), "XML");
    EXPECT_EQ(nameOf(c.choose(ts, "ts", "export const a: number = 1;\n")), "TypeScript");
}

// Extensions two languages share, and the content that tells them apart; the language a file
// with none of the signs is taken for.
TEST(Classifier, TellsSharedExtensionsApartByContent)
{
    const Classifier c;
    struct Case {
        const char* file;
        const char* head;
        const char* language;
    };
    // Each case gives a file name, its first lines and the language expected. "(none)" marks a
    // head that fits no candidate.
    const std::vector<Case> cases{
        {"init.pp", "class nginx {\n  package { 'nginx': ensure => installed }\n}\n", "Puppet"},
        {"site.pp", "node 'web1' {\n  include nginx\n}\n", "Puppet"},
        {"res.pp", "# a resource\nfile { '/etc/motd':\n  content => 'hi',\n}\n", "Puppet"},
        {"fn.pp", "function mymod::f(String $x) >> String {\n  $x\n}\n", "Puppet"},
        {"hello.pp", "program Hello;\nbegin\n  writeln('hi');\nend.\n", "Pascal"},
        {"u.pp", "{ a unit }\nunit Maths;\n\ninterface\n", "Pascal"},
        {"A.cls", "public with sharing class Account {\n}\n", "Apex"},
        {"T.cls", "@isTest\nprivate class T {\n}\n", "Apex"},
        {"C.cls", "VERSION 1.0 CLASS\nBEGIN\nEND\nAttribute VB_Name = \"C\"\n", "Classic Visual Basic"},
        {"D.cls", "Option Explicit\nPrivate x As Long\n", "Classic Visual Basic"},
        {"article.cls", "\\NeedsTeXFormat{LaTeX2e}\n\\ProvidesClass{article}\n", "TeX"},
        {"top.sls", "nginx:\n  pkg.installed: []\n", "SaltStack"},
        {"lib.sls", ";; a library\n(library (a b)\n  (export f))\n", "Scheme"},
        {"x.m", "x = 1;\ndisp(x)\n", "MATLAB"},
        {"y.m", "a = [1 2 3];\nb = a';\n", "MATLAB"},
        {"z.m", "#include <stdio.h>\nint main(void) { return 0; }\n", "Objective-C"},
        {"w.m", "// a category\nstatic int n;\n", "Objective-C"},
        {"fam.pro", "% family\nparent(tom, bob).\ngrand(X, Z) :- parent(X, Y), parent(Y, Z).\n", "Prolog"},
        {"app.pro", "QT += core gui\nTEMPLATE = app\nSOURCES += main.cpp\n", "QMake"},
        {"plot.pro", "; plots\npro plot_it, x\n  plot, x\nend\n", "IDL"},
        {"mod.pro", ":- module(m, [f/1]).\n", "Prolog"},
        {"a.v", "module main\n\nfn main() {\n}\n", "V"},
        {"b.v", "Require Import Arith.\nTheorem t : 1 = 1.\nProof. reflexivity. Qed.\n", "Coq"},
        {"c.v", "module counter(input clk);\nendmodule\n", "Verilog"},
        {"k.cl", "__kernel void add(__global float* a) {}\n", "OpenCL"},
        {"l.cl", ";;; a file\n(defun f (x) x)\n", "Lisp"},
        {"BUILD", "load(\"@rules_cc//cc:defs.bzl\", \"cc_library\")\n", "Starlark"},
        {"BUILD", "# rules\ncc_library(\n    name = \"a\",\n)\n", "Starlark"},
        {"Build", "perf-y += builtin-bench.o\nCFLAGS_x.o += -DX\n", "(none)"},
    };
    // The extension is derived with extensionOf, as for a real file, rather than written into each
    // case.
    for (const auto& t : cases) {
        const std::string extension = Classifier::extensionOf(t.file);
        // The file name labels a failure. Two cases share "BUILD", so the head text tells them
        // apart.
        EXPECT_EQ(nameOf(c.choose(c.candidates(t.file, extension), extension, t.head)), t.language) << t.file;
    }
}

// The names and extensions of the languages added to the table, each one language's.
TEST(Classifier, KnowsBuildFilesTemplatesAndTheirExtensions)
{
    const Classifier c;
    // Each name must give exactly one candidate. Names with several dots go by whole name or by
    // the last extension: "build.gradle.kts" is Kotlin, while "Makefile.PL" is Perl where
    // "Makefile.am" is Makefile.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"BUILD", "Starlark"},
        {"BUILD.bazel", "Starlark"},
        {"defs.bzl", "Starlark"},
        {"meson.build", "Meson"},
        {"meson_options.txt", "Meson"},
        {"PKGBUILD", "Shell"},
        {"Jenkinsfile", "Groovy"},
        {"Vagrantfile", "Ruby"},
        {"Gemfile", "Ruby"},
        {"Rakefile", "Ruby"},
        {"GNUmakefile", "Makefile"},
        {"Makefile.am", "Makefile"},
        {"Makefile.lib", "Makefile"},
        {"Makefile.PL", "Perl"},
        {"rules.mk", "Makefile"},
        {"Containerfile", "Dockerfile"},
        {"web.dockerfile", "Dockerfile"},
        {"build.gradle.kts", "Kotlin"},
        {"script.kts", "Kotlin"},
        {"x.fsx", "F#"},
        {"view.blade.php", "Blade"},
        {"index.php", "PHP"},
        {"report.Rmd", "R Markdown"},
        {"parser.mly", "Menhir"},
        {"lexer.mll", "OCaml"},
        {"main.tf", "Terraform"},
        {"prod.tfvars", "Terraform"},
        {"job.hcl", "HCL"},
        {"nb.ipynb", "Jupyter Notebook"},
        {"app.properties", "Properties"},
        {"a.f", "Fortran Legacy"},
        {"a.f90", "Fortran"},
        {"chip.sv", "SystemVerilog"},
        {"Main.vb", "Visual Basic"},
        {"m.bas", "Classic Visual Basic"},
        {"s.vbs", "VBScript"},
        {"pay.cbl", "COBOL"},
        {"spec.pks", "PL/SQL"},
        {"t.trigger", "Apex"},
        {"x.rkt", "Racket"},
        {"init.el", "Emacs Lisp"},
        {"a.scm", "Scheme"},
        {"sketch.ino", "Arduino"},
        {"view.cshtml", "Razor"},
        {"x.feature", "Gherkin"},
        {"boot.asm", "Assembly"},
        {"prog.dpr", "Pascal"},
    };
    for (const auto& [file, language] : cases)
        EXPECT_EQ(names(c.candidates(file, Classifier::extensionOf(file))), std::vector<std::string>{language}) << file;
}

TEST(Options, ParsesTheCommandLine)
{
    // The list is taken by value, so a braced list of strings can be passed straight in.
    auto parse = [](std::vector<std::string> args) { return parseCommandLine(args); };

    // No arguments means a count of "." in the tabular format.
    const auto defaults = parse({});
    EXPECT_EQ(defaults.action, CommandLine::Action::Count);
    EXPECT_EQ(defaults.options.paths, std::vector<std::string>{"."});
    EXPECT_EQ(defaults.options.format, OutputFormat::Tabular);

    // The application's full argument list.
    const auto app = parse({"--by-file", "--format", "json", "--sort", "code", "--exclude-ext", " .JS, ts ,,md",
                            "--min", "--no-min", "--gen", "--no-gen", "--no-duplicates", "/some/path"});
    // ASSERT stops the test here and prints the parser's error, since every later check reads
    // options that only a successful count fills in.
    ASSERT_EQ(app.action, CommandLine::Action::Count) << app.error;
    EXPECT_TRUE(app.options.byFile);
    EXPECT_EQ(app.options.format, OutputFormat::Json);
    EXPECT_EQ(app.options.sort, SortKey::Code);
    // The list is split at commas, and each item is trimmed, lower-cased and stripped of a leading
    // dot. Empty items are dropped: " .JS, ts ,,md" gives js, ts and md.
    EXPECT_EQ(app.options.excludedExtensions, (std::vector<std::string>{"js", "ts", "md"}));
    // A switch and its "--no-" partner together set both the marking and the skipping flag.
    EXPECT_TRUE(app.options.markMinified && app.options.skipMinified);
    EXPECT_TRUE(app.options.markGenerated && app.options.skipGenerated);
    EXPECT_TRUE(app.options.skipDuplicates);
    EXPECT_EQ(app.options.paths, std::vector<std::string>{"/some/path"});

    // "--no-min" alone implies marking; "--opt=value" works; "--" ends options.
    const auto implied = parse({"--no-gen", "--format=json", "--", "--odd-folder"});
    ASSERT_EQ(implied.action, CommandLine::Action::Count);
    EXPECT_TRUE(implied.options.markGenerated);
    EXPECT_EQ(implied.options.format, OutputFormat::Json);
    // After "--", an argument that looks like an option is taken as a path.
    EXPECT_EQ(implied.options.paths, std::vector<std::string>{"--odd-folder"});

    EXPECT_EQ(parse({"--help"}).action, CommandLine::Action::Help);
    EXPECT_EQ(parse({"--version"}).action, CommandLine::Action::Version);
    EXPECT_EQ(parse({"--languages"}).action, CommandLine::Action::Languages);
    // An unknown flag, a missing value, a value outside the choices, a value given to a switch and
    // a list option with no value must each end in Error with a non-empty message.
    for (const auto& bad : std::vector<std::vector<std::string>>{{"--bogus"},
                                                                 {"--format"},
                                                                 {"--format", "xml"},
                                                                 {"--sort", "size"},
                                                                 {"--by-file=yes"},
                                                                 {"--exclude-ext"}}) {
        const auto r = parse(bad);
        EXPECT_EQ(r.action, CommandLine::Action::Error) << bad[0];
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(Classifier, RecognisesWholeNamesNamePrefixesAndDoubleExtensions)
{
    const Classifier c;
    // Expected candidates, in order. "deps.d" has three and "site.conf" two, so choose must
    // decide. "notes.in" and "Dockerfile." have none: a trailing ".in" or dot alone does not carry
    // a name.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"FooConfig.cmake.in", {"CMake"}},
        {"Dockerfile.dev", {"Dockerfile"}},
        {"dockerfile.prod", {"Dockerfile"}},
        {"app.dockerfile", {"Dockerfile"}},
        {"Containerfile", {"Dockerfile"}},
        {"fix.patch", {"Diff"}},
        {"changes.diff", {"Diff"}},
        {"config.fish", {"Fish"}},
        {"login.csh", {"C Shell"}},
        {"x.tcsh", {"C Shell"}},
        {"plugin.vim", {"Vim Script"}},
        {".vimrc", {"Vim Script"}},
        {"page.html.erb", {"ERB"}},
        {"old.rhtml", {"ERB"}},
        {"deps.d", {"Shell", "Makefile", "D"}},
        {"site.conf", {"XML", "INI"}},
        {"notes.in", {}},
        {"Dockerfile.", {}},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(names(c.candidates(name, Classifier::extensionOf(name))), expected) << name;
}

TEST(Classifier, LooksAtEveryLineOfTheHeadWhateverTheLinesLengths)
{
    // A marker far into the head, after lines shorter and longer than a 64-byte block and
    // lines of blanks, or at the very end without a line end, decides as one on the first line.
    const Classifier c;
    std::string before;
    // Line lengths sit around 64 and 128 bytes, and there is an empty line, so a marker's position
    // falls on and beside those boundaries.
    for (const std::size_t length : {0u, 1u, 62u, 63u, 64u, 65u, 127u, 128u, 129u, 300u, 5u})
        before += "/" + std::string(length, '*') + "\n";
    // A line of blanks with a tab and a carriage return, then an indented line with no marker, so
    // the decision must come from what follows.
    before += std::string(100, ' ') + "\t\r\n" + std::string(70, ' ') + "int x;\n";
    // Words alone are not signs: "x namespace y" stays C, and colons from a ternary, a bit field
    // or a label do not count. The "std::" that follows them does. Odd runs of colons such as
    // "x:::std:" stay C, while ":: std::" is C++.
    const std::vector<std::pair<std::string, std::string>> cases{
        {before + "namespace tools {\n}\n", "C++ Header"},
        {before + "   template <class T> struct S;\n", "C++ Header"},
        {before + "@interface Widget\n@end\n", "Objective-C"},
        {before + std::string(200, ' ') + "#import <Foundation/Foundation.h>", "Objective-C"},
        {before + "int plain(void);\n", "C Header"},
        {before + "x namespace y\n", "C Header"},
        {"std::size_t n;\n", "C++ Header"},
        {before + "int a = b ? c : d, e:4;\nlabel: x = std::max(a, e);\n", "C++ Header"},
        {before + "s:std:x::y a::b; d::", "C Header"},
        {before + "x:::std:", "C Header"},
        {before + ":: std::", "C++ Header"},
    };
    // Only the tail after the shared prefix is printed on failure, keeping the message short.
    for (const auto& [head, expected] : cases)
        EXPECT_EQ(nameOf(c.choose(c.candidates("a.h", "h"), "h", head)), expected) << head.substr(before.size());
    // Comment lines of several lengths, some past 64 bytes, come before the part that decides.
    std::string comments;
    for (const std::size_t length : {10u, 63u, 64u, 65u, 200u})
        comments += "# " + std::string(length, 'c') + "\n";
    // An INI section after the comments still gives INI. A directive ending in ";" fits no
    // candidate and gives "(none)".
    EXPECT_EQ(nameOf(c.choose(c.candidates("a.conf", "conf"), "conf", comments + "[main]\nkey = 1\n")), "INI");
    EXPECT_EQ(nameOf(c.choose(c.candidates("a.conf", "conf"), "conf", comments + "worker_processes 4;\n")), "(none)");
}

// A ".d" or ".conf" file gets a language only when its content fits one of the candidates: "just
// some words" or "ServerName example.org" gives "(none)". A file with only INI comments counts as
// INI.
TEST(Classifier, CountsDAndConfFilesOnlyWhenTheContentFitsALanguage)
{
    const Classifier c;
    struct Case {
        std::string file;
        std::string head;
        std::string expected;
    };
    // The ".d" cases decide by D's module and import lines, make-style rules or assignments, or a
    // shell "#!" line.
    const std::vector<Case> cases{
        {"app.d", "module app.main;\nimport std.stdio;\nvoid main() {}\n", "D"},
        {"app.d", "// a tool\nimport std.stdio : writeln;\n", "D"},
        {"app.d", "@safe:\nint twice(int x) { return 2 * x; }\n", "D"},
        {"foo.d", "foo.o: foo.c include/bar.h \\\n  include/baz.h\n", "Makefile"},
        {"foo.d", "# generated\ncmd_foo := gcc -c foo.c\n", "Makefile"},
        {"run.d", "#!/bin/sh\necho hi\n", "Shell"},
        {"words.d", "just some words\n", "(none)"},
        {"a.conf", "[main]\nkey = 1\n", "INI"},
        {"a.conf", "# comment\n; another\nname=value\n", "INI"},
        {"a.conf", "<?xml version=\"1.0\"?>\n<config/>\n", "XML"},
        {"a.conf", "\n<configuration>\n</configuration>\n", "XML"},
        {"a.conf", "# only\n; comments\n", "INI"},
        {"a.conf", "\n", "(none)"},
        {"a.conf", "ServerName example.org\n", "(none)"},
        {"a.conf", "worker_processes 4;\n", "(none)"},
    };
    // The head labels a failure, since several cases share a file name.
    for (const auto& k : cases) {
        const std::string ext = Classifier::extensionOf(k.file);
        EXPECT_EQ(nameOf(c.choose(c.candidates(k.file, ext), ext, k.head)), k.expected) << k.head;
    }
}
