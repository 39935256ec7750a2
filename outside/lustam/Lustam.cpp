/*
 * Loads a record layout and uses it to split, check, read, change and build fixed-width lines. A
 * successful booCargarDefinicion has to come first, as the other methods work from the layout in
 * layout_ and leave it as it is. Methods that are given a line find its record from the line's own
 * text through recordOf or fieldOf, while those that build a line take the record by name through
 * recordNamed. The builders differ in where the values come from and share joinFields, which
 * appends the fields one after the other in layout order.
 */
#include "outside/lustam/Lustam.h"

#include <vector>

#include "outside/lustam/field_text.h"
#include "outside/lustam/layout.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/textfile.h"
#include "platform/ui.h"

namespace orv {

using namespace orv::literals;
using lustam::Field;
using lustam::Record;

namespace {

const std::string& noLayoutText() {
    static const std::string t = "No hay ningún formato de registros cargado"_a;
    return t;
}

[[noreturn]] void missing(const std::string& what) {
    throwError(err::kInvalidCall, "El formato de registros no tiene " + what);
}

std::string fieldWords(const std::string& field, const std::string& object) {
    return "el campo " + field + (object.empty() ? "" : " del objeto " + object);
}

const Record& recordNamed(const lustam::Layout& layout, const std::string& name) {
    const Record* r = layout.record(name);
    if (!r) missing("el registro " + name);
    return *r;
}

void requireCollection(const CollectionPtr& c) {
    if (!c) throwError(err::kObjectRequired);
}

// The line of the record from one value a field, into `line`; `value(i)`
// gives the text of field i.
template <class F>
void joinFields(const Record& r, F&& value, lustam::Misfit misfit, std::string& line) {
    line.clear();
    line.reserve(static_cast<std::size_t>(r.length));
    for (std::size_t i = 0; i < r.fields.size(); ++i)
        lustam::appendFitted(line, r.fields[i], value(i), misfit);
}

// joinFields asks for a value for each field without checking that there is one, so the counts are
// compared before it runs.
void requireCount(const Record& r, std::size_t count) {
    if (count != r.fields.size())
        throwError(err::kInvalidCall,
                   "El registro " + r.name + " tiene " + std::to_string(r.fields.size()) +
                       " campos y se han dado " + std::to_string(count) + " valores");
}

// The value's text, without a copy when it is one.
std::string_view textOf(const Variant& v, std::string& spare) {
    // The view points into the Variant or into `spare`, so it holds only while neither of them is
    // changed.
    if (const std::string* s = v.stringIf()) return *s;
    spare = v.toString();
    return spare;
}

}  // namespace

// Defined here because the header only declares Layout: the unique_ptr needs the complete type to
// delete it.
Lustam::Lustam() = default;
Lustam::~Lustam() = default;

// The reference ends at the next successful booCargarDefinicion, which replaces the object behind
// it.
const lustam::Layout& Lustam::layout() const {
    if (!layout_) throwError(err::kInvalidCall, noLayoutText());
    return *layout_;
}

int32_t Lustam::lngLongitudCampo(const std::string& p_strRegistro, const std::string& p_strObjeto,
                                 const std::string& p_strCampo) const {
    const Record& r = recordNamed(layout(), p_strRegistro);
    const Field* fd = r.field(p_strCampo, p_strObjeto);
    if (!fd) missing(fieldWords(p_strCampo, p_strObjeto) + " en el registro " + r.name);
    return fd->width;
}

bool Lustam::booCargarDefinicion(const std::string& p_strFichero) {
    const std::string title = "Cargar Definición"_a;
    std::vector<std::string> lines;
    if (!textfile::tryReadLines(p_strFichero, lines)) {
        ui::show("No se puede leer el fichero de formato '" + p_strFichero + "'", title);
        return false;
    }
    // Parsed into a layout of its own; layout_ changes hands only after the whole file has passed,
    // so a fault leaves the earlier layout in use.
    auto loaded = std::make_unique<lustam::Layout>();
    if (auto fault = lustam::parseLayout(lines, *loaded)) {
        std::string where = "Fichero de formato '" + p_strFichero + "'";
        if (fault->line > 0) where += ", línea "_a + std::to_string(fault->line);
        ui::show(where + ": " + fault->text, title);
        return false;
    }
    layout_ = std::move(loaded);
    return true;
}

bool Lustam::booObtenerCamposRegistro(const std::string& p_strRegistro,
                                      const CollectionPtr& x_colCampos,
                                      std::string& x_strTipoRegistro) const {
    if (!layout_ || !x_colCampos) return false;
    const Record* r = layout_->recordOf(p_strRegistro);
    if (!r) return false;
    // Built apart first, so that a failure leaves the caller's set as it was.
    for (const auto& group : r->objects)
        if (x_colCampos->find(group.object)) return false;
    try {
        // The usual record has one or two objects: their sets are held on
        // the stack until all are built.
        constexpr std::size_t kRoom = 4;
        CollectionPtr room[kRoom];
        std::vector<CollectionPtr> heap;
        if (r->objects.size() > kRoom) heap.resize(r->objects.size());
        CollectionPtr* built = heap.empty() ? room : heap.data();
        for (std::size_t g = 0; g < r->objects.size(); ++g) {
            const auto& group = r->objects[g];
            auto fields = newCollection();
            fields->reserve(group.fields.size());
            for (std::size_t i : group.fields) {
                const Field& fd = r->fields[i];
                if (!fields->tryAddText(lustam::cutField(p_strRegistro, fd), fd.nameKey))
                    return false;
            }
            built[g] = std::move(fields);
        }
        // Room is made before the first set is added, so that a failed allocation at this step
        // still finds the caller's collection unchanged.
        x_colCampos->reserve(static_cast<std::size_t>(x_colCampos->count()) + r->objects.size());
        for (std::size_t g = 0; g < r->objects.size(); ++g)
            x_colCampos->tryAdd(std::move(built[g]), r->objects[g].object);
    } catch (...) {
        return false;
    }
    x_strTipoRegistro = r->name;
    return true;
}

bool Lustam::booRellenarCamposRegistro(const std::string& p_strRegistro, Collection& x_colCampos,
                                       std::string& x_strTipoRegistro) const {
    if (!layout_) return false;
    const Record* r = layout_->recordOf(p_strRegistro);
    if (!r || static_cast<std::size_t>(x_colCampos.count()) != r->objects.size()) return false;
    // Checked whole first, so that a set that does not fit is left as it was.
    std::size_t g = 0;
    // The set must match the record in order as well as in content: the first entry is compared
    // with the first object, the second with the second, and their keys to the byte.
    for (const Collection::Entry& objeto : x_colCampos) {
        const auto& group = r->objects[g++];
        if (!text::sameBytes(objeto.key, group.object.text)) return false;
        // Held by the set alone (and by this reference).
        const auto campos = objeto.value.as<Collection>();
        if (!campos || campos.use_count() != 2 ||
            static_cast<std::size_t>(campos->count()) != group.fields.size())
            return false;
        std::size_t f = 0;
        // Each value must still be text, as the second pass uses the result of stringIf() without
        // testing it.
        for (const Collection::Entry& campo : *campos)
            if (!campo.value.isString() ||
                !text::sameBytes(campo.key, r->fields[group.fields[f++]].nameKey.text))
                return false;
    }
    g = 0;
    // Only now are texts overwritten; assign() can reuse the room each string already has when the
    // new text fits in it.
    for (Collection::Entry& objeto : x_colCampos) {
        const auto& group = r->objects[g++];
        std::size_t f = 0;
        for (Collection::Entry& campo : *objeto.value.pointer<Collection>())
            campo.value.stringIf()->assign(
                lustam::cutField(p_strRegistro, r->fields[group.fields[f++]]));
    }
    x_strTipoRegistro = r->name;
    return true;
}

std::string Lustam::strObtenerCampo(const std::string& p_strRegistro, const std::string& p_strCampo,
                                    const std::string& p_strObjeto, int32_t p_lngReservado,
                                    std::string& x_strError) const {
    x_strError.clear();
    try {
        return strObtenerCampo(p_strRegistro, p_strCampo, p_strObjeto, p_lngReservado);
    } catch (const RuntimeError& e) {
        // The description is copied out and the same exception goes on to the caller. Failures of
        // other types pass through with x_strError still empty.
        x_strError = e.description();
        throw;
    }
}

std::string Lustam::strObtenerCampo(const std::string& p_strRegistro, const std::string& p_strCampo,
                                    const std::string& p_strObjeto,
                                    int32_t /*p_lngReservado*/) const {
    // fieldOf falls back to other records when the line selects none, so a field can be read even
    // from a line that recordOf would not place.
    const Field* fd = layout().fieldOf(p_strRegistro, p_strCampo, p_strObjeto);
    if (!fd) missing(fieldWords(p_strCampo, p_strObjeto));
    return std::string(lustam::cutField(p_strRegistro, *fd));
}

bool Lustam::booValidarRegistro(const std::string& p_strRegistro,
                                const CollectionPtr& x_colErrores) const {
    if (!x_colErrores) return false;
    if (!layout_) {
        x_colErrores->add(noLayoutText());
        return false;
    }
    const Record* r = layout_->recordOf(p_strRegistro);
    if (!r) return true;
    bool ok = true;
    for (const auto& fd : r->fields) {
        // Fields are in line order, so the first one that ends beyond the line also ends the
        // check. With a line of 12 characters, a field from 11 of width 5 ends at 15, and it and
        // those after it are left out.
        if (static_cast<std::size_t>(fd.end()) > p_strRegistro.size()) break;
        if (auto fault = lustam::checkField(fd, lustam::cutField(p_strRegistro, fd))) {
            x_colErrores->add(*fault);
            ok = false;
        }
    }
    return ok;
}

std::string Lustam::strFormarRegistro(const std::string& p_strNombreRegistro,
                                      const CollectionPtr& p_colValores,
                                      bool p_booMarcarNoCaben) const {
    requireCollection(p_colValores);
    const Record& r = recordNamed(layout(), p_strNombreRegistro);
    requireCount(r, static_cast<std::size_t>(p_colValores->count()));
    // One spare per field, sized before the loop: the views in `values` may point into these
    // strings, and growing the vector later would move them. values.size() is the index of the
    // value being added.
    std::vector<std::string> spare(r.fields.size());
    std::vector<std::string_view> values;
    values.reserve(r.fields.size());
    for (const auto& [key, value] : *p_colValores)
        values.push_back(textOf(value, spare[values.size()]));
    std::string line;
    joinFields(
        r, [&](std::size_t i) { return values[i]; },
        p_booMarcarNoCaben ? lustam::Misfit::Mark : lustam::Misfit::CutText, line);
    return line;
}

void Lustam::FormarRegistroEn(const std::string& p_strNombreRegistro,
                              std::span<const std::string_view> p_valores, bool p_booMarcarNoCaben,
                              std::string& x_strLinea) const {
    const Record& r = recordNamed(layout(), p_strNombreRegistro);
    requireCount(r, p_valores.size());
    // The caller's buffer is taken over and rewritten from its start, so no value in p_valores may
    // be a view into x_strLinea.
    std::string line = std::move(x_strLinea);
    joinFields(
        r, [&](std::size_t i) { return p_valores[i]; },
        p_booMarcarNoCaben ? lustam::Misfit::Mark : lustam::Misfit::CutText, line);
    x_strLinea = std::move(line);
}

bool Lustam::booAsignarCampo(std::string& x_strRegistro, const std::string& p_strValor,
                             const std::string& p_strCampo, const std::string& p_strObjeto,
                             int32_t /*p_lngReservado*/, std::string& x_strError) const {
    x_strError.clear();
    try {
        const Field* fd = layout().fieldOf(x_strRegistro, p_strCampo, p_strObjeto);
        if (!fd) missing(fieldWords(p_strCampo, p_strObjeto));
        std::string text = lustam::fitValue(*fd, p_strValor, lustam::Misfit::Refuse);
        // Changed on a copy, so that a failure on the way leaves the caller's line whole.
        std::string line = x_strRegistro;
        if (line.size() < static_cast<std::size_t>(fd->end()))
            line.resize(static_cast<std::size_t>(fd->end()), ' ');
        // Positions count from 1, offsets from 0. The text is exactly as wide as the field, so
        // nothing behind it shifts. For a field from 11 of width 5 and a line of 8 characters, the
        // line grows to 15 and offsets 10 to 14 are replaced.
        line.replace(static_cast<std::size_t>(fd->start - 1), text.size(), text);
        x_strRegistro = std::move(line);
        return true;
    } catch (...) {
        x_strError = describeCurrentFailure().description;
        return false;
    }
}

bool Lustam::booAsignarCampo(std::string& x_strRegistro, const std::string& p_strValor,
                             const std::string& p_strCampo) const {
    std::string ignored;
    return booAsignarCampo(x_strRegistro, p_strValor, p_strCampo, {}, 0, ignored);
}

std::string Lustam::strFormarRegistroMAC(const std::string& p_strTipoRegistro,
                                         const CollectionPtr& p_colValores) const {
    requireCollection(p_colValores);
    const Record& r = recordNamed(layout(), p_strTipoRegistro);
    // One spare is enough here: joinFields appends each value to the line before it asks for the
    // next, which may overwrite `spare`.
    std::string spare, line;
    joinFields(
        r,
        [&](std::size_t i) -> std::string_view {
            const Field& fd = r.fields[i];
            // The count is not compared as in strFormarRegistro: values under other keys are
            // ignored, and a field without a key, or whose key is absent, gets an empty text.
            const Variant* v = fd.key.empty() ? nullptr : p_colValores->find(fd.valueKey);
            return v ? textOf(*v, spare) : std::string_view();
        },
        lustam::Misfit::CutText, line);
    return line;
}

std::vector<std::string> Lustam::ClavesValores(const std::string& p_strTipoRegistro) const {
    const Record& r = recordNamed(layout(), p_strTipoRegistro);
    std::vector<std::string> claves;
    claves.reserve(r.fields.size());
    // Fields without a key keep their place as "", so entry i belongs to field i and the list can
    // be walked beside the values for FormarRegistroEn.
    for (const Field& fd : r.fields) claves.push_back(fd.key);
    return claves;
}

}  // namespace orv
