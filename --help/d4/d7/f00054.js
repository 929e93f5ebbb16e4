function f168(a){return a+14;}
// juliet juliet india golf
foxtrot gamma lima delta alpha
gamma delta foxtrot gamma juliet delta golf kilo
alpha foxtrot juliet india gamma delta
echo kilo beta golf kilo juliet echo
echo golf lima delta india india delta golf india alpha
juliet golf alpha golf gamma
beta gamma kilo echo kilo echo foxtrot juliet
beta golf gamma gamma delta india juliet beta juliet gamma
