#pragma once
// A small reader for the subset of XML that the resource manifest uses.
//
// Bytes are read one at a time as characters of the same code (no UTF-8
// decoding, no entities); bytes below 32 count as spaces. Nothing is
// validated: closing tags are never matched against their start tags, so
// the nesting follows the order of "<" and ">" alone. Quirks a manifest
// writer must respect:
//  - an unquoted value ends only at a space or line end, so ">" or "/>"
//    right behind it become part of the value (and the element stays open);
//  - spaces between an attribute name and its "=" belong to the name;
//  - text after a child element's closing tag is dropped;
//  - "<?" and "<!" skip up to the next "<", so a comment must not hold "<";
//  - with several top-level elements, the last one is the result.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "readers/ReadResult.h"

struct sdXMLnode;

struct sdXMLattr {
  std::string name;   // as written
  std::string Value;
  sdXMLnode* parent = nullptr;
};

struct sdXMLnode {
  std::string Tag;     // element name as written
  std::string Value;   // text after the start tag up to the next "<"
  std::string endtag;  // closing tag text as read, never compared with Tag
  int fileid = 0;      // shared by all nodes of one parse
  int depth = 1;       // 1 for a top-level element
  sdXMLnode* parent = nullptr;
  std::vector<sdXMLattr> attrs;                      // file order
  std::vector<std::unique_ptr<sdXMLnode>> children;  // file order

  // "/" followed by the tag of every ancestor from the top down, each
  // followed by "/"; "/" for a top-level element.
  std::string path() const;

  // The value of the first attribute whose name equals `name` in any letter
  // case; `fallback` when there is none.
  std::string Attribute(std::string_view name, std::string_view fallback = "") const;
};

inline constexpr int kXmlMaxDepth = 64;

struct XmlParseResult {
  ReadResult status;                // refused only for nesting deeper than kXmlMaxDepth
  std::unique_ptr<sdXMLnode> top;   // the last top-level element; null when none
};

// Parses a document held in memory. `name` is used in messages.
XmlParseResult XmlParse(std::string_view bytes, const std::string& name, int fileid = 0);

// Reads the file (at most kMaxDataFileBytes) and parses it.
XmlParseResult XmlParseFile(const std::string& path, int fileid = 0);
