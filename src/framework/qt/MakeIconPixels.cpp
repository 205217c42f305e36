// pelmor_make_icon_pixels OUT PNG...: writes a C++ source that holds each
// image's pixels as the toolkit decodes them (premultiplied 32-bit ARGB),
// with its size, so that the program makes its icon from them without
// decoding a file at start.
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    std::fprintf(out, "// Made by pelmor_make_icon_pixels from the program's icon images.\n"
                      "#include \"framework/qt/QtIconPixels.h\"\n\n"
                      "namespace pelmor {\nnamespace {\n\n");
    for (int i = 2; i < argc; ++i) {
        QImage image(QString::fromLocal8Bit(argv[i]));
        if (image.isNull())
            return 1;
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        std::fprintf(out, "constexpr unsigned kPixels%d[] = {", i - 2);
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const unsigned*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                std::fprintf(out, "%s0x%08x,", (y * image.width() + x) % 8 ? " " : "\n    ", line[x]);
        }
        std::fprintf(out, "\n};\n\n");
    }
    std::fprintf(out, "constexpr IconPixels kImages[] = {\n");
    for (int i = 2; i < argc; ++i) {
        const QImage image(QString::fromLocal8Bit(argv[i]));
        std::fprintf(out, "    {%d, %d, kPixels%d},\n", image.width(), image.height(), i - 2);
    }
    std::fprintf(out, "};\n\n} // namespace\n\n"
                      "std::span<const IconPixels> ProgramIconPixels()\n{\n    return kImages;\n}\n\n"
                      "} // namespace pelmor\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
