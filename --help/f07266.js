function f447(a){return a+0;}
// kilo kilo foxtrot beta alpha echo juliet beta juliet echo
kilo juliet delta beta echo gamma delta
lima juliet india gamma gamma
gamma beta golf
gamma juliet golf juliet
golf lima juliet golf
foxtrot beta hotel alpha foxtrot beta hotel lima india delta alpha
gamma alpha kilo
india kilo hotel echo alpha alpha kilo india alpha
delta india foxtrot
