/*
 * Holds an XML document as a tree of owned nodes that can be edited between parsing and writing.
 * Parse follows the reader's events with a stack of open elements and hangs each new node under
 * the top one. Write walks the same tree recursively and emits names and attributes just as the
 * nodes store them, so namespace declarations have to be kept as ordinary attributes.
 */
#include "XmlTree.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

QString XmlTree::Node::Attribute(const QString& qualifiedName) const {
    for (const auto& [key, value] : attributes) {
        if (key == qualifiedName) {
            return value;
        }
    }
    // An absent attribute and one with an empty value look the same here; HasAttribute tells them
    // apart.
    return {};
}

bool XmlTree::Node::HasAttribute(const QString& qualifiedName) const {
    return std::any_of(attributes.begin(), attributes.end(),
                       [&](const auto& attribute) { return attribute.first == qualifiedName; });
}

// An existing attribute keeps its place in the order; a new one goes to the end.
void XmlTree::Node::SetAttribute(const QString& qualifiedName, const QString& value) {
    for (auto& attribute : attributes) {
        if (attribute.first == qualifiedName) {
            attribute.second = value;
            return;
        }
    }
    attributes.emplace_back(qualifiedName, value);
}

void XmlTree::Node::RemoveAttribute(const QString& qualifiedName) {
    std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == qualifiedName; });
}

QString XmlTree::Node::LocalName() const {
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

// Copies the whole subtree, so the result shares no nodes with the original and can be edited or
// moved elsewhere on its own.
std::unique_ptr<XmlTree::Node> XmlTree::Node::Clone() const {
    auto copy = std::make_unique<Node>();
    copy->isText = isText;
    copy->text = text;
    copy->name = name;
    copy->namespaceUri = namespaceUri;
    copy->attributes = attributes;
    for (const auto& child : children) {
        copy->children.push_back(child->Clone());
    }
    return copy;
}

bool XmlTree::Parse(const QByteArray& data, QString* error) {
    QXmlStreamReader reader(data);
    // Entities declared in a DTD (Illustrator exports use them for namespaces) are expanded
    // by the reader; nothing is fetched from outside.
    std::vector<Node*> stack;
    // The old tree goes first, so pointers from an earlier Root() are invalid after this call,
    // whether or not it succeeds.
    root.reset();
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            auto node = std::make_unique<Node>();
            node->name = reader.qualifiedName().toString();
            node->namespaceUri = reader.namespaceUri().toString();
            // The reader reports xmlns declarations apart from the other attributes. They are put
            // back as plain attributes, ahead of the rest, because Write would otherwise emit
            // prefixes that nothing declares.
            for (const auto& declaration : reader.namespaceDeclarations()) {
                const QString prefix = declaration.prefix().toString();
                node->attributes.emplace_back(prefix.isEmpty() ? QStringLiteral("xmlns")
                                                               : QStringLiteral("xmlns:") + prefix,
                                              declaration.namespaceUri().toString());
            }
            for (const auto& attribute : reader.attributes()) {
                node->attributes.emplace_back(attribute.qualifiedName().toString(),
                                              attribute.value().toString());
            }
            // The address is taken before ownership moves into the tree. It stays valid on the
            // stack because each node lives on the heap, even when a vector of children grows.
            Node* raw = node.get();
            if (stack.empty()) {
                root = std::move(node);
            } else {
                stack.back()->children.push_back(std::move(node));
            }
            stack.push_back(raw);
        } else if (reader.isEndElement()) {
            stack.pop_back();
        } else if (reader.isCharacters() && !stack.empty()) {
            // CDATA sections arrive here as well and become plain text nodes, which Write escapes
            // instead of wrapping in CDATA again.
            auto node = std::make_unique<Node>();
            node->isText = true;
            node->text = reader.text().toString();
            stack.back()->children.push_back(std::move(node));
        }
    }
    // An error can come after many nodes were built. The partial tree is discarded, so Root() is
    // null after a failure.
    if (reader.hasError() || !root) {
        if (error) {
            *error = reader.hasError() ? reader.errorString() : QStringLiteral("no root element");
        }
        root.reset();
        return false;
    }
    return true;
}

namespace {

void WriteNode(QXmlStreamWriter& writer, const XmlTree::Node& node) {
    if (node.isText) {
        writer.writeCharacters(node.text);
        return;
    }
    writer.writeStartElement(node.name);
    for (const auto& [key, value] : node.attributes) {
        writer.writeAttribute(key, value);
    }
    for (const auto& child : node.children) {
        WriteNode(writer, *child);
    }
    writer.writeEndElement();
}

} // namespace

QByteArray XmlTree::Write() const {
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    if (root) {
        WriteNode(writer, *root);
    }
    writer.writeEndDocument();
    return out;
}
