#pragma once
// A stand-in for the storage interface and small dictionaries for the tests
// of the form-object manager.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "objects/clsgestorObjetos.h"
#include "platform/ui.h"

namespace orv::test {

// Hands out definition-file lines as the storage interface does: each line
// cut at "|", fields trimmed and padded to the count asked for; one field
// asked gives the object lines, more give the property lines.
class FakeStorage : public iRecuperarDatos {
public:
    std::vector<std::string> objectLines, propertyLines;
    bool answer = true;  // the result of every call
    bool pad = true;     // rows padded to the count asked for
    struct Call {
        std::vector<std::string> fields, origin, order;
        int options = 0;
    };
    std::vector<Call> calls;

    bool booRecuperarDatos(const CollectionPtr& p_colCamposRecuperar,
                           const CollectionPtr& p_colOrigen_Campos,
                           const CollectionPtr& p_colOpciones,
                           const CollectionPtr& p_colOrden_Campos,
                           const CollectionPtr& x_colValores) override;
};

// The storage row of one line, padded to `fields`.
CollectionPtr storageRow(const std::string& line, int fields);

// A property line: OBJETO, CAMPO and the given fields (by position), the
// rest empty.
std::string propertyLine(const std::string& object, const std::string& name,
                         const std::map<int, std::string>& fields = {});

// The lines of a definition file in the test data folder.
std::vector<std::string> dataLines(const std::string& file);

// A manager loaded from the lines; the load's result in `loaded`.
std::unique_ptr<clsgestorObjetos> loadManager(const std::vector<std::string>& objectLines,
                                              const std::vector<std::string>& propertyLines,
                                              bool* loaded = nullptr);
// The manager loaded from data/OBJ_OBJ.TXT and data/OBJ_PRO.TXT.
std::unique_ptr<clsgestorObjetos> fixtureManager();

// Titles and texts of the boxes shown, in order.
std::vector<std::string> titles(const ui::RecordingUi& ui);
std::vector<std::string> texts(const ui::RecordingUi& ui);

}  // namespace orv::test
