/*
 * Tests XmlParse, which turns text into a tree of sdXMLnode with tags, attributes, text values,
 * end tags and a file id, and returns a status and the top node. The tests check which bytes can
 * start an attribute and that nesting up to kXmlMaxDepth open elements is accepted.
 */
#include <gtest/gtest.h>

#include "readers/XmlReader.h"

TEST(XmlReader, BuildsTheTreeWithTagsValuesAttributesAndPaths) {
  XmlParseResult r = XmlParse("<Root a=\"1\" b=2 ><Kid>text here<Grand/></Kid>lost<Kid2 x=\"y\"></Kid2></Root>",
                              "t.xml", 42);
  ASSERT_TRUE(r.status.ok);
  ASSERT_TRUE(r.top);
  const sdXMLnode& root = *r.top;
  EXPECT_EQ(root.Tag, "Root");
  // path() lists the ancestors' tags: "/" for the top, "/Root/" for its children. The file id
  // passed to XmlParse is stored on the node.
  EXPECT_EQ(root.path(), "/");
  EXPECT_EQ(root.fileid, 42);
  ASSERT_EQ(root.attrs.size(), 2u);
  EXPECT_EQ(root.attrs[1].name, "b");
  // An unquoted value ends at the space that follows it.
  EXPECT_EQ(root.attrs[1].Value, "2");
  EXPECT_EQ(root.Value, "");  // "lost" follows a child's closing tag and is dropped
  ASSERT_EQ(root.children.size(), 2u);
  const sdXMLnode& kid = *root.children[0];
  EXPECT_EQ(kid.Value, "text here");
  EXPECT_EQ(kid.endtag, "/Kid");
  EXPECT_EQ(kid.path(), "/Root/");
  ASSERT_EQ(kid.children.size(), 1u);
  EXPECT_EQ(kid.children[0]->path(), "/Root/Kid/");
  EXPECT_EQ(kid.children[0]->endtag, "Grand");  // an empty element's endtag is its tag
  // Attribute names match in any case, and the second argument is what a missing attribute gives.
  EXPECT_EQ(root.children[1]->Attribute("X"), "y");
  EXPECT_EQ(root.children[1]->Attribute("z", "none"), "none");
}

TEST(XmlReader, ControlBytesCountAsSpacesAndOnlyLettersStartAttributes) {
  // Tab, newline and CR count as spaces. The digit and the underscore are skipped before the name
  // "u".
  XmlParseResult r = XmlParse("<a\tk=\"v\"\n9 _u=\"w\" m=1\r\n>", "t.xml");
  ASSERT_TRUE(r.top);
  ASSERT_EQ(r.top->attrs.size(), 3u);
  EXPECT_EQ(r.top->attrs[0].name, "k");
  EXPECT_EQ(r.top->attrs[1].name, "u");  // "9" and "_" are skipped
  EXPECT_EQ(r.top->attrs[1].Value, "w");
  EXPECT_EQ(r.top->attrs[2].Value, "1");  // the line end ends an unquoted value
}

TEST(XmlReader, NestingUpToTheDepthCapIsAccepted) {
  std::string ok;
  for (int i = 0; i < kXmlMaxDepth; ++i) ok += "<e>";
  XmlParseResult r = XmlParse(ok, "t.xml");
  ASSERT_TRUE(r.status.ok);
  const sdXMLnode* n = r.top.get();
  // None of the elements are closed. The depth is counted by following first children down from
  // the top, which counts as 1.
  int depth = 1;
  while (!n->children.empty()) { n = n->children[0].get(); ++depth; }
  EXPECT_EQ(depth, kXmlMaxDepth);

  // Closed elements do not count: siblings stay shallow.
  std::string flat = "<r>";
  // Each element is closed before the next one opens, so the depth never goes past 2.
  for (int i = 0; i < 1000; ++i) flat += "<e></e>";
  r = XmlParse(flat, "t.xml");
  ASSERT_TRUE(r.status.ok);
  EXPECT_EQ(r.top->children.size(), 1000u);
}
