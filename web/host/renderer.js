// Draws the game's triangles with WebGL2. Textures go up once, when the game makes them; each
// frame arrives as one batch (a vertex buffer, an index buffer and a list of texture runs),
// streamed straight from the game's memory in one upload per buffer and drawn a run at a time.
// The game's 9:16 field sits in the canvas at its real pixel size, inside the safe area, so
// nothing is scaled after the game has drawn it; the rest of the screen takes the frame's colour. A frame that draws what the canvas already shows is left
// out.
import { ShownFrame } from './shown-frame.js';

const vertexShader = `#version 300 es
in vec2 position;
in vec4 color;
in vec2 uv;
uniform vec2 fieldSize;
out vec4 vColor;
out vec2 vUv;
void main() {
  // Game pixels have their origin at the top left with y down.
  vec2 clip = position / fieldSize * 2.0 - 1.0;
  gl_Position = vec4(clip.x, -clip.y, 0.0, 1.0);
  vColor = vec4(color.rgb * color.a, color.a);
  vUv = uv;
}`;

const fragmentShader = `#version 300 es
// highp: a phone's mediump is half precision, too coarse to address the texels of a large
// glyph atlas.
precision highp float;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D image;
out vec4 outColor;
void main() {
  outColor = texture(image, vUv) * vColor;
}`;

/// Floats per vertex as the game lays them out: x, y, r, g, b, a, u, v.
export const vertexFloats = 8;
const vertexBytes = vertexFloats * 4;
/// The field's shape: width / height.
export const fieldAspect = 9 / 16;
/// The most device pixels the canvas gives a CSS pixel. A screen of three (most large phones)
/// gets the picture scaled up by the browser: a phone's GPU then fills 4/9 of the pixels, and
/// text and edges come out as sharp as on a screen of two, a little softer than its own.
export const maxPixelRatio = 2;

/// Where the field sits in a `width` x `height` pixel canvas: the largest 9:16 rectangle inside
/// the safe area (`insets` in canvas pixels: a notch, rounded corners, the system's bars), centred
/// on the screen as far as the safe area lets it, in whole pixels.
export function letterbox(width, height, insets = {}) {
  const { top = 0, right = 0, bottom = 0, left = 0 } = insets;
  const safeWidth = Math.max(1, width - left - right);
  const safeHeight = Math.max(1, height - top - bottom);
  let fieldWidth = Math.min(safeWidth, Math.round(safeHeight * fieldAspect));
  let fieldHeight = Math.min(safeHeight, Math.round(fieldWidth / fieldAspect));
  fieldWidth = Math.max(1, fieldWidth);
  fieldHeight = Math.max(1, fieldHeight);
  const place = (size, whole, low, high) =>
    Math.min(Math.max(Math.floor((whole - size) / 2), low), Math.max(low, whole - high - size));
  return {
    x: place(fieldWidth, width, left, right),
    y: place(fieldHeight, height, top, bottom),
    width: fieldWidth,
    height: fieldHeight,
  };
}

/// The safe area's insets in CSS pixels, as the page's `env(safe-area-inset-*)` gives them.
export function safeAreaInsets() {
  if (typeof document === 'undefined' || !document.body) return {};
  const probe = document.createElement('div');
  probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
    'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
  document.body.append(probe);
  const style = getComputedStyle(probe);
  const insets = {
    top: parseFloat(style.paddingTop) || 0,
    right: parseFloat(style.paddingRight) || 0,
    bottom: parseFloat(style.paddingBottom) || 0,
    left: parseFloat(style.paddingLeft) || 0,
  };
  probe.remove();
  return insets;
}

function premultiplied(rgba) {
  const out = new Uint8Array(rgba.length);
  for (let i = 0; i < rgba.length; i += 4) {
    const a = rgba[i + 3];
    out[i] = (rgba[i] * a + 127) / 255;
    out[i + 1] = (rgba[i + 1] * a + 127) / 255;
    out[i + 2] = (rgba[i + 2] * a + 127) / 255;
    out[i + 3] = a;
  }
  return out;
}

function compile(gl, type, source) {
  const shader = gl.createShader(type);
  gl.shaderSource(shader, source);
  gl.compileShader(shader);
  if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) {
    throw new Error(`shader: ${gl.getShaderInfoLog(shader)}`);
  }
  return shader;
}

