/*
 * Keeps the newest declaration live and packs earlier ones, where possible, into records of a
 * temporary file. Adding one sends the previous last through booGuardar and booEscribir into a
 * buffer that booVaciar writes out; item comes back through booLeer and Rehacer into four slots,
 * and Devolver stores a changed one when its slot is needed. An entry of length zero means vivas_;
 * otherwise its offset lies in the buffer from escritos_ on, in the file below it. Even reading
 * can write and fail, so entries are checked again afterwards.
 */
#include "model/ListaDeclaraciones.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "model/FicherosTemporales.h"
#include "model/clsDeclaracion.h"
#include "model/clsPresentacion.h"
#include "platform/error.h"
#include "platform/failure.h"
#include "platform/fs.h"

namespace orv {

namespace {

// Records go to their file in writes of this size, and are read in blocks
// of it (a record longer than a block is read on its own).
constexpr std::size_t kBloque = 256 * 1024;

// NIF_DECTE of the declarant as it is held; nullopt when it cannot be read.
// The values of a released declaration are read in their compact form,
// without making them again.
std::optional<std::string> nifDe(const ValoresCompactos& p_Valores) {
    std::optional<std::string> nif;
    quietly([&] {
        Variant valor;
        if (!p_Valores.booLeer("DECLARANTE", "NIF_DECTE", valor)) throwError(err::kObjectRequired);
        nif = valor.toString();
    });
    return nif;
}

std::optional<std::string> nifDe(const clsDeclaracion& p_Declaracion) {
    if (!p_Declaracion.objDeclarante) return std::nullopt;
    return nifDe(p_Declaracion.objDeclarante->colValores);
}

}  // namespace

void ListaDeclaraciones::Entradas::agregar() {
    // A block holds 65,536 entries of 18 bytes, so index 65,536 opens the second one.
    if (n_ % kPorBloque == 0) bloques_.push_back(std::make_unique<char[]>(kPorBloque * kBytes));
    ++n_;
    poner(n_ - 1, 0, kEnMemoria);
    nif(n_ - 1)[0] = 0;
}

uint64_t ListaDeclaraciones::Entradas::sitio(std::size_t i) const {
    uint64_t s;
    // Entry 1 starts at byte 18, not a multiple of eight; memcpy needs no alignment.
    std::memcpy(&s, byte(i), sizeof s);
    return s;
}

void ListaDeclaraciones::Entradas::poner(std::size_t i, uint64_t p_lngDesde, uint32_t p_lngLargo) {
    // Offset 300 and length 20 pack as 300 * 16,777,216 + 20 = 5,033,164,820. A length above
    // kLargoMaximo would spill into the offset, so callers check it first.
    const uint64_t s = p_lngDesde << 24 | p_lngLargo;
    std::memcpy(byte(i), &s, sizeof s);
}

ListaDeclaraciones::ListaDeclaraciones(clsPresentacion* p_Presentacion)
    : presentacion_(p_Presentacion) {}

ListaDeclaraciones::~ListaDeclaraciones() {
    Cerrar();
}

int32_t ListaDeclaraciones::lngEnMemoria() const {
    int32_t n = static_cast<int32_t>(vivas_.size());
    for (const Rehecha& r : rehechas_)
        if (r.declaracion) ++n;
    return n;
}

clsDeclaracion& ListaDeclaraciones::add(std::unique_ptr<clsDeclaracion> p_Declaracion) {
    if (!p_Declaracion) throwError(err::kObjectRequired);
    if (!empty()) {
        auto it = vivas_.find(count());
        // Erased only once stored; a reference that add gave for it earlier is then no longer
        // valid.
        if (it != vivas_.end() && booGuardar(count(), *it->second)) vivas_.erase(it);
    }
    const int32_t posicion = count() + 1;
    entradas_.agregar();
    clsDeclaracion& d = *p_Declaracion;
    vivas_[posicion] = std::move(p_Declaracion);
    return d;
}

bool ListaDeclaraciones::booGuardar(int32_t p_lngPosicion, clsDeclaracion& p_Declaracion) {
    if (booFallo_ || !presentacion_ || p_Declaracion.objPresentacion != presentacion_) return false;
    std::string registro;
    // The limits are the entry's 24 bits of length and 40 of offset. Failing here leaves booFallo_
    // unset, so later declarations can still be stored.
    if (!p_Declaracion.booRegistro(presentacion_->ficherosDeclaraciones_.get(), registro) ||
        registro.size() > Entradas::kLargoMaximo ||
        escritos_ + pendiente_.size() + registro.size() >= Entradas::kFinMaximo)
        return false;
    uint64_t desde = 0;
    if (!booEscribir(registro, desde)) return false;
    const auto i = static_cast<std::size_t>(p_lngPosicion - 1);
    entradas_.poner(i, desde, static_cast<uint32_t>(registro.size()));
    // The identifier, for the repeated-declarant check without the record.
    PonerNif(i, p_Declaracion);
    // A failed write of the buffer made the records it held live again.
    return entradas_.largo(i) != kEnMemoria;
}

bool ListaDeclaraciones::booEscribir(const std::string& p_strRegistro, uint64_t& p_lngDesde) {
    if (booFallo_) return false;
    // The file is made when the first record is stored; one descriptor then serves appending,
    // rewriting and reading, hence O_RDWR.
    if (fd_ < 0) {
        quietly([&] { ruta_ = strCrearFicheroTemporal("QKR"); });
        if (!ruta_.empty()) fd_ = ::open(fs::native(ruta_).c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd_ < 0) {
            booFallo_ = true;
            BorrarFicheroTemporal(ruta_);
            return false;
        }
    }
    // The offset the record will have in the file: with 262,200 bytes written and 100 pending,
    // 262,300.
    p_lngDesde = escritos_ + pendiente_.size();
    pendiente_ += p_strRegistro;
    return pendiente_.size() < kBloque || booVaciar();
}

bool ListaDeclaraciones::booVaciar() const {
    // escritos_ advances only when the whole buffer went out. After a partial write it stays put,
    // so the buffered records all count as unwritten and are recovered below.
    const std::size_t hecho = fs::writeAt(fd_, pendiente_.data(), pendiente_.size(), escritos_);
    if (hecho == pendiente_.size()) {
        escritos_ += hecho;
        pendiente_.clear();
        return true;
    }
    // The records that did not reach the file are made again from their
    // bytes and stay in memory; no more are stored.
    booFallo_ = true;
    for (std::size_t i = entradas_.size(); i-- > 0;) {
        // The whole table is searched because booReescribir can append a new record for an old
        // position.
        if (entradas_.largo(i) == kEnMemoria || entradas_.desde(i) < escritos_) continue;
        const std::string_view registro(pendiente_.data() + (entradas_.desde(i) - escritos_), entradas_.largo(i));
        vivas_[static_cast<int32_t>(i + 1)] = clsDeclaracion::Rehacer(
            registro, presentacion_, presentacion_->ficherosDeclaraciones_);
        entradas_.poner(i, 0, kEnMemoria);
    }
    pendiente_.clear();
    return false;
}

bool ListaDeclaraciones::booLeer(uint64_t p_lngDesde, uint32_t p_lngLargo,
                                 std::string& p_strRegistro) const {
    if (p_lngDesde + p_lngLargo > escritos_) {
        // Still in the buffer.
        if (p_lngDesde >= escritos_) {
            p_strRegistro.assign(pendiente_, p_lngDesde - escritos_, p_lngLargo);
            return true;
        }
        if (!booVaciar()) return false;
    }
    // Reading forward, 500-byte records from offset 0 are served from one block up to the 524th;
    // the next would end at 262,500, past the block's 262,144 bytes, so a new block starts at
    // 262,000.
    if (p_lngDesde < bloqueDesde_ || p_lngDesde + p_lngLargo > bloqueDesde_ + bloque_.size()) {
        bloque_.resize(std::max<std::size_t>(kBloque, p_lngLargo));
        bloque_.resize(fs::readAt(fd_, bloque_.data(), bloque_.size(), p_lngDesde));
        bloqueDesde_ = p_lngDesde;
        if (bloque_.size() < p_lngLargo) {
            bloque_.clear();
            return false;
        }
    }
    p_strRegistro.assign(bloque_, p_lngDesde - bloqueDesde_, p_lngLargo);
    return true;
}

void ListaDeclaraciones::Devolver(Rehecha& p_Rehecha) const {
    std::unique_ptr<clsDeclaracion> d = std::move(p_Rehecha.declaracion);
    const int32_t posicion = p_Rehecha.posicion;
    const std::string leido = std::move(p_Rehecha.registro);
    p_Rehecha = {};
    const auto i = static_cast<std::size_t>(posicion - 1);
    std::string registro;
    const bool guardable =
        !booFallo_ && d->booRegistro(presentacion_->ficherosDeclaraciones_.get(), registro);
    // Comparing the record bytes finds a change without a flag in the declaration; an unchanged
    // one is simply dropped.
    if (guardable && registro == leido) return;
    // Changed: written back in its place when it has the same length, else
    // at the end; one that cannot be written stays in memory.
    if (!guardable || registro.size() > Entradas::kLargoMaximo || !booReescribir(i, registro)) {
        entradas_.poner(i, 0, kEnMemoria);
        // Replaces any copy booVaciar rebuilt from the older record, so the changed state wins.
        vivas_[posicion] = std::move(d);
        return;
    }
    // A failed write of the buffer made it live again from its new bytes.
    if (entradas_.largo(i) != kEnMemoria) PonerNif(i, *d);
}

// A 120-byte record at offset 5,000 stays there if the new one also has 120 bytes; one of 130 goes
// to the end, and the old bytes lie unused until the file is deleted. On false the caller must
// keep the declaration in memory.
bool ListaDeclaraciones::booReescribir(std::size_t i, const std::string& p_strRegistro) const {
    if (p_strRegistro.size() == entradas_.largo(i) && entradas_.desde(i) >= escritos_) {
        pendiente_.replace(entradas_.desde(i) - escritos_, p_strRegistro.size(), p_strRegistro);
        return true;
    }
    if (p_strRegistro.size() == entradas_.largo(i)) {
        // The cached block may cover this record, and booLeer would go on serving its old bytes.
        bloque_.clear();
        if (fs::writeAt(fd_, p_strRegistro.data(), p_strRegistro.size(), entradas_.desde(i)) ==
            p_strRegistro.size())
            return true;
        booFallo_ = true;
        return false;
    }
    // At the end, the entry pointed at it.
    if (escritos_ + pendiente_.size() + p_strRegistro.size() >= Entradas::kFinMaximo) return false;
    // The entry must point at the new place before booVaciar runs, which finds the records to
    // recover through their entries.
    entradas_.poner(i, escritos_ + pendiente_.size(), static_cast<uint32_t>(p_strRegistro.size()));
    pendiente_ += p_strRegistro;
    if (pendiente_.size() >= kBloque) booVaciar();
    return true;
}

void ListaDeclaraciones::PonerNif(std::size_t i, const clsDeclaracion& p_Declaracion) const {
    char* nif = entradas_.nif(i);
    const std::optional<std::string> leido = nifDe(p_Declaracion);
    if (!leido) {
        nif[0] = 0;
    } else if (leido->size() < kNif) {
        // An empty identifier gives state 1, distinct from 0 for unreadable; nine characters give
        // state 10 and fill the slot.
        nif[0] = static_cast<char>(1 + leido->size());
        leido->copy(nif + 1, leido->size());
    } else {
        nif[0] = static_cast<char>(kNifLargo);
    }
}

clsDeclaracion& ListaDeclaraciones::item(int32_t p_lngPosicion) const {
    if (p_lngPosicion < 1 || p_lngPosicion > count()) throwError(err::kSubscript);
    // The slots are searched before the entry, since a declaration there may hold changes its
    // record lacks.
    for (Rehecha& r : rehechas_)
        if (r.declaracion && r.posicion == p_lngPosicion) {
            r.uso = ++usos_;
            return *r.declaracion;
        }
    const auto i = static_cast<std::size_t>(p_lngPosicion - 1);
    if (entradas_.largo(i) == kEnMemoria) return *vivas_.at(p_lngPosicion);
    std::string registro;
    const bool leido = booLeer(entradas_.desde(i), entradas_.largo(i), registro);
    // A failed write of the buffer made it live again.
    if (entradas_.largo(i) == kEnMemoria) return *vivas_.at(p_lngPosicion);
    if (!leido) throwError(err::kIo, "No se puede leer el fichero '" + ruta_ + "'");
    // Built before a slot is freed, so a failure here leaves the kept declarations in place.
    std::unique_ptr<clsDeclaracion> d =
        clsDeclaracion::Rehacer(registro, presentacion_, presentacion_->ficherosDeclaraciones_);
    if (!d) throwError(err::kIo, "No se puede leer el fichero '" + ruta_ + "'");
    // The one used longest ago makes room.
    Rehecha* sitio = &rehechas_[0];
    // A free slot is taken first, else the smallest uso: with 7, 4, 9 and 5 the second leaves.
    for (Rehecha& r : rehechas_) {
        if (!r.declaracion) {
            sitio = &r;
            break;
        }
        if (r.uso < sitio->uso) sitio = &r;
    }
    if (sitio->declaracion) {
        Devolver(*sitio);
        // Writing back the old occupant may have failed and brought the wanted record to vivas_; d
        // is then dropped, so that one position does not have two objects.
        if (entradas_.largo(i) == kEnMemoria) return *vivas_.at(p_lngPosicion);
    }
    sitio->posicion = p_lngPosicion;
    sitio->declaracion = std::move(d);
    sitio->registro = std::move(registro);
    sitio->uso = ++usos_;
    return *sitio->declaracion;
}

std::optional<std::string> ListaDeclaraciones::strNIFDeclarante(int32_t p_lngPosicion) const {
    if (p_lngPosicion < 1 || p_lngPosicion > count()) throwError(err::kSubscript);
    for (const Rehecha& r : rehechas_)
        if (r.declaracion && r.posicion == p_lngPosicion) return nifDe(*r.declaracion);
    const auto i = static_cast<std::size_t>(p_lngPosicion - 1);
    if (entradas_.largo(i) == kEnMemoria) return nifDe(*vivas_.at(p_lngPosicion));
    const char* nif = entradas_.nif(i);
    const auto estado = static_cast<unsigned char>(nif[0]);
    if (estado == 0) return std::nullopt;
    if (estado != kNifLargo) return std::string(nif + 1, estado - 1u);
    std::optional<std::string> largo;
    // Going through item takes a slot, so this query can push out a kept declaration and end
    // references to it.
    quietly([&] { largo = nifDe(item(p_lngPosicion)); });
    return largo;
}

void ListaDeclaraciones::clear() {
    // Each Terminar runs under quietly so that one failure does not stop the rest. Changes in the
    // slots are not written back, as the file goes too.
    for (auto& [posicion, d] : vivas_) quietly([&] { d->Terminar(); });
    for (Rehecha& r : rehechas_)
        if (r.declaracion) quietly([&] { r.declaracion->Terminar(); });
    vivas_.clear();
    rehechas_ = {};
    entradas_.clear();
    Cerrar();
}

void ListaDeclaraciones::Cerrar() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    BorrarFicheroTemporal(ruta_);
    escritos_ = 0;
    booFallo_ = false;
    // Swapping releases the buffer's memory, which clear() would usually keep. With fd_ and
    // booFallo_ reset, a later add can start a new file.
    std::string().swap(pendiente_);
    std::string().swap(bloque_);
    bloqueDesde_ = 0;
}

}  // namespace orv
