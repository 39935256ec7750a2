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

std::string joinFields(const Record& r, const std::vector<std::string>& values,
                       lustam::Misfit misfit = lustam::Misfit::CutText) {
    std::string line;
    line.reserve(static_cast<std::size_t>(r.length));
    for (std::size_t i = 0; i < r.fields.size(); ++i)
        line += lustam::fitValue(r.fields[i], values[i], misfit);
    return line;
}

}  // namespace

Lustam::Lustam() = default;
Lustam::~Lustam() = default;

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
    // A record has few objects: they are found by a look along them.
    std::vector<std::pair<const std::string*, CollectionPtr>> objects;
    try {
        for (const auto& fd : r->fields) {
            for (const auto& object : fd.objects) {
                CollectionPtr* fields = nullptr;
                for (auto& [name, its] : objects)
                    if (text::equalsNoCase(*name, object)) fields = &its;
                if (!fields) fields = &objects.emplace_back(&object, newCollection()).second;
                (*fields)->add(lustam::cutField(p_strRegistro, fd), fd.name);
            }
        }
        for (const auto& [object, fields] : objects)
            if (x_colCampos->contains(*object)) return false;
        for (const auto& [object, fields] : objects) x_colCampos->add(fields, *object);
    } catch (...) {
        return false;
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
        x_strError = e.description();
        throw;
    }
}

std::string Lustam::strObtenerCampo(const std::string& p_strRegistro, const std::string& p_strCampo,
                                    const std::string& p_strObjeto,
                                    int32_t /*p_lngReservado*/) const {
    const Field* fd = layout().fieldOf(p_strRegistro, p_strCampo, p_strObjeto);
    if (!fd) missing(fieldWords(p_strCampo, p_strObjeto));
    return lustam::cutField(p_strRegistro, *fd);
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
    if (static_cast<std::size_t>(p_colValores->count()) != r.fields.size())
        throwError(err::kInvalidCall, "El registro " + r.name + " tiene " +
                                          std::to_string(r.fields.size()) +
                                          " campos y se han dado " +
                                          std::to_string(p_colValores->count()) + " valores");
    std::vector<std::string> values;
    for (const auto& [key, value] : *p_colValores) values.push_back(value.toString());
    return joinFields(r, values,
                      p_booMarcarNoCaben ? lustam::Misfit::Mark : lustam::Misfit::CutText);
}

bool Lustam::booAsignarCampo(std::string& x_strRegistro, const std::string& p_strValor,
                             const std::string& p_strCampo, const std::string& p_strObjeto,
                             int32_t /*p_lngReservado*/, std::string& x_strError) const {
    x_strError.clear();
    try {
        const Field* fd = layout().fieldOf(x_strRegistro, p_strCampo, p_strObjeto);
        if (!fd) missing(fieldWords(p_strCampo, p_strObjeto));
        std::string text = lustam::fitValue(*fd, p_strValor, lustam::Misfit::Refuse);
        std::string line = x_strRegistro;
        if (line.size() < static_cast<std::size_t>(fd->end()))
            line.resize(static_cast<std::size_t>(fd->end()), ' ');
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
    std::vector<std::string> values;
    for (const auto& fd : r.fields) {
        const Variant* v = fd.key.empty() ? nullptr : p_colValores->find(fd.key);
        values.push_back(v ? v->toString() : std::string());
    }
    return joinFields(r, values);
}

}  // namespace orv
