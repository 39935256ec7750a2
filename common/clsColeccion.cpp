/*
 * Keeps three parallel collections in which one position describes one item: its value, its key
 * and the position recorded when it was added. Add appends to all three and Remove drops the same
 * position from all three, which keeps them aligned. They are created on the first Add, and the
 * reads accept that they may not exist yet.
 */
#include "common/clsColeccion.h"

#include "common/basicas/FuncionesBasicas.h"
#include "platform/failure.h"

namespace orv {

clsColeccion::~clsColeccion() {
    Clear();
}

void clsColeccion::create() {
    if (!colElementos_) colElementos_ = newCollection();
    if (!colClaves_) colClaves_ = newCollection();
    if (!colIndices_) colIndices_ = newCollection();
}

void clsColeccion::Add(const Variant& p_varItem, const std::string& p_strClave) {
    quietly([&] {
        create();
        if (booStrVacio(p_strClave)) {
            colElementos_->add(p_varItem);
            // Placeholders for an item without key; without them later keys would sit at the wrong
            // positions.
            colClaves_->add(std::string());
            colIndices_->add(int32_t{0});
            return;
        }
        // Tried before the other two grow: a key already in use stops here with all three still
        // the same length.
        if (!colElementos_->tryAdd(p_varItem, p_strClave)) return;
        colClaves_->add(p_strClave);
        // The count already includes the new item, so the third item records 3.
        colIndices_->add(colElementos_->count(), p_strClave);
    });
}

std::vector<Variant> clsColeccion::NewEnum() const {
    std::vector<Variant> items;
    quietly([&] {
        if (!colElementos_) return;
        for (const auto& e : *colElementos_) items.push_back(e.value);
    });
    return items;
}

void clsColeccion::Remove(const Variant& p_varClave) {
    quietly([&] {
        if (!colElementos_) return;
        // Resolved to a position because colClaves_ holds no keys of its own and can only be
        // removed from by number. The text "2" is therefore a key, not position 2.
        int32_t position = p_varClave.isString() ? colElementos_->positionOf(p_varClave.toString())
                                                 : p_varClave.toInt32();
        if (position < 1 || position > colElementos_->count()) return;
        colElementos_->remove(position);
        colClaves_->remove(position);
        // The remaining numbers stay as recorded: after removing the first of three items, the
        // last one sits at position 2 but lngIndice still gives 3.
        colIndices_->remove(position);
    });
}

Variant clsColeccion::Item(const Variant& p_varClave) const {
    Variant item;
    quietly([&] {
        if (colElementos_) item = colElementos_->item(p_varClave);
    });
    return item;
}

std::string clsColeccion::strClave(int32_t p_lngIndice) const {
    std::string key;
    quietly([&] {
        if (colClaves_ && p_lngIndice >= 1 && p_lngIndice <= colClaves_->count())
            key = colClaves_->item(p_lngIndice).toString();
    });
    return key;
}

int32_t clsColeccion::lngIndice(const std::string& p_strClave) const {
    int32_t position = 0;
    quietly([&] {
        if (!colIndices_) return;
        if (const Variant* v = colIndices_->find(p_strClave)) position = v->toInt32();
    });
    return position;
}

int32_t clsColeccion::lngCount() const {
    return colElementos_ ? colElementos_->count() : 0;
}

void clsColeccion::Clear() {
    // Separate calls, so a failure in one collection does not keep the others from being released.
    quietly([&] { lngBorrarColeccion(colElementos_); });
    quietly([&] { lngBorrarColeccion(colClaves_); });
    quietly([&] { lngBorrarColeccion(colIndices_); });
}

}  // namespace orv
