import { planetFactors, planetWeight } from './planetWeights';

interface StemPanelProps {
  expressionText: string;
  expressionAnswer: string | null;
  weightText: string;
  onExpressionInput: (text: string) => void;
  onSolve: () => void;
  onWeightInput: (text: string) => void;
  onClose: () => void;
}

export function StemPanel(props: StemPanelProps) {
  return (
    <section class="stem-panel" aria-labelledby="stem-heading">
      <div class="panel-head">
        <h2 id="stem-heading" dir="auto">Quick STEM Calculator &amp; Planetary Gravity Lab</h2>
        <button type="button" class="close-button" onClick={props.onClose}>
          Close ✕
        </button>
      </div>
      <div class="stem-cards">
        <form
          class="stem-card"
          onSubmit={(event) => {
            event.preventDefault();
            props.onSolve();
          }}
        >
          <h3 dir="auto">🧮 Scientific Expression Solver</h3>
          <div class="solver-row">
            <input
              type="text"
              inputMode="decimal"
              dir="ltr"
              aria-label="Expression"
              placeholder="e.g. (24 * 15) + 120"
              value={props.expressionText}
              onInput={(event) => props.onExpressionInput(event.currentTarget.value)}
            />
            <button type="submit" class="primary-button" dir="auto">
              Solve =
            </button>
          </div>
          {props.expressionAnswer !== null && (
            <output class="solver-answer" dir="ltr" aria-live="polite">
              {props.expressionAnswer}
            </output>
          )}
        </form>

        <div class="stem-card">
          <h3 dir="auto">🪐 Weight Across Planets</h3>
          <label class="weight-field">
            <span dir="auto">Weight on Earth (kg):</span>
            <input
              type="number"
              min={1}
              max={5000}
              value={props.weightText}
              onInput={(event) => props.onWeightInput(event.currentTarget.value)}
            />
          </label>
          <ul class="planet-cards">
            {planetFactors.map((planet) => (
              <li key={planet.label} class="planet-card">
                <span>{planet.label}</span>
                <strong dir="ltr">{planetWeight(props.weightText, planet.factor)}</strong>
              </li>
            ))}
          </ul>
        </div>
      </div>
    </section>
  );
}
