/*
 * Builds an sdXMLnode tree from bytes in a single pass of a state machine. XmlParse keeps one
 * pointer, current, to the element being filled. A start tag creates a child of current, which
 * then becomes current. A closing tag or "/>" moves current back to its parent. attr collects one
 * attribute until its value ends. Nodes own their children through unique_ptr, and the parent
 * pointers point back up the tree.
 */
#include "readers/XmlReader.h"

#include "platform/Files.h"
#include "readers/TextCase.h"

std::string sdXMLnode::path() const {
  std::vector<const sdXMLnode*> chain;
  // Only ancestors are collected, so the node's own tag is left out. Reversing gives the top-down
  // order: a node under "a" under "root" gets "/root/a/".
  for (const sdXMLnode* p = parent; p; p = p->parent) chain.push_back(p);
  std::string result = "/";
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) result += (*it)->Tag + "/";
  return result;
}

std::string sdXMLnode::Attribute(std::string_view name, std::string_view fallback) const {
  for (const sdXMLattr& a : attrs)
    if (EqualNoCase(a.name, name)) return a.Value;
  return std::string(fallback);
}

namespace {

enum State { kOutside = 0, kAfterLt = 1, kClosing = 2, kTagName = 3, kBetweenAttrs = 4,
             kAttrName = 5, kValueStart = 6, kQuotedValue = 7, kText = 20 };

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

XmlParseResult XmlParse(std::string_view bytes, const std::string& name, int fileid) {
  XmlParseResult result;
  sdXMLnode* current = nullptr;
  sdXMLattr attr;
  State state = kOutside;
  for (char raw : bytes) {
    // Tabs and line ends become spaces here, so every state that looks for ' ' also stops at them.
    const char c = static_cast<unsigned char>(raw) < 32 ? ' ' : raw;
    switch (state) {
      case kOutside:
        if (c == '<') state = kAfterLt;
        break;
      case kAfterLt:
        // "<?xml" and "<!--" go back to kOutside, which waits for the next "<".
        if (c == '?' || c == '!') {
          state = kOutside;
        } else if (c == '/') {
          // A closing tag with no open element closes nothing.
          if (current) current->endtag = "/";
          state = kClosing;
        } else {
          auto node = std::make_unique<sdXMLnode>();
          // The first character of the name is taken here; kTagName appends the rest.
          node->Tag = std::string(1, c);
          node->fileid = fileid;
          sdXMLnode* added = node.get();
          if (current) {
            // The depth is checked before the node is attached. A top-level element has depth 1,
            // so a child of a depth-64 element is refused, and the whole parse fails with a null
            // top.
            if (current->depth >= kXmlMaxDepth) {
              result.top.reset();
              result.status = ReadResult::Fail(name + ": elements are nested deeper than " +
                                               std::to_string(kXmlMaxDepth) + " levels");
              return result;
            }
            node->depth = current->depth + 1;
            node->parent = current;
            current->children.push_back(std::move(node));
          } else {
            // A later top-level element replaces the earlier tree, which is freed with it.
            result.top = std::move(node);  // the last top-level element wins
          }
          current = added;
          state = kTagName;
        }
        break;
      case kClosing:
        if (c == '>') {
          // Closing a top-level element leaves current null, so the text that follows is skipped
          // in kOutside.
          if (current) current = current->parent;
          state = kOutside;
        } else if (current) {
          current->endtag += c;
        }
        break;
      case kTagName:
        if (c == ' ') state = kBetweenAttrs;
        else if (c == '/') { current->endtag = current->Tag; state = kClosing; }
        else if (c == '>') state = kText;
        else current->Tag += c;
        break;
      case kBetweenAttrs:
        if (IsLetter(c)) { attr = sdXMLattr{std::string(1, c), "", current}; state = kAttrName; }
        else if (c == '>') { current->Value.clear(); state = kText; }
        else if (c == '/') { current->endtag = "/"; state = kClosing; }
        break;
      case kAttrName:
        if (c == '=') { attr.Value.clear(); state = kValueStart; }
        else attr.name += c;
        break;
      case kValueStart:
        if (c == '"') state = kQuotedValue;
        else if (c == ' ') { current->attrs.push_back(std::move(attr)); state = kBetweenAttrs; }
        else attr.Value += c;
        break;
      case kQuotedValue:
        // The attribute's parent was set to current when its name began at the kBetweenAttrs step.
        if (c == '"') { current->attrs.push_back(std::move(attr)); state = kBetweenAttrs; }
        else attr.Value += c;
        break;
      case kText:
        if (c == '<') state = kAfterLt;
        else current->Value += c;
        break;
    }
  }
  return result;
}

XmlParseResult XmlParseFile(const std::string& path, int fileid) {
  auto bytes = platform::ReadFile(path, kMaxDataFileBytes);
  // An unreadable file gives a failed status and a null top.
  if (!bytes) {
    XmlParseResult r;
    r.status = ReadResult::Fail("Error loading file " + path);
    return r;
  }
  return XmlParse(*bytes, path, fileid);
}
