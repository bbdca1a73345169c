// Raw DEFLATE (RFC 1951) decoding, for browsers without DecompressionStream: the page carries
// its program compressed.

const LENGTH_BASE = [
  3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131,
  163, 195, 227, 258,
];
const LENGTH_EXTRA = [
  0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0,
];
const DISTANCE_BASE = [
  1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049,
  3073, 4097, 6145, 8193, 12289, 16385, 24577,
];
const DISTANCE_EXTRA = [
  0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13,
];
// The order in which a dynamic block lists the code lengths of its code-length code.
const CODE_LENGTH_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];
const MAX_BITS = 15;
const END_OF_BLOCK = 256;

/** A canonical Huffman code: how many codes have each length, and the symbols in code order. */
function huffman(lengths) {
  const counts = new Uint16Array(MAX_BITS + 1);
  for (const length of lengths) {
    counts[length] += 1;
  }
  counts[0] = 0;
  const offsets = new Uint16Array(MAX_BITS + 2);
  for (let bits = 1; bits <= MAX_BITS; bits += 1) {
    offsets[bits + 1] = offsets[bits] + counts[bits];
  }
  const symbols = new Uint16Array(lengths.length);
  lengths.forEach((length, symbol) => {
    if (length !== 0) {
      symbols[offsets[length]] = symbol;
      offsets[length] += 1;
    }
  });
  return { counts, symbols };
}

const FIXED_LITERALS = huffman([
  ...new Array(144).fill(8),
  ...new Array(112).fill(9),
  ...new Array(24).fill(7),
  ...new Array(8).fill(8),
]);
const FIXED_DISTANCES = huffman(new Array(30).fill(5));

/**
 * @param {Uint8Array} input raw DEFLATE data
 * @returns {Uint8Array} what it holds
 */
export function inflate(input) {
  let out = new Uint8Array(Math.max(1024, input.length * 4));
  let written = 0;
  let at = 0;
  let bitBuffer = 0;
  let bitCount = 0;

  const fail = (why) => {
    throw new Error(`inflate: ${why}`);
  };
  const bits = (count) => {
    while (bitCount < count) {
      if (at >= input.length) {
        fail('the data ends early');
      }
      bitBuffer |= input[at] << bitCount;
      at += 1;
      bitCount += 8;
    }
    const value = bitBuffer & ((1 << count) - 1);
    bitBuffer >>>= count;
    bitCount -= count;
    return value;
  };
  const room = (more) => {
    if (written + more > out.length) {
      const grown = new Uint8Array(Math.max(out.length * 2, written + more));
      grown.set(out.subarray(0, written));
      out = grown;
    }
  };
  const decode = ({ counts, symbols }) => {
    let code = 0;
    let first = 0;
    let index = 0;
    for (let length = 1; length <= MAX_BITS; length += 1) {
      code |= bits(1);
      const count = counts[length];
      if (code - first < count) {
        return symbols[index + code - first];
      }
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    return fail('a code that no table holds');
  };

  const stored = () => {
    bitBuffer = 0;
    bitCount = 0;
    if (at + 4 > input.length) {
      fail('the data ends early');
    }
    const length = input[at] | (input[at + 1] << 8);
    const check = input[at + 2] | (input[at + 3] << 8);
    at += 4;
    if ((length ^ 0xffff) !== check || at + length > input.length) {
      fail('a stored block that does not hold together');
    }
    room(length);
    out.set(input.subarray(at, at + length), written);
    written += length;
    at += length;
  };

  const dynamicCodes = () => {
    const literalCount = bits(5) + 257;
    const distanceCount = bits(5) + 1;
    const codeLengthCount = bits(4) + 4;
    const codeLengths = new Array(19).fill(0);
    for (let i = 0; i < codeLengthCount; i += 1) {
      codeLengths[CODE_LENGTH_ORDER[i]] = bits(3);
    }
    const lengthCode = huffman(codeLengths);
    const lengths = [];
    while (lengths.length < literalCount + distanceCount) {
      const symbol = decode(lengthCode);
      if (symbol < 16) {
        lengths.push(symbol);
      } else if (symbol === 16) {
        if (lengths.length === 0) {
          fail('a repeat with nothing before it');
        }
        lengths.push(...new Array(3 + bits(2)).fill(lengths[lengths.length - 1]));
      } else {
        lengths.push(...new Array(symbol === 17 ? 3 + bits(3) : 11 + bits(7)).fill(0));
      }
    }
    if (lengths.length > literalCount + distanceCount) {
      fail('code lengths that run over');
    }
    return {
      literals: huffman(lengths.slice(0, literalCount)),
      distances: huffman(lengths.slice(literalCount)),
    };
  };

  const compressed = ({ literals, distances }) => {
    for (;;) {
      const symbol = decode(literals);
      if (symbol < END_OF_BLOCK) {
        room(1);
        out[written] = symbol;
        written += 1;
      } else if (symbol === END_OF_BLOCK) {
        return;
      } else {
        const lengthIndex = symbol - 257;
        if (lengthIndex >= LENGTH_BASE.length) {
          fail('a length out of range');
        }
        const length = LENGTH_BASE[lengthIndex] + bits(LENGTH_EXTRA[lengthIndex]);
        const distanceIndex = decode(distances);
        if (distanceIndex >= DISTANCE_BASE.length) {
          fail('a distance out of range');
        }
        const distance = DISTANCE_BASE[distanceIndex] + bits(DISTANCE_EXTRA[distanceIndex]);
        if (distance > written) {
          fail('a distance before the start');
        }
        room(length);
        for (let i = 0; i < length; i += 1) {
          out[written] = out[written - distance];
          written += 1;
        }
      }
    }
  };

  let last = 0;
  while (!last) {
    last = bits(1);
    const type = bits(2);
    if (type === 0) {
      stored();
    } else if (type === 1) {
      compressed({ literals: FIXED_LITERALS, distances: FIXED_DISTANCES });
    } else if (type === 2) {
      compressed(dynamicCodes());
    } else {
      fail('a block of an unknown type');
    }
  }
  return out.slice(0, written);
}