export class Renderer {
  /// Draws into `canvas`; `onResize(width, height)` hears the field's new pixel size.
  constructor(canvas, { onResize = () => {} } = {}) {
    this.canvas = canvas;
    this.onResize = onResize;
    // Textures by the id the game gave them, with their pixels kept for a lost context.
    this.textures = new Map();
    this.field = letterbox(1, 1);
    this.lost = false;
    this.shown = new ShownFrame();
    canvas.addEventListener('webglcontextlost', (event) => {
      // Asking to keep it lets the browser hand the context back later.
      event.preventDefault();
      this.lost = true;
    });
    canvas.addEventListener('webglcontextrestored', () => {
      this.lost = false;
      this.setUp();
    });
    this.setUp();
    this.watchSize();
  }

  setUp() {
    const gl = this.canvas.getContext('webgl2', {
      alpha: false, antialias: false, depth: false, stencil: false, premultipliedAlpha: true,
      powerPreference: 'high-performance',
    });
    if (!gl) throw new Error('this browser has no WebGL2');
    this.gl = gl;
    this.shown.forget();
    const program = gl.createProgram();
    gl.attachShader(program, compile(gl, gl.VERTEX_SHADER, vertexShader));
    gl.attachShader(program, compile(gl, gl.FRAGMENT_SHADER, fragmentShader));
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) {
      throw new Error(`shader program: ${gl.getProgramInfoLog(program)}`);
    }
    gl.useProgram(program);
    this.fieldSizeUniform = gl.getUniformLocation(program, 'fieldSize');
    this.attributes = ['position', 'color', 'uv'].map((name) => gl.getAttribLocation(program, name));
    this.vertexBuffer = gl.createBuffer();
    this.indexBuffer = gl.createBuffer();
    gl.bindVertexArray(gl.createVertexArray());
    gl.bindBuffer(gl.ARRAY_BUFFER, this.vertexBuffer);
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, this.indexBuffer);
    // Indices count from the batch's first vertex, so the layout is set once.
    const [position, color, uv] = this.attributes;
    gl.vertexAttribPointer(position, 2, gl.FLOAT, false, vertexBytes, 0);
    gl.vertexAttribPointer(color, 4, gl.FLOAT, false, vertexBytes, 8);
    gl.vertexAttribPointer(uv, 2, gl.FLOAT, false, vertexBytes, 24);
    for (const location of this.attributes) gl.enableVertexAttribArray(location);
    gl.enable(gl.BLEND);
    // Colours leave the shader premultiplied, and so do the textures: the same "over" as straight
    // alpha blending, without dark fringes where linear filtering meets clear texels.
    gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
    // Untextured triangles sample one white texel, so one program draws everything.
    this.white = this.upload(1, 1, new Uint8Array([255, 255, 255, 255]));
    for (const texture of this.textures.values()) {
      texture.handle = this.upload(texture.width, texture.height, texture.pixels);
    }
  }

  upload(width, height, pixels) {
    const gl = this.gl;
    const handle = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, handle);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA8, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
    return handle;
  }

  // Follows the canvas's size in device pixels (at most `maxPixelRatio` to a CSS pixel),
  // through resizes, rotations and zoom changes.
  watchSize() {
    const measure = (entry) => {
      const ratio = Math.min(devicePixelRatio, maxPixelRatio);
      let width = Math.round(this.canvas.clientWidth * ratio);
      let height = Math.round(this.canvas.clientHeight * ratio);
      // The exact device pixels avoid a blur from rounding; an emulated scale factor (DevTools)
      // is missing from them, so they count only when they agree with the ratio.
      const box = ratio === devicePixelRatio ? entry?.devicePixelContentBoxSize?.[0] : undefined;
      if (box && Math.abs(box.inlineSize - width) <= 1 && Math.abs(box.blockSize - height) <= 1) {
        width = box.inlineSize;
        height = box.blockSize;
      }
      this.resize(width, height, ratio);
    };
    if (typeof ResizeObserver !== 'undefined') {
      const observer = new ResizeObserver((entries) => measure(entries[0]));
      try {
        observer.observe(this.canvas, { box: 'device-pixel-content-box' });
      } catch {
        observer.observe(this.canvas);
      }
    }
    addEventListener('resize', () => measure());
    addEventListener('orientationchange', () => measure());
    measure();
  }

  resize(width, height, ratio = 1) {
    if (width < 1 || height < 1) return;
    const css = safeAreaInsets();
    const insets = Object.fromEntries(Object.entries(css).map(([side, px]) => [side, Math.ceil(px * ratio)]));
    const key = JSON.stringify(insets);
    if (this.canvas.width === width && this.canvas.height === height && this.insetsKey === key) return;
    this.insetsKey = key;
    this.canvas.width = width;
    this.canvas.height = height;
    this.shown.forget();
    const field = letterbox(width, height, insets);
    const changed = field.width !== this.field.width || field.height !== this.field.height;
    this.field = field;
    if (changed) this.onResize(field.width, field.height);
  }

  /// The field's size in pixels: the size the game draws at.
  get width() {
    return this.field.width;
  }

  get height() {
    return this.field.height;
  }

  /// A page point (CSS pixels from the viewport's top left) in field pixels.
  toField(clientX, clientY) {
    const rect = this.canvas.getBoundingClientRect();
    const scaleX = this.canvas.width / Math.max(1, rect.width);
    const scaleY = this.canvas.height / Math.max(1, rect.height);
    return {
      x: (clientX - rect.left) * scaleX - this.field.x,
      y: (clientY - rect.top) * scaleY - this.field.y,
    };
  }

  /// A field pixel in page (CSS) pixels from the viewport's top left: toField undone.
  toPage(x, y) {
    const rect = this.canvas.getBoundingClientRect();
    const scaleX = this.canvas.width / Math.max(1, rect.width);
    const scaleY = this.canvas.height / Math.max(1, rect.height);
    return { x: rect.left + (x + this.field.x) / scaleX, y: rect.top + (y + this.field.y) / scaleY };
  }

  /// Texture `id` from straight RGBA pixels (rows from the top), replacing one of that id.
  setTexture(id, width, height, rgba) {
    this.freeTexture(id);
    this.shown.forget();
    // Premultiplied texels keep the edges of drawings clean under linear filtering.
    const pixels = premultiplied(rgba);
    this.textures.set(id, { width, height, pixels, handle: this.lost ? null : this.upload(width, height, pixels) });
  }

  freeTexture(id) {
    const texture = this.textures.get(id);
    if (!texture) return;
    this.shown.forget();
    if (texture.handle && !this.lost) this.gl.deleteTexture(texture.handle);
    this.textures.delete(id);
  }

  /// Shows one frame: the field cleared to `clear` ([r, g, b, a]), then the triangles of
  /// `indices` into `vertices` (`vertexFloats` floats each), run by run; `draws` holds
  /// (texture id, first index, index count) triples, texture 0 meaning untextured. False when
  /// nothing was drawn: the frame is the one shown, or the context is lost.
  drawFrame(clear, vertices, indices, draws) {
    this.clearColour = clear;
    if (this.lost || this.shown.same(clear, vertices, indices, draws)) return false;
    const gl = this.gl;
    const { width, height } = this.canvas;
    gl.disable(gl.SCISSOR_TEST);
    gl.viewport(0, 0, width, height);
    // The field and the screen around it in one clear to the field's backdrop: no black bars on
    // any shape. The scissor then keeps the draws inside the field.
    gl.clearColor(clear[0], clear[1], clear[2], 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    const field = this.field;
    // WebGL counts viewport rows from the bottom.
    const bottom = height - field.y - field.height;
    gl.viewport(field.x, bottom, field.width, field.height);
    gl.scissor(field.x, bottom, field.width, field.height);
    gl.enable(gl.SCISSOR_TEST);
    gl.uniform2f(this.fieldSizeUniform, field.width, field.height);
    if (draws.length < 3 || indices.length === 0) return true;

    gl.bufferData(gl.ARRAY_BUFFER, vertices, gl.STREAM_DRAW);
    gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, indices, gl.STREAM_DRAW);
    let bound = null;
    for (let i = 0; i + 2 < draws.length; i += 3) {
      const texture = draws[i];
      const first = draws[i + 1];
      const count = draws[i + 2];
      if (count <= 0 || first < 0 || first + count > indices.length) continue;
      // A texture the game has already freed draws nothing rather than a white patch.
      const handle = texture === 0 ? this.white : this.textures.get(texture)?.handle;
      if (!handle) continue;
      if (handle !== bound) {
        gl.bindTexture(gl.TEXTURE_2D, handle);
        bound = handle;
      }
      gl.drawElements(gl.TRIANGLES, count, gl.UNSIGNED_INT, first * 4);
    }
    return true;
  }
}
