/*
 * Wraps pugixml so that its header is needed only here. A handle stores just pugixml's internal
 * pointer; each method rebuilds the pugixml object from it, asks its question and wraps the
 * pointer that comes back. Null pointers pass through unharmed because pugixml's own empty handles
 * answer with empty results. The returned names, values and texts are views into the document's
 * memory and end with it.
 */
#include "platform/xml/Xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string>

namespace platform {

namespace {

std::string_view View(const pugi::char_t* text)
{
    // A string_view must not be built from a null pointer, so null becomes an empty view.
    return text ? std::string_view(text) : std::string_view();
}

pugi::xml_node Node(pugi::xml_node_struct* n)
{
    return pugi::xml_node(n);
}

// pugixml looks names up by zero-terminated string.
std::string Terminated(std::string_view name)
{
    return std::string(name);
}

} // namespace

std::string_view XmlAttribute::Name() const
{
    return View(pugi::xml_attribute(attribute).name());
}

std::string_view XmlAttribute::Value() const
{
    return View(pugi::xml_attribute(attribute).value());
}

XmlNode::Kind XmlNode::GetKind() const
{
    // An empty handle has the type node_null and so gives Kind::None.
    switch (Node(node).type()) {
    case pugi::node_null: return Kind::None;
    case pugi::node_document: return Kind::Document;
    case pugi::node_element: return Kind::Element;
    case pugi::node_pcdata: return Kind::Text;
    case pugi::node_cdata: return Kind::CData;
    case pugi::node_comment: return Kind::Comment;
    case pugi::node_declaration: return Kind::Declaration;
    case pugi::node_pi: return Kind::ProcessingInstruction;
    case pugi::node_doctype: return Kind::Doctype;
    }
    return Kind::None;
}

std::string_view XmlNode::Name() const
{
    return View(Node(node).name());
}

std::string_view XmlNode::Text() const
{
    pugi::xml_node n = Node(node);
    // Text and CDATA nodes hold their own value. For an element, child_value takes only the first
    // such direct child: <a>x<b/>y</a> gives "x", and <a><b>x</b></a> gives nothing.
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) return View(n.value());
    return View(n.child_value());
}

XmlNode XmlNode::FirstChild() const
{
    return XmlNode(Node(node).first_child().internal_object());
}

XmlNode XmlNode::NextSibling() const
{
    return XmlNode(Node(node).next_sibling().internal_object());
}

XmlNode XmlNode::Child(std::string_view name) const
{
    // The temporary copy lives to the end of the whole expression, long enough for the lookup.
    return XmlNode(Node(node).child(Terminated(name).c_str()).internal_object());
}

XmlNode XmlNode::NextSibling(std::string_view name) const
{
    return XmlNode(Node(node).next_sibling(Terminated(name).c_str()).internal_object());
}

XmlNode XmlNode::ChildAt(std::size_t index) const
{
    pugi::xml_node child = Node(node).first_child();
    // Walks from the first child on every call, so a loop over all children is cheaper with
    // NextSibling. An index past the end stops at the empty handle.
    for (; child && index > 0; --index) child = child.next_sibling();
    return XmlNode(child.internal_object());
}

std::size_t XmlNode::ChildCount() const
{
    pugi::xml_node n = Node(node);
    // Counted by walking the children each time; an empty handle gives 0.
    return static_cast<std::size_t>(std::distance(n.begin(), n.end()));
}

XmlAttribute XmlNode::Attribute(std::string_view name) const
{
    return XmlAttribute(Node(node).attribute(Terminated(name).c_str()).internal_object());
}

XmlAttribute XmlNode::AttributeAt(std::size_t index) const
{
    pugi::xml_attribute attribute = Node(node).first_attribute();
    for (; attribute && index > 0; --index) attribute = attribute.next_attribute();
    return XmlAttribute(attribute.internal_object());
}

std::size_t XmlNode::AttributeCount() const
{
    pugi::xml_node n = Node(node);
    return static_cast<std::size_t>(std::distance(n.attributes_begin(), n.attributes_end()));
}

XmlDocument::XmlDocument() : document(std::make_unique<pugi::xml_document>())
{
}
// The moves and the destructor are defined here because the header only declares
// pugi::xml_document, and unique_ptr needs the full type to delete it. A move passes on the
// pointer and leaves the document in place, so handles into it stay valid under the new owner.
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

Result<XmlDocument> XmlDocument::Parse(std::string_view text)
{
    XmlDocument parsed;
    // parse_default leaves out text that is only whitespace, so indentation between elements makes
    // no nodes and does not shift ChildAt's indexes.
    const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi |
                             pugi::parse_doctype;
    // load_buffer parses its own copy, so `text` need not outlive this call.
    pugi::xml_parse_result result = parsed.document->load_buffer(text.data(), text.size(), options,
                                                                 pugi::encoding_auto);
    if (!result) {
        // Clamped so that substr cannot be asked to start past the end of the text.
        auto offset = static_cast<std::size_t>(
            std::clamp<std::ptrdiff_t>(result.offset, 0, std::ptrdiff_t(text.size())));
        std::string_view before = text.substr(0, offset);
        std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        std::size_t lineStart = before.rfind('\n');
        std::size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
        return Error{std::string("XML error at offset ") + std::to_string(offset) + " (line " + std::to_string(line) +
                     ", column " + std::to_string(column) + "): " + result.description()};
    }
    return parsed;
}

XmlNode XmlDocument::Document() const
{
    return XmlNode(document->internal_object());
}

XmlNode XmlDocument::Root() const
{
    // Passes over a declaration, comments or doctype that stand before the element.
    return XmlNode(document->document_element().internal_object());
}

} // namespace platform
