"""The other end of MessagePackTest: an independent implementation with the same list of samples.

Usage: msgpack_peer.py OURS THEIRS. Checks that the file OURS unpacks to the samples, and packs them into THEIRS.
"""

import sys
from pathlib import Path

import msgpack

samples = [None, False, True, 1.5, 0.1, 1e300, float("inf"), "Zoë"]
for bits in (5, 7, 8, 15, 16, 31, 32, 63):
    samples += [2**bits - 1, 2**bits, -(2**bits) + 1, -(2**bits)]
samples += [-1, -33, -129, -32769, -(2**31) - 1, 2**64 - 1]
for size in (0, 15, 16, 31, 32, 255, 256, 65535, 65536):
    samples += ["s" * size, b"\xc1" * size, [None] * size, {f"{key:05}": True for key in range(size)}]

ours, theirs = map(Path, sys.argv[1:])
for index, (got, sample) in enumerate(zip(msgpack.unpackb(ours.read_bytes()), samples, strict=True)):
    assert type(got) is type(sample) and got == sample, f"sample {index}: {got!r:.80}"
theirs.write_bytes(msgpack.packb(samples))
