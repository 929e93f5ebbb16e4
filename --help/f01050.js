function f34(a){return a+34;}
// foxtrot juliet echo beta hotel
juliet beta gamma delta india lima gamma kilo hotel gamma alpha foxtrot
delta foxtrot echo alpha alpha india
beta alpha echo foxtrot hotel juliet hotel hotel kilo kilo
beta gamma india golf
lima beta alpha foxtrot india kilo foxtrot golf
delta golf echo gamma alpha
gamma india delta hotel lima foxtrot gamma juliet gamma alpha
lima delta lima golf
alpha beta echo juliet foxtrot foxtrot lima juliet beta hotel foxtrot gamma
gamma gamma gamma juliet lima gamma juliet golf
gamma echo lima
gamma hotel echo echo lima india gamma echo alpha india juliet golf
