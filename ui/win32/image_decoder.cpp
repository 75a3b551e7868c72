/*
 * Decodes a picture file held in memory with the Windows Imaging Component into a top-down 32-bit
 * DIB section. The DIB section is owned by an Image, which deletes it. Each COM interface sits in
 * a ComPtr and is released at the end of the call. Any failing step throws FormsError naming the
 * step and the picture's owner. CoCreateInstance needs COM initialised on the calling thread, or
 * the first Check throws.
 */
#include "ui/win32/image_decoder.h"

#include <wincodec.h>

#include <utility>

#include "ui/forms_error.h"
#include "ui/win32/system_error.h"

namespace tavernix::win32 {

namespace {

// Releases a COM interface at the end of its scope.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(const ComPtr&) = delete;  // a copy would release the interface twice
  ComPtr& operator=(const ComPtr&) = delete;
  ~ComPtr() {
    if (p_ != nullptr) p_->Release();
  }
  // Hands out the pointer's own slot so that a creating call can fill it in place.
  T** operator&() { return &p_; }
  T* operator->() const { return p_; }
  T* get() const { return p_; }

 private:
  T* p_ = nullptr;
};

void Check(HRESULT result, const char* step, const std::string& what) {
  if (FAILED(result))
    throw FormsError("cannot decode the picture of " + what + " (" + step + "): " + HresultMessage(result));
}

}  // namespace

Image::~Image() {
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
}

// The source is left empty, so only one Image ever deletes the bitmap.
Image::Image(Image&& other) noexcept
    : bitmap_(std::exchange(other.bitmap_, nullptr)), width_(other.width_), height_(other.height_) {}

Image& Image::operator=(Image&& other) noexcept {
  // Without this test a self-move would delete the bitmap it then keeps.
  if (this != &other) {
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    bitmap_ = std::exchange(other.bitmap_, nullptr);
    width_ = other.width_;
    height_ = other.height_;
  }
  return *this;
}

void Image::Draw(HDC dc, int x, int y) const {
  if (bitmap_ == nullptr) return;
  HDC source = CreateCompatibleDC(dc);
  if (source == nullptr) return;  // out of GDI memory in a paint: the picture waits for the next one
  HGDIOBJ old = SelectObject(source, bitmap_);
  BitBlt(dc, x, y, width_, height_, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
}

Image DecodeImage(std::span<const std::uint8_t> file, const std::string& what) {
  ComPtr<IWICImagingFactory> factory;
  Check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                         reinterpret_cast<void**>(&factory)),
        "imaging factory", what);
  ComPtr<IWICStream> stream;
  Check(factory->CreateStream(&stream), "stream", what);
  Check(stream->InitializeFromMemory(const_cast<BYTE*>(file.data()), static_cast<DWORD>(file.size())), "stream", what);
  ComPtr<IWICBitmapDecoder> decoder;
  Check(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder), "decoder",
        what);
  ComPtr<IWICBitmapFrameDecode> frame;
  // Only the first frame is used.
  Check(decoder->GetFrame(0, &frame), "frame", what);
  ComPtr<IWICBitmapSource> pixels;
  // Four bytes a pixel, the layout of the 32-bit DIB made below.
  Check(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGR, frame.get(), &pixels), "pixel format", what);
  UINT width = 0, height = 0;
  Check(pixels->GetSize(&width, &height), "size", what);

  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = static_cast<LONG>(width);
  info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down, as WIC hands the rows over
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr)
    throw FormsError("cannot make a bitmap for the picture of " + what + ": " + LastErrorMessage());
  // The bitmap is wrapped before its pixels are copied, so a failing copy deletes it as the throw
  // unwinds.
  Image image(bitmap, static_cast<int>(width), static_cast<int>(height));
  // Four bytes a pixel already keeps rows DWORD-aligned, so a width of 100 gives a 400-byte row,
  // matching the DIB's row size, and a buffer of 400 × height bytes.
  UINT stride = width * 4;
  Check(pixels->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)), "pixels", what);
  return image;
}

}  // namespace tavernix::win32
