#pragma once
// A reader for XML answers from outside: elements by tag name, child nodes, names and texts.
// The text is untrusted: it is refused when over its size cap, not well formed, or carrying a
// document type declaration, so no entity of its own is ever defined or expanded.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine::net {

// A node of a loaded document; valid only while that document lives and is not loaded again.
class XmlNode {
 public:
  XmlNode() = default;
  bool Valid() const { return node_ != nullptr; }
  explicit operator bool() const { return Valid(); }
  // The tag of an element; empty for text and for an invalid node.
  std::string_view Name() const;
  // The element's own text (its first text child), without surrounding white space.
  std::string Text() const;
  XmlNode FirstChild() const;
  XmlNode NextSibling() const;

 private:
  friend class XmlDocument;
  explicit XmlNode(void* node) : node_(node) {}
  void* node_ = nullptr;  // the parser's node
};

class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // False with the reason when the text is refused; the document is then empty.
  bool Load(std::string_view text, size_t maxBytes, std::string& error);
  // The first element with this tag, in document order; invalid when there is none.
  XmlNode FirstElementByTag(std::string_view name) const;

 private:
  struct Parsed;
  std::unique_ptr<Parsed> parsed_;
};

}  // namespace engine::net
