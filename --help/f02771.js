function f818(a){return a+70;}
// kilo alpha delta hotel echo beta alpha alpha echo india hotel lima
juliet lima echo lima juliet echo delta foxtrot india alpha lima
echo foxtrot lima hotel hotel kilo india hotel golf
hotel foxtrot kilo india kilo juliet gamma juliet alpha
delta foxtrot lima alpha lima kilo beta echo gamma kilo lima
foxtrot lima gamma delta delta foxtrot echo foxtrot beta
juliet alpha india lima golf alpha gamma juliet india lima india
juliet echo lima alpha echo echo beta hotel india
juliet gamma india foxtrot echo
delta kilo kilo lima delta india gamma india delta kilo echo
juliet foxtrot lima india kilo echo lima lima
gamma hotel juliet hotel
