/*
 * Checks which characters XmlText::escaped turns into entities and which it leaves alone.
 */
#include "platform/vector/XmlText.hpp"

#include <gtest/gtest.h>

namespace {

using platform::vector::XmlText;

TEST(XmlText, WritesMarkupCharactersAsEntitiesAndKeepsTheRest)
{
    EXPECT_EQ(XmlText::escaped(""), "");
    EXPECT_EQ(XmlText::escaped("Puntos: 100"), "Puntos: 100");
    // The double quote becomes an entity, while the apostrophe at the end stays.
    EXPECT_EQ(XmlText::escaped("a<b>&\"c\"'"), "a&lt;b&gt;&amp;&quot;c&quot;'");
    EXPECT_EQ(XmlText::escaped("&amp;"), "&amp;amp;") << "an entity in the text stays text";
    EXPECT_EQ(XmlText::escaped("Ca\xc3\xb1\xc3\xb3n"), "Ca\xc3\xb1\xc3\xb3n") << "UTF-8 passes through";
}

} // namespace
