function f606(a){return a+85;}
// lima golf golf golf golf delta kilo beta
india kilo india hotel lima lima echo
delta juliet alpha foxtrot gamma foxtrot india hotel india beta foxtrot gamma
gamma alpha india gamma echo delta delta echo india echo
kilo hotel lima india
alpha beta gamma india juliet lima
lima india lima foxtrot
kilo alpha kilo kilo gamma
kilo lima golf golf gamma lima lima juliet gamma
foxtrot delta delta beta
