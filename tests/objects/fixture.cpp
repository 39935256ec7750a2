/*
 * Feeds definition-file lines to the form-object manager through a fake storage, and builds the
 * lines and managers the tests start from. Lines come from a data file or from propertyLine;
 * loadManager puts them in a FakeStorage and hands that to the manager's load, which gets them
 * back as rows cut by storageRow. The storage lives only as long as loadManager runs, so nothing
 * may read from it through the returned manager.
 */
#include "fixture.h"

#include <gtest/gtest.h>

#include "objects/campos.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "test_support.h"

namespace orv::test {

namespace {
// A null collection gives an empty list, so in a recorded call it looks the same as an empty
// collection.
std::vector<std::string> textsOf(const CollectionPtr& c) {
    std::vector<std::string> out;
    if (c)
        for (const auto& e : *c) out.push_back(e.value.toString());
    return out;
}
}  // namespace

bool FakeStorage::booRecuperarDatos(const CollectionPtr& p_colCamposRecuperar,
                                    const CollectionPtr& p_colOrigen_Campos,
                                    const CollectionPtr& p_colOpciones,
                                    const CollectionPtr& p_colOrden_Campos,
                                    const CollectionPtr& x_colValores) {
    // The call is recorded before any row is handed out; options is -1 for a null collection,
    // which keeps it apart from an empty one with count 0.
    calls.push_back({textsOf(p_colCamposRecuperar), textsOf(p_colOrigen_Campos),
                     textsOf(p_colOrden_Campos), p_colOpciones ? p_colOpciones->count() : -1});
    int n = p_colCamposRecuperar->count();
    // Rows are added even when answer is false. With pad off the minimum is 0, so each row keeps
    // the number of fields its line has.
    for (const auto& line : n == 1 ? objectLines : propertyLines)
        x_colValores->add(Variant(storageRow(line, pad ? n : 0)));
    return answer;
}

CollectionPtr storageRow(const std::string& line, int fields) {
    auto row = newCollection();
    std::size_t start = 0;
    while (true) {
        std::size_t bar = line.find('|', start);
        std::string field = line.substr(start, bar == std::string::npos ? bar : bar - start);
        if (bar == std::string::npos) {
            // The last piece is tested before trimming: "A|" gives one field, "A| " gives two with
            // the second empty, and an empty line gives none.
            if (!field.empty()) row->add(Variant(text::trim(field)));
            break;
        }
        row->add(Variant(text::trim(field)));
        start = bar + 1;
    }
    while (row->count() < fields) row->add(Variant(std::string()));
    return row;
}

std::string propertyLine(const std::string& object, const std::string& name,
                         const std::map<int, std::string>& fields) {
    std::vector<std::string> f(kavrel::kNumeroCampos);
    f[kavrel::kObjeto - 1] = object;
    f[kavrel::kCampo - 1] = name;
    // Positions count from 1 and must not exceed kNumeroCampos, as the index is not checked. An
    // entry for kObjeto or kCampo replaces the name set above.
    for (const auto& [pos, value] : fields) f[pos - 1] = value;
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "|" : "") + f[i];
    return line;
}

std::vector<std::string> dataLines(const std::string& file) {
    return textfile::readLines(testData(file));
}

std::unique_ptr<clsgestorObjetos> loadManager(const std::vector<std::string>& objectLines,
                                              const std::vector<std::string>& propertyLines,
                                              bool* loaded) {
    FakeStorage storage;
    storage.objectLines = objectLines;
    storage.propertyLines = propertyLines;
    auto manager = std::make_unique<clsgestorObjetos>();
    // A failed load still returns the manager; only `loaded` tells the two outcomes apart.
    bool ok = manager->booCargarGestorObjetos(&storage);
    if (loaded) *loaded = ok;
    return manager;
}

std::unique_ptr<clsgestorObjetos> fixtureManager() {
    bool ok = false;
    auto m = loadManager(dataLines("OBJ_OBJ.TXT"), dataLines("OBJ_PRO.TXT"), &ok);
    EXPECT_TRUE(ok) << "the fixture dictionary does not load";
    return m;
}

std::vector<std::string> titles(const ui::RecordingUi& ui) {
    std::vector<std::string> out;
    for (const auto& m : ui.messages) out.push_back(m.title);
    return out;
}

std::vector<std::string> texts(const ui::RecordingUi& ui) {
    std::vector<std::string> out;
    for (const auto& m : ui.messages) out.push_back(m.text);
    return out;
}

}  // namespace orv::test
