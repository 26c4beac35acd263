#include "app/panes/flash_invoke.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace orvessa::app {
namespace {

// One request case. `why` only names the case in test output, and `arguments_json` must parse to a
// JSON array, or the array read from it is empty.
struct InvokeCase {
  const char* why;
  const char* function;
  const char* arguments_json;
  const char* xml;
};

// gtest calls this to print a parameter, so a failure is labelled by its reason instead of a byte
// dump.
void PrintTo(const InvokeCase& test, std::ostream* out) {
  *out << test.why;
}

class InvokeRequestTest : public ::testing::TestWithParam<InvokeCase> {};

TEST_P(InvokeRequestTest, WritesTheInvokeElement) {
  // fromJson of text that is not an array yields an empty array here, which would quietly test the
  // no-arguments form.
  const QJsonArray arguments = QJsonDocument::fromJson(GetParam().arguments_json).array();
  EXPECT_EQ(InvokeRequestXml(GetParam().function, arguments).toStdString(), GetParam().xml);
}

// Element names are escaped like text (a"b becomes a&quot;b). A whole number prints without a
// decimal point. Array items get their index as the property id and object members their key.
INSTANTIATE_TEST_SUITE_P(
    Requests, InvokeRequestTest,
    ::testing::Values(
        InvokeCase{"no arguments", "ping", "[]",
                   R"(<invoke name="ping" returntype="xml"><arguments></arguments></invoke>)"},
        InvokeCase{"texts are escaped, the name too", "a\"b", R"(["<&>'\""])",
                   R"(<invoke name="a&quot;b" returntype="xml"><arguments>)"
                   R"(<string>&lt;&amp;&gt;&apos;&quot;</string></arguments></invoke>)"},
        InvokeCase{"numbers, whole and not, and the literals", "f", "[3, -0.5, true, false, null]",
                   R"(<invoke name="f" returntype="xml"><arguments><number>3</number>)"
                   R"(<number>-0.5</number><true/><false/><null/></arguments></invoke>)"},
        InvokeCase{"arrays and objects become properties", "f", R"([[1, "x"], {"k": [true]}])",
                   R"(<invoke name="f" returntype="xml"><arguments><array>)"
                   R"(<property id="0"><number>1</number></property>)"
                   R"(<property id="1"><string>x</string></property></array>)"
                   R"(<object><property id="k"><array><property id="0"><true/></property>)"
                   R"(</array></property></object></arguments></invoke>)"}));

}  // namespace
}  // namespace orvessa::app
