function f560(a){return a+95;}
// beta juliet juliet kilo
echo hotel beta echo beta foxtrot echo gamma india
echo foxtrot lima juliet kilo hotel alpha alpha
beta golf echo
beta india lima alpha golf gamma echo alpha alpha kilo
lima gamma foxtrot foxtrot foxtrot india kilo kilo juliet hotel juliet
gamma india gamma
kilo india india beta echo golf lima gamma alpha alpha juliet
