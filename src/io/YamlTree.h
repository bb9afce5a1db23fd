#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

/// A node of a YAML file, as far down as the set reader looks: a file's mapping, its
/// values and the items of its lists.
struct YamlNode
{
    enum class Kind { Null, Scalar, Sequence, Map };

    Kind kind = Kind::Null;
    QString scalar;
    /// A scalar written in quotes or as a block: the plug-in takes it as text, never as a
    /// number or a yes/no.
    bool quoted = false;
    /// 1-based, where the parser placed the node; 0 when it placed it nowhere.
    int line = 0;
    std::vector<YamlNode> items;
    std::vector<std::pair<YamlNode, YamlNode>> pairs;

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isSequence() const { return kind == Kind::Sequence; }
    bool isMap() const { return kind == Kind::Map; }
};

bool operator==(const YamlNode &a, const YamlNode &b);

/// The document yaml-cpp reads in `text`, down to `depth` levels below it (0: the
/// document alone). Throws YAML::Exception where the syntax is broken.
YamlNode yamlCppTree(const QString &text, int depth);

/// The file's top-level mapping when the file keeps to the plain shape a save writes and
/// hand edits mostly keep: "key: value" lines at the left edge with plain, '…' or "…"
/// values on one line, "- item" lists under a key, comments and blank lines. Read as
/// yaml-cpp reads it, at a fraction of the cost; nothing for any other file, which
/// yaml-cpp must read.
std::optional<YamlNode> plainYamlMapping(const QString &text);
