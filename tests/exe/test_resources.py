"""The built tavernix.exe as the shell sees it: a 32-bit GUI program whose
only resources are its version block and its icon group."""
import os
import pathlib
import struct
import unittest

from pe_resources import PeFile, fixed_file_info, parse_version_node

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16
EXE = pathlib.Path(os.environ.get("TAVERNIX_WINDOWS_DIR", "../../build/windows")) / "tavernix.exe"


class ExecutableResources(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = PeFile(EXE.read_bytes())
        cls.resources = cls.pe.resources()

    def find(self, type_id, name):
        matches = [r for r in self.resources if r[0] == type_id and r[1] == name]
        self.assertEqual(len(matches), 1, f"resource type {type_id} name {name}: {len(matches)} found")
        return matches[0]

    def test_a_32_bit_gui_program_named_tavernix(self):
        self.assertEqual(EXE.name, "tavernix.exe")
        self.assertEqual(self.pe.machine, 0x14C, "i386")
        self.assertEqual(self.pe.subsystem, 2, "Windows GUI: no console window")

    def test_nothing_but_three_icons_their_group_and_the_version_block(self):
        # No manifest (24), string table (6), dialog (5), menu (4), cursor (1, 12),
        # bitmap (2) or accelerators (9): exactly these, in these languages.
        listed = sorted((t, n, lang) for t, n, lang, _ in self.resources)
        self.assertEqual(listed, [
            (RT_ICON, 30001, 0), (RT_ICON, 30002, 0), (RT_ICON, 30003, 0),
            (RT_GROUP_ICON, 1, 0), (RT_VERSION, 1, 0x0409),
        ])

    def test_icon_group_lists_the_three_images(self):
        data = self.find(RT_GROUP_ICON, 1)[3]
        reserved, kind, count = struct.unpack_from("<HHH", data, 0)
        self.assertEqual((reserved, kind, count), (0, 1, 3))
        entries = [struct.unpack_from("<BBBBHHIH", data, 6 + 14 * i) for i in range(count)]
        self.assertEqual(entries, [
            (32, 32, 2, 0, 1, 1, 304, 30001),
            (32, 32, 16, 0, 1, 4, 744, 30002),
            (16, 16, 16, 0, 1, 4, 296, 30003),
        ])

    def test_icon_images_are_standard_bitmaps_with_their_masks(self):
        for number, size, bits in ((30001, 32, 1), (30002, 32, 4), (30003, 16, 4)):
            data = self.find(RT_ICON, number)[3]
            header_size, width, height, planes, bit_count, compression = struct.unpack_from("<IiiHHI", data, 0)
            with self.subTest(image=number):
                self.assertEqual((header_size, width, height, planes, bit_count, compression),
                                 (40, size, 2 * size, 1, bits, 0))
                palette = 4 * (1 << bits)
                xor_row = ((size * bits + 31) // 32) * 4
                and_row = ((size + 31) // 32) * 4
                self.assertEqual(len(data), 40 + palette + size * xor_row + size * and_row)
                self.assertGreater(len(set(data[40 + palette:])), 1, "the image is not blank")

    def test_version_block(self):
        (key, value, _, children), _ = parse_version_node(self.find(RT_VERSION, 1)[3])
        self.assertEqual(key, "VS_VERSION_INFO")
        fixed = fixed_file_info(value)
        self.assertEqual(fixed["signature"], 0xFEEF04BD)
        self.assertEqual((fixed["file_ms"], fixed["file_ls"]), (0x00010000, 0))
        self.assertEqual((fixed["product_ms"], fixed["product_ls"]), (0x00010000, 0))
        self.assertEqual((fixed["flags_mask"], fixed["flags"], fixed["os"], fixed["type"], fixed["subtype"]),
                         (0, 0, 4, 1, 0))
        self.assertEqual((fixed["date_ms"], fixed["date_ls"]), (0, 0))

        self.assertEqual([child[0] for child in children], ["VarFileInfo", "StringFileInfo"])
        (translation_key, translation, _, _), = children[0][3]
        self.assertEqual(translation_key, "Translation")
        self.assertEqual(struct.unpack("<HH", translation), (0x0409, 1200))
        (table_key, _, _, strings), = children[1][3]
        self.assertEqual(table_key, "040904B0")
        pairs = [(k, v.decode("utf-16-le").rstrip("\0")) for k, v, _, _ in strings]
        self.assertEqual(pairs, [
            ("CompanyName", "Ferncale"), ("ProductName", "tavernix"), ("FileVersion", "1.00"),
            ("ProductVersion", "1.00"), ("InternalName", "tavernix"), ("OriginalFilename", "tavernix.exe"),
        ])


if __name__ == "__main__":
    unittest.main()
