// Draws the game's triangles with WebGL2. Textures go up once, when the game makes them; each
// frame's draw calls are gathered into one vertex and one index buffer, streamed in one upload,
// and drawn a texture run at a time. The game's 9:16 field sits letterboxed in the canvas at its
// real pixel size, so nothing is scaled after the game has drawn it.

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
precision mediump float;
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

/// Where the field sits in a `width` x `height` pixel canvas: the largest 9:16 rectangle,
/// centred, in whole pixels.
export function letterbox(width, height) {
  let fieldWidth = Math.min(width, Math.round(height * fieldAspect));
  let fieldHeight = Math.min(height, Math.round(fieldWidth / fieldAspect));
  fieldWidth = Math.max(1, fieldWidth);
  fieldHeight = Math.max(1, fieldHeight);
  return {
    x: Math.floor((width - fieldWidth) / 2),
    y: Math.floor((height - fieldHeight) / 2),
    width: fieldWidth,
    height: fieldHeight,
  };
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

// A growable typed array that keeps its contents when it grows.
class GrowingArray {
  constructor(Type, length) {
    this.Type = Type;
    this.data = new Type(length);
    this.length = 0;
  }
  append(values) {
    if (this.length + values.length > this.data.length) {
      const bigger = new this.Type(Math.max(this.data.length * 2, this.length + values.length));
      bigger.set(this.data.subarray(0, this.length));
      this.data = bigger;
    }
    this.data.set(values, this.length);
    this.length += values.length;
  }
}

export class Renderer {
  /// Draws into `canvas`; `onResize(width, height)` hears the field's new pixel size.
  constructor(canvas, { onResize = () => {} } = {}) {
    this.canvas = canvas;
    this.onResize = onResize;
    // Textures by the id the game holds, with their pixels kept for a lost context.
    this.textures = new Map();
    this.nextTexture = 1;
    this.vertices = new GrowingArray(Float32Array, 8192 * vertexFloats);
    this.indices = new GrowingArray(Uint32Array, 16384);
    // Draw runs of this frame: texture id, first vertex, first index, index count.
    this.runs = [];
    this.clearColor = [0, 0, 0, 1];
    this.field = letterbox(1, 1);
    this.lost = false;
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
    for (const location of this.attributes) gl.enableVertexAttribArray(location);
    gl.enable(gl.BLEND);
    // Colours leave the shader premultiplied, and so do the textures.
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

  // Follows the canvas's size in device pixels, through resizes, rotations and zoom changes.
  watchSize() {
    const measure = (entry) => {
      let width = Math.round(this.canvas.clientWidth * devicePixelRatio);
      let height = Math.round(this.canvas.clientHeight * devicePixelRatio);
      // The exact device pixels avoid a blur from rounding; an emulated scale factor (DevTools)
      // is missing from them, so they count only when they agree with the ratio.
      const box = entry?.devicePixelContentBoxSize?.[0];
      if (box && Math.abs(box.inlineSize - width) <= 1 && Math.abs(box.blockSize - height) <= 1) {
        width = box.inlineSize;
        height = box.blockSize;
      }
      this.resize(width, height);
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

  resize(width, height) {
    if (width < 1 || height < 1) return;
    if (this.canvas.width === width && this.canvas.height === height) return;
    this.canvas.width = width;
    this.canvas.height = height;
    const field = letterbox(width, height);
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

  /// Takes straight RGBA pixels (rows from the top); returns the game's id for them.
  createTexture(width, height, rgba) {
    // Premultiplied texels keep the edges of drawings clean under linear filtering.
    const pixels = premultiplied(rgba);
    const id = this.nextTexture++;
    this.textures.set(id, { width, height, pixels, handle: this.lost ? null : this.upload(width, height, pixels) });
    return id;
  }

  destroyTexture(id) {
    const texture = this.textures.get(id);
    if (!texture) return;
    if (texture.handle && !this.lost) this.gl.deleteTexture(texture.handle);
    this.textures.delete(id);
  }

  clear(r, g, b, a) {
    this.clearColor = [r, g, b, a];
    this.vertices.length = 0;
    this.indices.length = 0;
    this.runs.length = 0;
  }

  /// Adds triangles: `vertices` as `vertexFloats` floats each, `indices` into them.
  drawGeometry(texture, vertices, indices) {
    const firstVertex = this.vertices.length / vertexFloats;
    const last = this.runs[this.runs.length - 1];
    this.vertices.append(vertices);
    const firstIndex = this.indices.length;
    this.indices.append(indices);
    // Consecutive calls with one texture share a draw when their indices can be shifted.
    if (last && last.texture === texture) {
      const shift = firstVertex - last.firstVertex;
      const data = this.indices.data;
      for (let i = firstIndex; i < this.indices.length; i++) data[i] += shift;
      last.count += indices.length;
      return;
    }
    this.runs.push({ texture, firstVertex, firstIndex, count: indices.length });
  }

  /// Sends the frame to the screen.
  present() {
    if (this.lost) return;
    const gl = this.gl;
    const { width, height } = this.canvas;
    gl.disable(gl.SCISSOR_TEST);
    gl.viewport(0, 0, width, height);
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    const field = this.field;
    // WebGL counts viewport rows from the bottom.
    const bottom = height - field.y - field.height;
    gl.viewport(field.x, bottom, field.width, field.height);
    gl.scissor(field.x, bottom, field.width, field.height);
    gl.enable(gl.SCISSOR_TEST);
    const [r, g, b] = this.clearColor;
    gl.clearColor(r, g, b, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    gl.uniform2f(this.fieldSizeUniform, field.width, field.height);
    if (this.runs.length === 0) return;

    gl.bufferData(gl.ARRAY_BUFFER, this.vertices.data.subarray(0, this.vertices.length), gl.STREAM_DRAW);
    gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, this.indices.data.subarray(0, this.indices.length), gl.STREAM_DRAW);
    const [position, color, uv] = this.attributes;
    for (const run of this.runs) {
      const base = run.firstVertex * vertexBytes;
      gl.vertexAttribPointer(position, 2, gl.FLOAT, false, vertexBytes, base);
      gl.vertexAttribPointer(color, 4, gl.FLOAT, false, vertexBytes, base + 8);
      gl.vertexAttribPointer(uv, 2, gl.FLOAT, false, vertexBytes, base + 24);
      gl.bindTexture(gl.TEXTURE_2D, this.textures.get(run.texture)?.handle ?? this.white);
      gl.drawElements(gl.TRIANGLES, run.count, gl.UNSIGNED_INT, run.firstIndex * 4);
    }
  }
}
