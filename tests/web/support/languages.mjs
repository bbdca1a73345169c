// The choices of ことば as a pupil meets them, in order: the tag the settings keep and the name in
// the language itself, 日本語のみ first. Written once for the page's tests: a language added to
// the core's table (core/reading/translations.h) is added here, and every test that lists the
// languages follows.
export const JAPANESE_ONLY = { tag: '', name: '日本語のみ' };

export const LANGUAGES = [
  { tag: 'ja', name: 'やさしい日本語' },
  { tag: 'en', name: 'English' },
  { tag: 'pt-BR', name: 'Português' },
  { tag: 'zh-Hans', name: '中文' },
  { tag: 'fil', name: 'Filipino' },
  { tag: 'vi', name: 'Tiếng Việt' },
  { tag: 'es', name: 'Español' },
  { tag: 'ne', name: 'नेपाली' },
  { tag: 'ko', name: '한국어' },
  { tag: 'id', name: 'Bahasa Indonesia' },
];

export const CHOICES = [JAPANESE_ONLY, ...LANGUAGES];
