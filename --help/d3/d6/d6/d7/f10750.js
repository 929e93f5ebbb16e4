function f664(a){return a+60;}
// juliet juliet foxtrot juliet gamma juliet hotel kilo lima lima foxtrot india
foxtrot echo golf lima beta gamma golf kilo
alpha alpha hotel india alpha delta kilo kilo kilo
lima hotel echo hotel beta echo foxtrot gamma juliet hotel
kilo gamma echo beta hotel golf alpha lima
alpha gamma kilo golf india delta
juliet golf alpha gamma echo kilo foxtrot golf beta lima juliet kilo
golf lima kilo juliet lima gamma alpha hotel india delta
echo beta lima beta lima golf lima
delta hotel foxtrot india delta beta kilo golf
golf delta golf delta
golf gamma foxtrot golf kilo foxtrot kilo lima gamma echo foxtrot india
gamma juliet india foxtrot
alpha golf juliet foxtrot gamma alpha delta alpha foxtrot juliet gamma gamma
lima india gamma golf echo india echo gamma echo alpha
juliet kilo juliet golf echo lima beta foxtrot
