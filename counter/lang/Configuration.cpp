// Configuration, build descriptions, schemas and data languages.

#include "counter/lang/Families.h"

namespace qm::counter {

namespace {

// HashiCorp's configuration language: "#", "//" and "/* */" comments, strings with "${ }"
// holes, and here-documents.
Language hcl(std::string name, Strings extensions)
{
    // Terraform and HCL share this definition and differ only in name and extensions, both taken
    // by value and moved into the Language. Both languages get the same three comment marks, a
    // single double-quoted string kind, here-documents read as HereDocuments::Ruby and "${" as the
    // interpolation opener. Every field not named here keeps Language's default, so neither entry
    // has nested comments or raw strings.
    return {
        .name = std::move(name),
        .extensions = std::move(extensions),
        .lineComments = {"#", "//"},
        .blockComments = cBlock,
        .strings = {quoted("\"")},
        .complexity = {"for", "if", "&&", "||", "?"},
        .hereDocuments = HereDocuments::Ruby,
        .interpolation = "${",
    };
}

} // namespace

// Returns the configuration and data languages as a list built on each call. hcl is the only
// helper used, so every entry after the first two spells out its own fields, and a field left out
// keeps Language's default.
std::vector<Language> configFamily()
{
    // Properties ("#" and "!"), Gherkin, RPM Spec, Gettext and Cabal give their comment marks only
    // as firstTextComments, with no lineComments. Robot Framework and BitBake add
    // wordStartComments to "#" line comments, and SaltStack alone sets blockScalars and
    // nodeStartQuotes. Properties, Robot Framework, RPM Spec, Xcode Config and Cabal list no
    // strings at all. In each string list a longer opener comes ahead of a shorter one it begins
    // with, as Jsonnet's "@\"" before "\"" and Turtle's "\"\"\"" before "\"".
    return {
        hcl("Terraform", {"tf", "tfvars"}),
        hcl("HCL", {"hcl", "nomad"}),
        {
            .name = "Nix",
            .extensions = {"nix"},
            .lineComments = hash,
            .blockComments = cBlock,
            .strings = {raw("''"), quotedLines("\"")},
            .complexity = {"if", "&&", "||"},
            .interpolation = "${",
        },
        // ".pp" is also Pascal's: the content decides (Classifier).
        {
            .name = "Puppet",
            .extensions = {"pp"},
            .lineComments = hash,
            .blockComments = cBlock,
            .strings = {quotedLines("\""), quotedLines("'")},
            .complexity = {"if", "elsif", "unless", "case", "and", "or"},
        },
        // YAML with Jinja's comments; ".sls" is also a Scheme library's (Classifier).
        {
            .name = "SaltStack",
            .extensions = {"sls"},
            .lineComments = hash,
            .blockComments = {{"{#", "#}"}},
            .strings = {quotedLines("\""), verbatim("'", "'")},
            .blockScalars = true,
            .nodeStartQuotes = true,
        },
        {
            .name = "Properties",
            .extensions = {"properties"},
            .firstTextComments = {"#", "!"},
        },
        {
            .name = "Jsonnet",
            .extensions = {"jsonnet", "libsonnet"},
            .lineComments = {"//", "#"},
            .blockComments = cBlock,
            .strings = {raw("|||"), verbatim("@\""), verbatim("@'", "'"), quotedLines("\""), quotedLines("'")},
            .complexity = {"if", "for", "&&", "||"},
        },
        {
            .name = "CUE",
            .extensions = {"cue"},
            .lineComments = slashes,
            .strings = {tripleQuoted("\"\"\""), tripleQuoted("'''"), quoted("\""), quoted("'")},
            .complexity = {"if", "for", "&&", "||"},
        },
        {
            .name = "KDL",
            .extensions = {"kdl"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .nestedComments = true,
            .strings = {quotedLines("\"")},
            .rawStrings = RawStrings::Rust,
        },
        {
            .name = "JSON5",
            .extensions = {"json5"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = scriptStrings,
        },
        {
            .name = "JSONC",
            .extensions = {"jsonc"},
            .fileNames = {"tsconfig.json", "jsconfig.json", ".eslintrc.json", "devcontainer.json"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = {quoted("\"")},
        },
        {
            .name = "HJSON",
            .extensions = {"hjson"},
            .lineComments = {"#", "//"},
            .blockComments = cBlock,
            .strings = {raw("'''"), quoted("\""), quoted("'")},
        },
        {
            .name = "GraphQL",
            .extensions = {"graphql", "gql", "graphqls"},
            .lineComments = hash,
            .strings = {tripleQuoted("\"\"\""), quoted("\"")},
        },
        {
            .name = "Thrift",
            .extensions = {"thrift"},
            .lineComments = {"//", "#"},
            .blockComments = cBlock,
            .strings = scriptStrings,
        },
        {
            .name = "Cap'n Proto",
            .extensions = {"capnp"},
            .lineComments = hash,
            .strings = {quoted("\"")},
        },
        {
            .name = "Avro IDL",
            .extensions = {"avdl"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = {quoted("\"")},
        },
        {
            .name = "Bicep",
            .extensions = {"bicep"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = {raw("'''"), quoted("'")},
            .complexity = {"if", "for", "&&", "||", "?"},
        },
        {
            .name = "Robot Framework",
            .extensions = {"robot"},
            .lineComments = hash,
            .wordStartComments = true,
        },
        {
            .name = "Gherkin",
            .extensions = {"feature"},
            .firstTextComments = hash,
            .strings = {raw("\"\"\""), raw("```")},
        },
        {
            .name = "RPM Spec",
            .extensions = {"spec"},
            .firstTextComments = hash,
        },
        {
            .name = "BitBake",
            .extensions = {"bb", "bbappend", "bbclass"},
            .lineComments = hash,
            .strings = {quotedLines("\""), quotedLines("'")},
            .wordStartComments = true,
        },
        {
            .name = "Gettext",
            .extensions = {"po", "pot"},
            .firstTextComments = hash,
            .strings = {quoted("\"")},
        },
        {
            .name = "RON",
            .extensions = {"ron"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .nestedComments = true,
            .strings = {quotedLines("\""), character()},
            .rawStrings = RawStrings::Rust,
        },
        {
            .name = "Turtle",
            .extensions = {"ttl", "trig", "nt", "nq"},
            .lineComments = hash,
            .strings = {tripleQuoted("\"\"\""), tripleQuoted("'''"), quoted("\""), quoted("'")},
        },
        {
            .name = "SPARQL",
            .extensions = {"rq", "sparql"},
            .lineComments = hash,
            .strings = {tripleQuoted("\"\"\""), tripleQuoted("'''"), quoted("\""), quoted("'")},
        },
        {
            .name = "XQuery",
            .extensions = {"xq", "xquery", "xqm", "xql", "xqy"},
            .blockComments = {{"(:", ":)"}},
            .nestedComments = true,
            .strings = {verbatim("\"", "\""), verbatim("'", "'")},
        },
        {
            .name = "Cypher",
            .extensions = {"cypher", "cyp"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = scriptStrings,
        },
        {
            .name = "EdgeQL",
            .extensions = {"edgeql", "esdl"},
            .lineComments = hash,
            .strings = {quotedLines("\""), quotedLines("'")},
        },
        {
            .name = "Prisma",
            .extensions = {"prisma"},
            .lineComments = slashes,
            .strings = {quoted("\"")},
        },
        {
            .name = "YANG",
            .extensions = {"yang"},
            .lineComments = slashes,
            .blockComments = cBlock,
            .strings = {quotedLines("\""), raw("'")},
        },
        {
            .name = "Xcode Config",
            .extensions = {"xcconfig"},
            .lineComments = slashes,
        },
        {
            .name = "Cabal",
            .extensions = {"cabal"},
            .firstTextComments = {"--"},
        },
        {
            .name = "Opam",
            .extensions = {"opam"},
            .lineComments = hash,
            .blockComments = {{"(*", "*)"}},
            .strings = {raw("\"\"\""), quotedLines("\"")},
        },
    };
}

} // namespace qm::counter
