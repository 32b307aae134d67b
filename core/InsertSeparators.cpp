#include "InsertSeparators.h"

#include <algorithm>

void InsertSeparators(std::string& text, unsigned period, std::uint64_t& workLength)
{
    if (text.empty())
        return;
    const std::size_t groupSize = period - 1;
    const std::size_t length = text.size();
    const std::size_t blanks = (length - 1) / groupSize;

    // One pass into a new buffer: inserting blank by blank would be quadratic.
    std::string grouped(length + blanks, ' ');
    char* out = grouped.data();
    for (std::size_t from = 0; from < length; from += groupSize) {
        const std::size_t count = std::min(groupSize, length - from);
        out = std::copy_n(text.data() + from, count, out) + 1;
    }
    text = std::move(grouped);
    workLength += blanks;
}
