#!/usr/bin/env python3
"""Writes the program-file fixtures byte by byte, independently of the console's own writer.

Structures are the private-profile encoding: each byte as two upper-case hex digits, then one
more byte, the sum of the data bytes mod 256. A ProgParam block is twenty 16-bit values (low
byte first), the flags byte and the number byte: 42 bytes, 86 hex digits with the checksum.
"""
import struct

def hexstruct(data: bytes) -> str:
    return data.hex().upper() + '%02X' % (sum(data) & 0xFF)

def block(values, flags, number) -> bytes:
    values = list(values) + [0] * (20 - len(values))
    return struct.pack('<20H', *values) + bytes([flags, number])

FIRING = [450, 2, 40, 2, 500, 2, 100, 2, 650, 1, 930, 55, 60, 650, 0, 0, 650, 1, 450, 929]
PRESSING = [700, 920, 60, 20, 0, 6, 0, 1]

def write(name, text: str, encoding='cp1251', bom=b''):
    with open(name, 'wb') as f:
        f.write(bom + text.encode(encoding))

# Mass "A" with the firing layer "L1" and the pressing layer "L2", as the console writes it.
two = ('[Mass]\r\nA=L1\x01L2\r\n'
       '[Parameter]\r\n'
       '0=' + hexstruct(block(FIRING, 0x00, 1)) + '\r\n'
       '1=' + hexstruct(block(PRESSING, 0x80, 2)) + '\r\n')
write('two_layers.krn', two)

# Cyrillic names in Windows-1251, a mass without layers between two masses with layers.
cyr = ('[Mass]\r\nДентин=Опак 1\x01Эмаль\r\nПустая=\r\nГлазурь=Глазурь 1\r\n'
       '[Parameter]\r\n'
       '0=' + hexstruct(block(FIRING, 0x00, 1)) + '\r\n'
       '1=' + hexstruct(block([v + 1 for v in FIRING], 0x00, 2)) + '\r\n'
       '2=' + hexstruct(block(FIRING[:19] + [30], 0x01, 3)) + '\r\n')
write('cyrillic.krn', cyr)
# The same library as a Windows Unicode profile file.
write('cyrillic_utf16.krn', cyr, 'utf-16-le', b'\xff\xfe')

# Layer "Bad" has a checksum one too high: it must load as zeros; "Good" still loads.
bad = hexstruct(block(FIRING, 0x00, 1))
bad = bad[:-2] + '%02X' % ((int(bad[-2:], 16) + 1) & 0xFF)
write('bad_checksum.krn', '[Mass]\r\nM=Bad\x01Good\r\n[Parameter]\r\n0=' + bad +
      '\r\n1=' + hexstruct(block(FIRING, 0x00, 2)) + '\r\n')

# A telemetry file: one layer, the nine zone offsets and five samples (0x59F4 = zone 11, 500 °C).
delta = struct.pack('<9h', 0, 12, -5, 0, 30, 0, 0, -1, 7)
samples = [3 * 2048 + 450, 4 * 2048 + 480, 10 * 2048 + 931, 11 * 2048 + 500, 12 * 2048 + 640]
tmt = ('[Mass]\r\nДентин=Дентин 1\r\n'
       '[Parameter]\r\n0=' + hexstruct(block(FIRING, 0x00, 1)) + '\r\n'
       '[Delta]\r\n0=' + hexstruct(delta) + '\r\n'
       '[Telemetry]\r\nLength=' + hexstruct(struct.pack('<H', len(samples))) + '\r\n'
       '0=' + hexstruct(struct.pack('<5H', *samples)) + '\r\n')
write('telemetry.tmt', tmt)

# two_layers.krn cut off in the middle of the second structure.
write('truncated.krn', two[:two.index('1=') + 30])

# Short runs for previews: a firing whose every zone lasts a minute or less (a 30 s firing hold)
# and a pressing of 30 s hold and 30 s press, in mass "Превью".
SHORT_FIRING = [450, 1, 50, 1, 500, 1, 80, 1, 600, 1, 700, 100, 30, 650, 1, 1, 620, 1, 0, 0]
SHORT_PRESSING = [500, 700, 100, 0, 30, 0, 30, 1]
write('short_runs.krn', '[Mass]\r\nПревью=Короткий\x01Пресс\r\n[Parameter]\r\n'
      '0=' + hexstruct(block(SHORT_FIRING, 0x00, 1)) + '\r\n'
      '1=' + hexstruct(block(SHORT_PRESSING, 0x80, 2)) + '\r\n')
