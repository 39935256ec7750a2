#pragma once
// ListaDeclaraciones: the declarations of a presentation, in the order of
// the data file, positions from 1, owned by the list.
//
// A run reads hundreds of thousands of declarations; what stays of each once
// it is checked and released (its number, counts, totals, flags, its parts
// of the temporary files and its declarant's compacted values) goes, when
// the next declaration joins the list, as one record to a temporary file of
// the list (prefix QKR), so the memory a run takes does not grow with its
// declarations: a stored declaration keeps 18 bytes in memory, its
// record's offset and length and its declarant's identifier (for the
// repeated-declarant check; one longer than 9 bytes is read from the
// record). A declaration that is not released, or that holds
// anything a record does not keep, stays in memory as it is, and so does
// the last one (the one the reading fills and checks).
//
// Reaching a stored declaration (item, first, a range-for) makes it again
// from its record: the same values, numbers and parts. The last few made
// are kept (a reference stays valid until four other stored declarations
// have been reached); a declaration made again whose state changed (an
// output sets its declarant's values) is written back when it leaves them,
// so every later use sees the change. A record that cannot be written is
// no fault of the run: the declarations it held are made again from the
// bytes still in memory and stay there, and the list stores no more. A
// record that cannot be read back is a failure (RuntimeError, I/O) of the
// reach, as a missing position is.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace orv {

class clsDeclaracion;
class clsPresentacion;

class ListaDeclaraciones {
public:
    class iterator {
    public:
        iterator(const ListaDeclaraciones* p_Lista, int32_t p_lngPosicion)
            : lista_(p_Lista), posicion_(p_lngPosicion) {}
        clsDeclaracion& operator*() const { return lista_->item(posicion_); }
        clsDeclaracion* operator->() const { return &lista_->item(posicion_); }
        iterator& operator++() {
            ++posicion_;
            return *this;
        }
        bool operator==(const iterator& o) const { return posicion_ == o.posicion_; }

    private:
        const ListaDeclaraciones* lista_;
        int32_t posicion_;
    };

    // `p_Presentacion` (not owned) is the presentation the list belongs to:
    // only its declarations are stored as records.
    explicit ListaDeclaraciones(clsPresentacion* p_Presentacion = nullptr);
    ~ListaDeclaraciones();
    ListaDeclaraciones(const ListaDeclaraciones&) = delete;
    ListaDeclaraciones& operator=(const ListaDeclaraciones&) = delete;

    int32_t count() const { return static_cast<int32_t>(entradas_.size()); }
    bool empty() const { return entradas_.size() == 0; }

    // Appends the declaration (a null pointer throws: there is nothing to
    // own) and gives it back. The one that was last until now is stored as
    // a record when it can be.
    clsDeclaracion& add(std::unique_ptr<clsDeclaracion> p_Declaracion);

    // The declaration at the position (from 1); throws when there is none.
    clsDeclaracion& item(int32_t p_lngPosicion) const;
    clsDeclaracion& first() const { return item(1); }
    clsDeclaracion& last() const { return item(count()); }

    // NIF_DECTE of the declarant at the position as it is held; nullopt
    // when it cannot be read. A stored declaration is not made again.
    std::optional<std::string> strNIFDeclarante(int32_t p_lngPosicion) const;

    // Terminates every declaration in memory, destroys them and forgets the
    // records, deleting their file.
    void clear();

    iterator begin() const { return iterator(this, 1); }
    iterator end() const { return iterator(this, count() + 1); }

    // How many declarations are held in memory (the last, those that could
    // not be stored, those made again and kept for their next use).
    int32_t lngEnMemoria() const;

private:
    struct Rehecha {
        int32_t posicion = 0;
        std::unique_ptr<clsDeclaracion> declaracion;
        std::string registro;  // the record it was made from
        uint64_t uso = 0;
    };
    static constexpr std::size_t kRehechas = 4;
    static constexpr uint32_t kEnMemoria = 0;  // length of an entry held in memory
    // The identifier slot: state byte (0 unreadable, 1 + length up to 9,
    // kNifLargo longer: read from the record) and the bytes.
    static constexpr std::size_t kNif = 10;
    static constexpr unsigned char kNifLargo = 0xFF;

    bool booGuardar(int32_t p_lngPosicion, clsDeclaracion& p_Declaracion);
    bool booEscribir(const std::string& p_strRegistro, uint64_t& p_lngDesde);
    bool booLeer(uint64_t p_lngDesde, uint32_t p_lngLargo, std::string& p_strRegistro) const;
    bool booVaciar() const;
    void Devolver(Rehecha& p_Rehecha) const;
    bool booReescribir(std::size_t i, const std::string& p_strRegistro) const;
    void PonerNif(std::size_t i, const clsDeclaracion& p_Declaracion) const;
    void Cerrar();

    clsPresentacion* presentacion_;
    // One entry a declaration: where its record starts and its length
    // (kEnMemoria: held in vivas_).
    // One entry a declaration, in blocks that growing does not move: where
    // its record starts (40 bits) and its length (24 bits; kEnMemoria: held
    // in vivas_), then its identifier slot.
    class Entradas {
    public:
        static constexpr uint32_t kLargoMaximo = (1u << 24) - 1;
        static constexpr uint64_t kFinMaximo = uint64_t(1) << 40;
        std::size_t size() const { return n_; }
        void agregar();
        uint64_t desde(std::size_t i) const { return sitio(i) >> 24; }
        uint32_t largo(std::size_t i) const { return static_cast<uint32_t>(sitio(i) & kLargoMaximo); }
        void poner(std::size_t i, uint64_t p_lngDesde, uint32_t p_lngLargo);
        char* nif(std::size_t i) const { return byte(i) + sizeof(uint64_t); }
        void clear() {
            bloques_.clear();
            n_ = 0;
        }

    private:
        static constexpr std::size_t kBytes = sizeof(uint64_t) + kNif;
        static constexpr std::size_t kPorBloque = 1 << 16;
        char* byte(std::size_t i) const { return &bloques_[i / kPorBloque][(i % kPorBloque) * kBytes]; }
        uint64_t sitio(std::size_t i) const;
        std::vector<std::unique_ptr<char[]>> bloques_;
        std::size_t n_ = 0;
    };
    // A made-again declaration that changed moves its record, and a failed
    // write brings records back to memory, also while the list is read.
    mutable Entradas entradas_;
    mutable std::unordered_map<int32_t, std::unique_ptr<clsDeclaracion>> vivas_;
    mutable std::array<Rehecha, kRehechas> rehechas_;
    mutable uint64_t usos_ = 0;

    // The record file: written through a buffer, read in blocks.
    mutable std::string ruta_;
    mutable int fd_ = -1;
    mutable bool booFallo_ = false;   // no more records once the file failed
    mutable uint64_t escritos_ = 0;   // bytes in the file
    mutable std::string pendiente_;   // bytes appended after those
    mutable std::string bloque_;      // the last block read
    mutable uint64_t bloqueDesde_ = 0;
};

}  // namespace orv
