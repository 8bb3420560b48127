// Every fixed spoken prompt in its three forms: English, Roman Urdu, and the Urdu-script
// twin an Urdu voice reads. Screens take their texts from here by key, so the text shown,
// the text spoken and the twin can never drift apart.

export interface Prompt {
  en: string;
  ur: string;
  /** Urdu script throughout, numbers as words, ending sentences with "۔". */
  script: string;
}

export const VOICE_TEST: Prompt = {
  en: 'Assalam-o-Alaikum. This is the voice Dovrel Kavora will use to guide you.',
  ur: 'Is aawaz mein app aap se baat karegi.',
  script: 'اس آواز میں ایپ آپ سے بات کرے گی۔',
};

/** Every prompt that has a twin. */
export const PROMPTS: readonly Prompt[] = [VOICE_TEST];
