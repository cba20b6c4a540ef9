/*
 * Parses XML with pugixml and hands out light node handles, keeping the parser's types out of the
 * header. XmlDocument::Load must succeed first; FirstElementByTag then gives a starting node, and
 * FirstChild and NextSibling walk on from it. The handles own nothing, and reloading or destroying
 * the document leaves them dangling. The end of a walk is an invalid node, on which these methods
 * stay harmless.
 */
#include "platform/net/XmlReader.h"

#include <pugixml.hpp>

namespace engine::net {
namespace {

// Rebuilds pugixml's handle from the raw pointer that internal_object() gave.
pugi::xml_node Node(void* node) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node)); }

// Text of white space alone gives an empty view; " a b " gives "a b".
std::string_view TrimSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Looks at top-level nodes only, where a document type declaration belongs.
bool HasDoctype(const pugi::xml_node& document) {
  for (pugi::xml_node child = document.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_doctype) return true;
  return false;
}

}  // namespace

struct XmlDocument::Parsed {
  pugi::xml_document document;
};

std::string_view XmlNode::Name() const {
  if (!node_) return {};
  pugi::xml_node node = Node(node_);
  return node.type() == pugi::node_element ? std::string_view(node.name()) : std::string_view();
}

std::string XmlNode::Text() const { return node_ ? std::string(TrimSpace(Node(node_).child_value())) : std::string(); }

XmlNode XmlNode::FirstChild() const {
  return node_ ? XmlNode(Node(node_).first_child().internal_object()) : XmlNode();
}

XmlNode XmlNode::NextSibling() const {
  return node_ ? XmlNode(Node(node_).next_sibling().internal_object()) : XmlNode();
}

XmlDocument::XmlDocument() : parsed_(std::make_unique<Parsed>()) {}
XmlDocument::~XmlDocument() = default;

// Earlier nodes become invalid even when the new text is refused. On success error is left as it
// was.
bool XmlDocument::Load(std::string_view text, size_t maxBytes, std::string& error) {
  parsed_->document.reset();
  if (text.size() > maxBytes) {
    error = "the text is longer than " + std::to_string(maxBytes) + " bytes";
    return false;
  }
  // The declaration is kept as a node only so that it can be seen and refused.
  const unsigned flags = pugi::parse_default | pugi::parse_doctype;
  // load_buffer copies the text, so the caller's buffer may go once Load returns.
  const pugi::xml_parse_result result =
      parsed_->document.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
  if (!result) {
    error = std::string("not well-formed XML (") + result.description() + ")";
    // pugixml can keep the part parsed before the error, so it is dropped.
    parsed_->document.reset();
    return false;
  }
  if (HasDoctype(parsed_->document)) {
    error = "a document type declaration is not accepted";
    parsed_->document.reset();
    return false;
  }
  return true;
}

// Searches depth first; the tag must match exactly, case included.
XmlNode XmlDocument::FirstElementByTag(std::string_view name) const {
  pugi::xml_node found = parsed_->document.find_node([name](pugi::xml_node node) {
    return node.type() == pugi::node_element && name == node.name();
  });
  return found ? XmlNode(found.internal_object()) : XmlNode();
}

}  // namespace engine::net
