#include "core/LimbMath.h"

#include <algorithm>
#include <array>
#include <utility>

namespace gb {
namespace {

// Below this many limbs in the shorter operand the schoolbook product is faster than splitting.
constexpr std::size_t kKaratsubaLimbs = 40;
// Column sums collect limb products unreduced; 18 products below 10^18 each still fit 64 bits, so carries
// are propagated once every 18 rows.
constexpr std::size_t kRowsPerCarry = 18;
// Products of up to this many limbs collect their columns on the stack.
constexpr std::size_t kStackColumns = 2 * kKaratsubaLimbs;

}  // namespace

LimbMath::View LimbMath::significant(View x) {
    std::size_t size = x.size();
    while (size > 0 && x[size - 1] == 0) {
        --size;
    }
    return x.first(size);
}

void LimbMath::dropHighZeros(Limbs& x) {
    x.resize(significant(x).size());
}

int LimbMath::compare(View a, View b) {
    a = significant(a);
    b = significant(b);
    if (a.size() != b.size()) {
        return a.size() > b.size() ? 1 : -1;
    }
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] > b[i] ? 1 : -1;
        }
    }
    return 0;
}

void LimbMath::addShifted(std::span<std::uint32_t> acc, View x, std::size_t shift) {
    x = significant(x);
    std::uint32_t carry = 0;
    std::size_t i = 0;
    for (; i < x.size() || carry != 0; ++i) {
        std::uint32_t& limb = acc[shift + i];
        const std::uint32_t column = limb + (i < x.size() ? x[i] : 0) + carry;
        carry = column >= kBase ? 1 : 0;
        limb = column - carry * kBase;
    }
}

void LimbMath::subtract(std::span<std::uint32_t> acc, View x) {
    x = significant(x);
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < x.size() || borrow != 0; ++i) {
        const std::uint32_t take = (i < x.size() ? x[i] : 0) + borrow;
        borrow = acc[i] < take ? 1 : 0;
        acc[i] = acc[i] + borrow * kBase - take;
    }
}

LimbMath::Limbs LimbMath::multiply(View a, View b) {
    Limbs out(a.size() + b.size(), 0);
    multiplyInto(a, b, out);
    return out;
}

void LimbMath::multiplyInto(View a, View b, std::span<std::uint32_t> out) {
    std::fill(out.begin(), out.end(), 0);
    a = significant(a);
    b = significant(b);
    if (a.size() < b.size()) {
        std::swap(a, b);
    }
    if (b.empty()) {
        return;
    }
    if (b.size() < kKaratsubaLimbs) {
        schoolbook(a, b, out);
    } else if (a.size() >= 2 * b.size()) {
        // The longer operand in pieces the length of the shorter one, each a balanced product.
        for (std::size_t offset = 0; offset < a.size(); offset += b.size()) {
            addShifted(out, multiply(a.subspan(offset, std::min(b.size(), a.size() - offset)), b), offset);
        }
    } else {
        addShifted(out, karatsuba(a, b), 0);
    }
}

// The operands split at m limbs: a = a1 * B^m + a0, b likewise, and the middle term from one product of sums.
// Requires b.size() <= a.size() < 2 * b.size().
LimbMath::Limbs LimbMath::karatsuba(View a, View b) {
    const std::size_t m = a.size() / 2;
    const View a0 = a.first(m);
    const View a1 = a.subspan(m);
    const View b0 = b.first(m);
    const View b1 = b.subspan(m);
    const Limbs low = multiply(a0, b0);
    const Limbs high = multiply(a1, b1);
    Limbs middle = multiply(sum(a0, a1), sum(b0, b1));
    subtract(middle, low);
    subtract(middle, high);
    Limbs out(a.size() + b.size(), 0);
    addShifted(out, low, 0);
    addShifted(out, middle, m);
    addShifted(out, high, 2 * m);
    return out;
}

LimbMath::Limbs LimbMath::sum(View a, View b) {
    Limbs out(std::max(a.size(), b.size()) + 1, 0);
    std::copy(a.begin(), a.end(), out.begin());
    addShifted(out, b, 0);
    return out;
}

void LimbMath::schoolbook(View a, View b, std::span<std::uint32_t> out) {
    std::array<std::uint64_t, kStackColumns> shortColumns;
    std::vector<std::uint64_t> longColumns;
    std::span<std::uint64_t> columns = std::span(shortColumns).first(std::min(a.size() + b.size(), kStackColumns));
    if (a.size() + b.size() > kStackColumns) {
        longColumns.resize(a.size() + b.size());
        columns = longColumns;
    }
    std::fill(columns.begin(), columns.end(), 0);
    const auto propagateCarries = [&columns] {
        std::uint64_t carry = 0;
        for (std::uint64_t& column : columns) {
            column += carry;
            carry = column / kBase;
            column %= kBase;
        }
    };
    // Rows over the shorter operand, so the inner loop is the long one.
    for (std::size_t i = 0; i < b.size(); ++i) {
        const std::uint64_t factor = b[i];
        std::uint64_t* row = columns.data() + i;
        for (std::size_t j = 0; j < a.size(); ++j) {
            row[j] += factor * a[j];
        }
        if ((i + 1) % kRowsPerCarry == 0) {
            propagateCarries();
        }
    }
    propagateCarries();
    std::copy(columns.begin(), columns.end(), out.begin());
}

}  // namespace gb
