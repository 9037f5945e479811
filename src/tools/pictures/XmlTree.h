#pragma once

#include <QByteArray>
#include <QString>
#include <QXmlStreamAttributes>
#include <memory>
#include <vector>

// A minimal element tree over QXmlStreamReader, enough to edit an SVG file in place:
// elements keep their qualified name, attributes in document order and children
// (elements and character data) in order. Comments and processing instructions are
// dropped. Not thread-bound; one tree is used by one thread at a time.
class XmlTree {
public:
    struct Node {
        bool isText = false;
        QString text;                                        // character data when isText
        QString name;                                        // qualified name ("svg", "sodipodi:namedview")
        QString namespaceUri;                                // resolved namespace of the element
        std::vector<std::pair<QString, QString>> attributes; // qualified name, value
        std::vector<std::unique_ptr<Node>> children;

        QString Attribute(const QString& qualifiedName) const;
        bool HasAttribute(const QString& qualifiedName) const;
        void SetAttribute(const QString& qualifiedName, const QString& value);
        void RemoveAttribute(const QString& qualifiedName);
        // Local part of the element name ("namedview" for "sodipodi:namedview").
        QString LocalName() const;
        std::unique_ptr<Node> Clone() const;
    };

    // Parses a document; returns false (and sets error) on malformed XML.
    bool Parse(const QByteArray& data, QString* error);
    // Serialises the tree with an XML declaration and no indentation changes.
    QByteArray Write() const;

    Node* Root() const { return root.get(); }

private:
    std::unique_ptr<Node> root;
};
