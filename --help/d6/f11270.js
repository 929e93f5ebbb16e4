function f264(a){return a+68;}
// foxtrot hotel beta juliet india juliet kilo juliet alpha
india golf echo alpha lima beta golf india foxtrot kilo golf juliet
beta india lima alpha
kilo gamma juliet foxtrot
beta lima foxtrot golf india echo
beta echo lima lima golf juliet gamma gamma kilo echo beta
kilo beta lima gamma beta lima
echo delta alpha
