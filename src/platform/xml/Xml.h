#pragma once

#include "platform/io/Result.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace pugi {
class xml_document;
struct xml_node_struct;
struct xml_attribute_struct;
} // namespace pugi

namespace platform {

// A read-only view of XML documents. Nodes and attributes are light handles into their
// document and are valid while it lives; an empty handle (a missing child or attribute)
// answers every question with nothing, so lookups can be chained without tests in between.

class XmlAttribute {
public:
    XmlAttribute() = default;

    explicit operator bool() const { return attribute != nullptr; }
    std::string_view Name() const;
    // The value with entities resolved; empty for a missing attribute.
    std::string_view Value() const;

private:
    friend class XmlNode;
    explicit XmlAttribute(pugi::xml_attribute_struct* a) : attribute(a) {}
    pugi::xml_attribute_struct* attribute = nullptr;
};

class XmlNode {
public:
    enum class Kind { None, Document, Element, Text, CData, Comment, Declaration, ProcessingInstruction, Doctype };

    XmlNode() = default;

    explicit operator bool() const { return node != nullptr; }
    Kind GetKind() const;
    bool IsElement() const { return GetKind() == Kind::Element; }
    // The element's name ("xml" for the declaration); empty for text and comments.
    std::string_view Name() const;
    // The text held directly in the element (its first text or CDATA child), or a text
    // node's own value.
    std::string_view Text() const;

    // Children in document order, elements and others alike.
    XmlNode FirstChild() const;
    XmlNode NextSibling() const;
    // The first child element with that name.
    XmlNode Child(std::string_view name) const;
    // The next sibling element with that name (for walking repeated elements).
    XmlNode NextSibling(std::string_view name) const;
    // The index-th child node (0 based) in document order.
    XmlNode ChildAt(std::size_t index) const;
    std::size_t ChildCount() const;

    XmlAttribute Attribute(std::string_view name) const;
    XmlAttribute AttributeAt(std::size_t index) const;
    std::size_t AttributeCount() const;

    // for (XmlNode child : node.Children())
    class Range;
    Range Children() const;

private:
    friend class XmlDocument;
    explicit XmlNode(pugi::xml_node_struct* n) : node(n) {}
    pugi::xml_node_struct* node = nullptr;
};

// The children of a node in document order.
class XmlNode::Range {
public:
    class Iterator {
    public:
        explicit Iterator(XmlNode at) : node(at) {}
        XmlNode operator*() const { return node; }
        Iterator& operator++()
        {
            node = node.NextSibling();
            return *this;
        }
        bool operator==(const Iterator& other) const { return node.node == other.node.node; }

    private:
        XmlNode node;
    };

    explicit Range(XmlNode first) : first(first) {}
    Iterator begin() const { return Iterator(first); }
    Iterator end() const { return Iterator(XmlNode()); }

private:
    XmlNode first;
};

inline XmlNode::Range XmlNode::Children() const
{
    return Range(FirstChild());
}

class XmlDocument {
public:
    // Parses the text, keeping the declaration, comments and processing instructions as
    // nodes in their places. An error names the byte offset, line and column of the fault.
    static Result<XmlDocument> Parse(std::string_view text);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    // The document node; its children are the top-level nodes.
    XmlNode Document() const;
    // The first top-level element.
    XmlNode Root() const;

private:
    XmlDocument();
    std::unique_ptr<pugi::xml_document> document;
};

} // namespace platform
