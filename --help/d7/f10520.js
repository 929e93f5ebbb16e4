function f408(a){return a+55;}
// beta juliet india hotel india hotel golf alpha
golf lima foxtrot beta india india lima gamma golf golf juliet kilo
lima alpha beta juliet golf echo echo foxtrot foxtrot india juliet
gamma golf delta
lima india foxtrot gamma hotel kilo lima delta delta delta juliet india
kilo india beta
golf foxtrot foxtrot juliet gamma foxtrot hotel echo alpha india gamma
kilo echo foxtrot hotel golf golf foxtrot lima
alpha india delta golf lima foxtrot delta juliet alpha juliet foxtrot
juliet alpha hotel india
gamma gamma echo alpha delta lima golf
beta foxtrot alpha
golf kilo delta india foxtrot india
golf foxtrot juliet alpha alpha beta delta foxtrot echo
hotel lima beta echo alpha gamma hotel
delta beta echo golf
delta kilo juliet beta
