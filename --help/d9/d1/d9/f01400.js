function f812(a){return a+26;}
// beta golf juliet alpha lima delta delta hotel gamma lima
alpha gamma golf delta beta lima lima
india juliet beta juliet hotel echo echo juliet gamma beta echo lima
india juliet india gamma delta india india foxtrot
