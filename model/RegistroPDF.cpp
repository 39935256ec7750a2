#include "model/RegistroPDF.h"

#include "objects/clsgestorObjetos.h"
#include "objects/conversion/FuncConversionYColecciones.h"
#include "outside/lustam/Lustam.h"
#include "platform/failure.h"
#include "platform/text.h"

namespace orv {

namespace {

// The place of the key among `claves` (compared as a table's keys are), or
// claves.size().
std::size_t lugarDe(const std::vector<std::string_view>& claves, std::string_view clave) {
    std::size_t i = 0;
    while (i < claves.size() && !text::equalsNoCase(claves[i], clave)) ++i;
    return i;
}

}  // namespace

bool FormadorRegistroPDF::booPreparar(clsgestorObjetos& p_gestor, const Lustam& p_pdf,
                                      const std::string& p_strTipo,
                                      const std::string& p_strObjeto) {
    if (gestor_ == &p_gestor && pdf_ == &p_pdf && tipo_ == p_strTipo && objeto_ == p_strObjeto)
        return listo_;
    gestor_ = &p_gestor;
    pdf_ = &p_pdf;
    tipo_ = p_strTipo;
    objeto_ = p_strObjeto;
    claveObjeto_ = Collection::Key(p_strObjeto);
    listo_ = false;
    campos_.clear();
    partidas_.clear();
    tabla_ = p_gestor.tablaPropiedades(p_strObjeto);
    // The general way counts output positions in 16 bits.
    if (!tabla_ || tabla_->size() > INT16_MAX) return false;

    // The keys of the general way's table: the file texts first, in
    // definition order, then the box amounts. A number that is no number
    // shows a box there at every record, and a key given twice fails there.
    std::vector<std::string_view> textos, importes;
    for (std::size_t i = 0; i < tabla_->size(); ++i) {
        const PropiedadDefinida& p = (*tabla_)[i];
        if (!p.contador.valido() || !p.partida.valido()) return false;
        if (p.contador.valorOCero() != 0) {
            if (lugarDe(textos, p.claveContador.text) < textos.size()) return false;
            textos.push_back(p.claveContador.text);
        }
        if (p.partida.valorOCero() > 0) {
            if (lugarDe(textos, p.clavePartida.text) < textos.size() ||
                lugarDe(importes, p.clavePartida.text) < importes.size())
                return false;
            importes.push_back(p.clavePartida.text);
            partidas_.push_back(i);
        }
    }
    std::vector<std::string> claves;
    if (!quietly([&] { claves = p_pdf.ClavesValores(p_strTipo); })) return false;
    for (const std::string& clave : claves) {
        Campo c;
        if (!clave.empty()) {
            if (std::size_t t = lugarDe(textos, clave); t < textos.size()) {
                c = {Fuente::Texto, t};
            } else if (std::size_t m = lugarDe(importes, clave); m < importes.size()) {
                c = {Fuente::Importe, m};
            }
        }
        campos_.push_back(c);
    }
    numeroTextos_ = textos.size();
    importes_.resize(importes.size());
    cantidades_.resize(importes.size());
    valores_.resize(campos_.size());
    return listo_ = true;
}

bool FormadorRegistroPDF::booFormar(const CollectionPtr& p_colValores, std::string& x_strRegistro) {
    if (!listo_ || !p_colValores) return false;
    const Variant* enValores = p_colValores->find(claveObjeto_);
    const Collection* registro = enValores ? enValores->pointer<Collection>() : nullptr;
    if (!registro) return false;

    // The box amounts first, without a box: one the general way reads
    // through the manager (no Currency) or cannot turn into cents is left
    // to it, before any file text has shown a box.
    for (std::size_t m = 0; m < partidas_.size(); ++m) {
        if (partidas_[m] >= tabla_->size()) return false;
        const PropiedadDefinida& p = (*tabla_)[partidas_[m]];
        if (p.variante != VarType::Currency) return false;
        const Variant* v = registro->find(p.clave);
        if (!v || v->type() != VarType::Currency) return false;
        if (!quietly([&] { cantidades_[m] = v->toCurrency() * 100; })) return false;
    }
    if (!gestor_->booTextosFIC(enValores->as<Collection>(), objeto_, textos_) ||
        textos_.size() != numeroTextos_)
        return false;
    for (std::size_t m = 0; m < partidas_.size(); ++m)
        importes_[m] = strMemFic_Currency(cantidades_[m], 0);

    for (std::size_t i = 0; i < campos_.size(); ++i) {
        const Campo& c = campos_[i];
        valores_[i] = c.fuente == Fuente::Texto     ? std::string_view(textos_[c.indice])
                      : c.fuente == Fuente::Importe ? std::string_view(importes_[c.indice])
                                                    : std::string_view();
    }
    pdf_->FormarRegistroEn(tipo_, valores_, false, x_strRegistro);
    return true;
}

}  // namespace orv
