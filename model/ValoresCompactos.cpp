#include "model/ValoresCompactos.h"

#include <cstdint>
#include <cstring>
#include <typeinfo>

#include "platform/text.h"

namespace orv {

namespace {

// The text: for each item, in position order, its key, its type and its
// value; an object's items follow it as a text of their own.
void poner(std::string& p_strTexto, const void* p_Datos, std::size_t p_lngBytes) {
    p_strTexto.append(static_cast<const char*>(p_Datos), p_lngBytes);
}

void ponerTexto(std::string& p_strTexto, const std::string& p_strValor) {
    const auto n = static_cast<uint32_t>(p_strValor.size());
    poner(p_strTexto, &n, sizeof n);
    p_strTexto += p_strValor;
}

// Appends the items of the collection; false when one cannot be kept (an
// object where `p_booObjetos` is false, an object that is no plain
// collection or that someone else holds).
bool booPonerColeccion(std::string& p_strTexto, const Collection& p_Coleccion, bool p_booObjetos) {
    const auto n = static_cast<uint32_t>(p_Coleccion.count());
    poner(p_strTexto, &n, sizeof n);
    for (const Collection::Entry& e : p_Coleccion) {
        ponerTexto(p_strTexto, e.key);
        const VarType tipo = e.value.type();
        p_strTexto += static_cast<char>(tipo);
        switch (tipo) {
            case VarType::Empty:
            case VarType::Null:
                break;
            case VarType::Boolean:
                p_strTexto += e.value.toBool() ? '\1' : '\0';
                break;
            case VarType::Integer: {
                const int16_t v = e.value.toInt16();
                poner(p_strTexto, &v, sizeof v);
                break;
            }
            case VarType::Long: {
                const int32_t v = e.value.toInt32();
                poner(p_strTexto, &v, sizeof v);
                break;
            }
            case VarType::Double: {
                const double v = e.value.toDouble();
                poner(p_strTexto, &v, sizeof v);
                break;
            }
            case VarType::Currency: {
                const int64_t v = e.value.toCurrency().raw();
                poner(p_strTexto, &v, sizeof v);
                break;
            }
            case VarType::String:
                ponerTexto(p_strTexto, *e.value.stringIf());
                break;
            case VarType::Object: {
                if (!p_booObjetos) return false;
                const Collection* c = e.value.pointer<Collection>();
                // Held by this item alone (the copy taken here aside).
                if (!c || typeid(*c) != typeid(Collection) || e.value.toObject().use_count() > 2)
                    return false;
                if (!booPonerColeccion(p_strTexto, *c, false)) return false;
                break;
            }
        }
    }
    return true;
}

class Lector {
public:
    explicit Lector(const std::string& p_strTexto) : p_(p_strTexto.data()) {}
    template <class T>
    T valor() {
        T v;
        std::memcpy(&v, p_, sizeof v);
        p_ += sizeof v;
        return v;
    }
    std::string texto() {
        const auto n = valor<uint32_t>();
        std::string t(p_, n);
        p_ += n;
        return t;
    }
    // Passes over the next item's type and value.
    void saltarValor() {
        switch (static_cast<VarType>(valor<char>())) {
            case VarType::Empty:
            case VarType::Null:
                break;
            case VarType::Boolean:
                p_ += 1;
                break;
            case VarType::Integer:
                p_ += sizeof(int16_t);
                break;
            case VarType::Long:
                p_ += sizeof(int32_t);
                break;
            case VarType::Double:
                p_ += sizeof(double);
                break;
            case VarType::Currency:
                p_ += sizeof(int64_t);
                break;
            case VarType::String:
                p_ += valor<uint32_t>();
                break;
            case VarType::Object:
                for (uint32_t n = valor<uint32_t>(); n > 0; --n) {
                    p_ += valor<uint32_t>();
                    saltarValor();
                }
                break;
        }
    }
    // In a collection's items: goes to the value of the one under the key
    // (false, past them all, when none is).
    bool buscar(std::string_view p_strClave) {
        for (uint32_t n = valor<uint32_t>(); n > 0; --n) {
            const auto largo = valor<uint32_t>();
            const std::string_view clave(p_, largo);
            p_ += largo;
            if (!clave.empty() && text::equalsNoCase(clave, p_strClave)) return true;
            saltarValor();
        }
        return false;
    }
    CollectionPtr coleccion() {
        auto c = newCollection();
        const auto n = valor<uint32_t>();
        c->reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
            std::string clave = texto();
            c->add(item(), clave);
        }
        return c;
    }

    // The item whose type and value come next.
    Variant item() {
        switch (static_cast<VarType>(valor<char>())) {
            case VarType::Empty:
                return Variant();
            case VarType::Null:
                return Variant::null();
            case VarType::Boolean:
                return Variant(valor<char>() != 0);
            case VarType::Integer:
                return Variant(valor<int16_t>());
            case VarType::Long:
                return Variant(valor<int32_t>());
            case VarType::Double:
                return Variant(valor<double>());
            case VarType::Currency:
                return Variant(Currency::fromRaw(valor<int64_t>()));
            case VarType::String:
                return Variant(texto());
            case VarType::Object:
                return Variant(coleccion());
        }
        return Variant();
    }

private:
    const char* p_;
};

}  // namespace

const CollectionPtr& ValoresCompactos::ptr() const {
    if (!valores_ && !compacto_.empty()) {
        valores_ = Lector(compacto_).coleccion();
        compacto_.clear();
        compacto_.shrink_to_fit();
    }
    return valores_;
}

bool ValoresCompactos::booLeer(std::string_view p_strObjeto, std::string_view p_strClave,
                               Variant& x_Valor) const {
    if (valores_) {
        const Variant* objeto = valores_->find(p_strObjeto);
        const Collection* registro =
            objeto && objeto->isObject() ? objeto->pointer<Collection>() : nullptr;
        const Variant* valor = registro ? registro->find(p_strClave) : nullptr;
        if (!valor) return false;
        x_Valor = *valor;
        return true;
    }
    if (compacto_.empty()) return false;
    Lector lector(compacto_);
    if (!lector.buscar(p_strObjeto)) return false;
    // Only an object holds items.
    if (static_cast<VarType>(lector.valor<char>()) != VarType::Object) return false;
    if (!lector.buscar(p_strClave)) return false;
    x_Valor = lector.item();
    return true;
}

bool ValoresCompactos::Compactar() {
    if (!valores_) return !compacto_.empty();
    if (valores_.use_count() > 1) return false;
    // The declarants of a run are alike: the text of the last one is the
    // room this one is given, so it is seldom made bigger or copied.
    static thread_local std::size_t ultimo = 0;
    std::string texto;
    texto.reserve(ultimo);
    if (!booPonerColeccion(texto, *valores_, true)) return false;
    ultimo = texto.size();
    texto.shrink_to_fit();
    compacto_ = std::move(texto);
    valores_.reset();
    return true;
}

}  // namespace orv
