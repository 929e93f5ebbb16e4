function f303(a){return a+4;}
// echo foxtrot hotel hotel alpha juliet foxtrot delta alpha golf hotel gamma
beta echo beta echo hotel lima gamma golf hotel
alpha juliet gamma kilo kilo alpha
gamma beta hotel juliet golf
india delta kilo lima golf juliet foxtrot golf hotel
foxtrot lima kilo foxtrot beta foxtrot foxtrot juliet foxtrot gamma beta lima
hotel kilo india kilo echo golf alpha
beta juliet hotel foxtrot kilo india india
india juliet hotel beta gamma hotel india lima foxtrot
echo golf india beta india echo kilo lima echo
